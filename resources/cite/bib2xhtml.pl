#!/usr/bin/perl
# Formats the bibliography of Lumenta's citation page.
#
#   perl bib2xhtml.pl FILE.bib... WORKFILE
#
# Reads the \citation{key} lines between "<!-- BEGIN CITATIONS -->" and
# "<!-- END CITATIONS -->" of WORKFILE, runs bibtex in the current directory
# with the style "lumenta" on the given bib files, and writes WORKFILE again
# with the formatted entries, numbered from 1, as an HTML list between
# "<!-- BEGIN BIBLIOGRAPHY -->" and "<!-- END BIBLIOGRAPHY -->". The entries'
# texts are written as documentation text: characters that start commands
# there are escaped.
use strict;
use warnings;

my (@bibs, $work);
for my $arg (@ARGV) {
  if ($arg =~ /^(.*)\.bib$/s) { push @bibs, $1 }
  else { $work = $arg }
}
if (!defined $work || !@bibs) {
  print STDERR "usage: bib2xhtml.pl FILE.bib... WORKFILE\n";
  exit 2;
}

open(my $in, '<', $work) or do { print STDERR "$work: $!\n"; exit 2 };
my @lines = <$in>;
close($in);

# The keys as the bib files spell them: labels are found in any letter
# case, bibtex takes a key once and in one spelling only.
my %bibKey;
for my $bib (@bibs) {
  open(my $b, '<', "$bib.bib") or next;
  while (<$b>) {
    $bibKey{lc $1} //= $1 if /^\s*\@\s*\w+\s*[{(]\s*([^,\s{}()]+)\s*,/;
  }
  close($b);
}
my (@cites, %seen);
my $inCites = 0;
for (@lines) {
  if (/<!-- BEGIN CITATIONS -->/) { $inCites = 1; next }
  if (/<!-- END CITATIONS -->/) { $inCites = 0; next }
  next unless $inCites;
  next unless /\\citation\{([^{}]*)\}/;
  my $key = $bibKey{lc $1} // $1;
  push @cites, $key unless $seen{lc $key}++;
}

my $base = 'citelist';
open(my $aux, '>', "$base.aux") or do { print STDERR "$base.aux: $!\n"; exit 2 };
print $aux "\\relax\n";
print $aux "\\citation{$_}\n" for @cites;
print $aux "\\bibstyle{lumenta}\n";
print $aux "\\bibdata{", join(',', @bibs), "}\n";
close($aux);

# a list, not a command line: no shell reads the names
my $rc = system('bibtex', '-terse', $base);
my $status = $rc == -1 ? 127 : ($rc & 127) ? 128 + ($rc & 127) : $rc >> 8;
my @entries;
# exit status 1 means warnings only (an unknown key, a missing field)
if ($status <= 1 && open(my $bbl, '<', "$base.bbl")) {
  my ($key, $text);
  while (my $line = <$bbl>) {
    chomp $line;
    if ($line =~ /^\\bibitem\{(.*)\}$/) { ($key, $text) = ($1, ''); next }
    next unless defined $key;
    if ($line =~ /^\s*$/) {
      push @entries, [$key, $text];
      undef $key;
      next;
    }
    $line =~ s/^\s+//;
    $text .= ($text eq '' ? '' : ' ') . $line;
  }
  push @entries, [$key, $text] if defined $key;
  close($bbl);
}
unlink("$base.aux", "$base.bbl", "$base.blg");
if ($status > 1) {
  print STDERR "bibtex failed (exit code $status)\n";
  exit $status;
}

my %entity = (
  '"' => { map { $_ => 'uml' } split //, 'aeiouyAEIOUY' },
  "'" => { map { $_ => 'acute' } split //, 'aeiouyAEIOUY' },
  '`' => { map { $_ => 'grave' } split //, 'aeiouAEIOU' },
  '^' => { map { $_ => 'circ' } split //, 'aeiouAEIOU' },
  '~' => { map { $_ => 'tilde' } split //, 'anoANO' },
  'c' => { map { $_ => 'cedil' } split //, 'cC' },
  'r' => { map { $_ => 'ring' } split //, 'aA' },
);

sub accent {
  my ($mark, $letter) = @_;
  my $name = $entity{$mark}{$letter};
  return defined $name ? "&$letter$name;" : $letter;
}

# TeX text of an entry as HTML that the documentation parser reads back
sub toHtml {
  my ($s) = @_;
  $s =~ s/\\&/&amp;/g;
  $s =~ s/&(?!amp;)/&amp;/g;
  $s =~ s/</&lt;/g;
  $s =~ s/>/&gt;/g;
  $s =~ s/\\(["'`^~])\s*\{?\s*([A-Za-z])\}?/accent($1, $2)/ge;
  $s =~ s/\\([cr])\s*\{\s*([A-Za-z])\s*\}/accent($1, $2)/ge;
  $s =~ s/\\ss\b\s*/&szlig;/g;
  $s =~ s/\\(La)?TeX\b\s*/(defined $1 ? $1 : '') . 'TeX'/ge;
  $s =~ s/\\([%\$#_{}])/$1 eq '{' ? "\x01" : $1 eq '}' ? "\x02" : $1/ge;
  $s =~ s/\\[=.]\s*\{?\s*([A-Za-z])\}?/$1/g; # accents HTML has no entity for
  $s =~ s/\\[A-Za-z]+\s*//g;
  $s =~ s/\\(.)/$1/g;
  $s =~ s/[{}\$]//g;
  $s =~ tr/\x01\x02/{}/;
  $s =~ s/---/&mdash;/g;
  $s =~ s/--/&ndash;/g;
  $s =~ s/~/&nbsp;/g;
  $s =~ s/([\\\@#%\$])/\\$1/g;
  return $s;
}

my $out = '';
my $inBib = 0;
for (@lines) {
  if (/<!-- BEGIN BIBLIOGRAPHY -->/) {
    $out .= $_;
    $out .= "<dl class=\"citelist\">\n";
    my $n = 0;
    for my $e (@entries) {
      $n++;
      $out .= "<dt><a name=\"CITEREF_$e->[0]\">[$n]</a></dt><dd>\n";
      $out .= toHtml($e->[1]) . "\n";
      $out .= "</dd>\n";
    }
    $out .= "</dl>\n";
    $inBib = 1;
    next;
  }
  $inBib = 0 if /<!-- END BIBLIOGRAPHY -->/;
  $out .= $_ unless $inBib;
}
open(my $o, '>', $work) or do { print STDERR "$work: $!\n"; exit 2 };
print $o $out;
close($o) or do { print STDERR "$work: $!\n"; exit 2 };
exit 0;
