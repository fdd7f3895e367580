use LumeStructure;
use LumeDocs;

sub latex_quote($) {
    my $text = $_[0] // "";
    $text =~ s/\\/\\textbackslash /g;
    $text =~ s/\|/\\textbar /g;
    $text =~ s/</\\textless /g;
    $text =~ s/>/\\textgreater /g;
    $text =~ s/~/\\textasciitilde /g;
    $text =~ s/\^/\\textasciicircum /g;
    $text =~ s/([\$&%#_{}])/\\$1/g;
    # Cyrillic (U+0400 to U+052F, read as UTF-8 bytes) is set in T2A
    $text =~ s/((?:[\xD0-\xD3][\x80-\xBF]|\xD4[\x80-\xAF])+)/\\LumeCyrillic{$1}/g;
    print $text;
}

my %accents = (
    umlaut  => "\\\"",
    acute   => "\\'",
    grave   => "\\`",
    circ    => "\\^",
    tilde   => "\\~",
    cedilla => "\\c",
    ring    => "\\r",
);

sub generate_doc($) {
    my $doc = $_[0];
    for my $item (@$doc) {
        my $type = $$item{type} // "";
        if ($type eq "text" or $type eq "url") {
            latex_quote($$item{content});
        } elsif ($type eq "parbreak") {
            print "\n\n";
        } elsif ($type eq "style") {
            my $style = $$item{style} // "";
            my %on = (bold => "\\bfseries", italic => "\\itshape", code => "\\ttfamily");
            my %off = (bold => "\\mdseries", italic => "\\upshape", code => "\\rmfamily");
            my $switch = ($$item{enable} // "") eq "yes" ? $on{$style} : $off{$style};
            print $switch // "", "{}";
        } elsif ($type eq "symbol") {
            my $symbol = $$item{symbol} // "";
            print "\\copyright" if $symbol eq "copyright";
            print "\\ss" if $symbol eq "szlig";
            print "{}";
        } elsif ($type eq "accent") {
            my $command = $accents{$$item{accent} // ""};
            print $command, "{", $$item{letter} // "", "}" if defined $command;
        } elsif ($type eq "list") {
            my $env = ($$item{style} // "") eq "ordered" ? "enumerate" : "itemize";
            print "\n\\begin{$env}";
            for my $element (@{$$item{content}}) {
                print "\n\\item ";
                generate_doc($element);
            }
            print "\n\\end{$env}";
        }
    }
}

sub generate($$) {
    my ($item, $node) = @_;
    my ($type, $name) = @$node[0, 1];
    if ($type eq "string") {
        print "\\$name\{";
        latex_quote($item);
        print "}";
    } elsif ($type eq "doc") {
        if (@$item) {
            print "\\$name\{";
            generate_doc($item);
            print "}%\n";
        }
    } elsif ($type eq "hash") {
        my $subnodes = $$node[2];
        for my $key (sort keys %$subnodes) {
            my $subnode = $$subnodes{$key};
            print "\\Defcs{field", $$subnode[1], "}{";
            generate($$item{$key}, $subnode) if $$item{$key};
            print "}%\n";
        }
        print "\\$name%\n";
    } elsif ($type eq "list") {
        if (@$item) {
            print "\\$name\{%\n";
            my $index = 0;
            for my $element (@$item) {
                print "\\${name}Sep%\n" if $index++;
                generate($element, $$node[2]);
            }
            print "}%\n";
        }
    }
}

generate($lumedocs, $lumestructure);
