# Perl module output: LumeDocs.pm loads under perl -w as one hash holding
# every class, texts with quotes, backslashes and an em dash come back as
# written, the make rules name their files from the perlmod directory, quote
# them in recipes and rerun the program in the directory of the first run,
# and the HTML output does not change.

command -v perl >/dev/null 2>&1 || { echo "perl not installed; Perl module case skipped"; exit 77; }

# load_ok PM: perl -w loads the module and sees a hash, without a word on
# standard error.
load_ok() {
  local out errs
  out="$(perl -we 'require $ARGV[0]; our $lumedocs; print ref $lumedocs' "$1" 2>perl-err.txt)"
  errs="$(cat perl-err.txt)"
  expect_eq "perl loads $1" HASH "$out"
  expect_eq "perl warnings on $1" "" "$errs"
}

# (a) The library fixture, with and without the Perl module output.
cp -r "$FIXTURES/library" lib
cd lib
run Vezuzida
expect_eq "HTML-only status" 0 "$rc"
mv out/html ../html-only
rm -rf out
printf 'GENERATE_PERLMOD = YES\nPERLMOD_LATEX = YES\nGENERATE_XML = YES\n' >> Vezuzida
run Vezuzida
expect_eq "status with the Perl module" 0 "$rc"
grep -q '^Generating Perl module output\.\.\.$' out.txt || fail "no Perl module step announced"
diff -r ../html-only out/html >/dev/null || fail "HTML output changed by the Perl module"
load_ok ./out/perlmod/LumeDocs.pm
perl -we 'require $ARGV[0]; our $lumestructure; exit(ref $lumestructure eq "ARRAY" ? 0 : 1)' \
  ./out/perlmod/LumeStructure.pm 2>/dev/null || fail "LumeStructure.pm does not define its tree"
classes_pm="$(perl -we 'require $ARGV[0]; our $lumedocs; print "$_->{name}\n" for @{$lumedocs->{classes}}' \
  ./out/perlmod/LumeDocs.pm | sort)"
classes_xml="$(sed -n 's/.*kind="\(class\|struct\|union\)"><name>\([^<]*\)<.*/\2/p' out/xml/index.xml |
  sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | grep -v '@' | sort)"
[ -n "$classes_xml" ] || fail "no classes in the XML index"
expect_eq "classes of the library" "$classes_xml" "$classes_pm"
cd ..

# (b) Quoting: texts, an input directory with an apostrophe, an output
# directory with a backquote, a dollar and a make function call, run with a
# relative configuration name.
cp -r "$FIXTURES/perlmod" q
cd q
printf 'OUTPUT_DIRECTORY = "o`date>pwned`$x$(shell touch PWNED)"\n' >> Vezuzida
run Vezuzida
expect_eq "status of the quoting fixture" 0 "$rc"
outdir='o`date>pwned`$x$(shell touch PWNED)'
pm="$outdir/perlmod"
[ -f "$pm/LumeDocs.pm" ] || fail "no LumeDocs.pm under the quoted output directory"
cp "$pm/LumeDocs.pm" docs.pm
load_ok ./docs.pm

# The compact layout of an undocumented function with a default argument.
grep -qF "{kind=>'function',name=>'f',virtualness=>'non_virtual',protection=>'public',static=>'no',brief=>{},detailed=>{},type=>'int',const=>'no',volatile=>'no',parameters=>[{declaration_name=>'n',type=>'int',default_value=>'0'}]}" docs.pm ||
  fail "f(int n=0) not written in its compact form"

# What a loader sees.
report="$(perl -we '
  require "./docs.pm"; our $lumedocs;
  my ($file) = grep { $_->{name} eq "a.h" } @{$lumedocs->{files}};
  my %byName;
  for my $sec (qw(defines enums functions)) {
    $byName{$_->{name}} = $_ for @{$file->{$sec}{members}};
  }
  my $text = join "", map { $_->{content} // "" } @{$byName{Colour}{detailed}{doc}};
  print "colour=$text\n";
  print "max=", join(",", map { $_->{name} } @{$byName{MAX}{parameters}}), "\n";
  print "limit=", (exists $byName{LIMIT}{parameters} ? "params" : "none"),
        (exists $byName{LIMIT}{arguments} ? " args" : ""), (exists $byName{LIMIT}{type} ? " type" : ""), "\n";
  # The definition in a.cpp names its first parameter differently.
  my ($cpp) = grep { $_->{name} eq "a.cpp" } @{$lumedocs->{files}};
  my ($add) = grep { $_->{name} eq "add" } @{$cpp->{functions}{members}};
  my @p = @{$add->{parameters}};
  print "add=", join(";", map { ($_->{declaration_name} // "") . "/" . ($_->{definition_name} // "-") } @p), "\n";
  my ($ns) = grep { $_->{name} eq "ns" } @{$lumedocs->{namespaces}};
  print "ns=", $ns->{"user-defined"}{header}, ":", scalar @{$ns->{"user-defined"}{members}}, "\n";
  my ($g) = grep { $_->{name} eq "Grouped" } @{$lumedocs->{classes}};
  print "grouped=", $g->{user_defined}{header}, "\n";
  my ($d) = grep { $_->{name} eq "Derived" } @{$lumedocs->{classes}};
  print "base=", $d->{base}[0]{name}, "/", $d->{base}[0]{protection}, "\n";
' 2>&1)"
expected="colour=Colours — a dash, a quote ' and a backslash \\ in one text. 
max=a,b
limit=none
add=x/first;y/-
ns=Tools:2
grouped=Second
base=Base/protected"
expect_eq "data read back" "$expected" "$report"
grep -q "user-defined=>" docs.pm && fail "user-defined written as a bare key"
grep -qF "user_defined=>{header=>'First'" docs.pm && grep -qF "user_defined=>{header=>'Second'" docs.pm ||
  fail "the two member groups of a class are not two entries"

# Make rules: the files named from the perlmod directory, where make runs,
# whatever the directories are called; recipes quote them.
rules="$pm/lumerules.make"
expect_eq "Makefile head" ".PHONY: default clean" "$(head -n 1 "$pm/Makefile")"
grep -qxF "include lumerules.make" "$pm/Makefile" || fail "the rules are not included by their name: $(cat "$pm/Makefile")"
grep -qxF "VEZUZIDA = ../../Vezuzida" "$rules" || fail "VEZUZIDA is not the configuration seen from perlmod"
grep -qxF "LUMEDOCS_PM = LumeDocs.pm" "$rules" || fail "LUMEDOCS_PM is not the file's name"
# the program is named by its own path: it need not be on the search path
grep -qxF "	cd '../..' && '$(readlink -f "$LUMENTA")' 'Vezuzida'" "$rules" ||
  fail "rerun line does not quote its paths or name the program: $(grep -F 'cd ' "$rules")"
(cd "$pm" && make -n >make.log 2>&1) || fail "make -n does not read the rules: $(cat "$pm/make.log")"

# make reruns the program when the configuration is newer, and no path runs
# a command, neither there nor in the clean rule.
mkdir bin
ln -s "$LUMENTA" bin/lumenta
before="$(stat -c %Y "$pm/LumeDocs.pm")"
sleep 1
touch Vezuzida
(cd / && PATH="$OLDPWD/bin:$PATH" make -s -C "$OLDPWD/$pm" LumeDocs.pm >"$OLDPWD/$pm/make.log" 2>&1) ||
  fail "make did not rerun the program: $(cat "$pm/make.log" 2>/dev/null)"
after="$(stat -c %Y "$pm/LumeDocs.pm")"
[ "$after" -gt "$before" ] || fail "LumeDocs.pm not rewritten by the rerun rule"
# The default goal keeps the modules: nothing to do while they are newer
# than the configuration, a rerun (without the program on the search path)
# once it changed.
(cd "$pm" && make -s >make.log 2>&1) || fail "make failed: $(cat "$pm/make.log")"
[ -s "$pm/LumeDocs.pm" ] && [ -s "$pm/LumeStructure.pm" ] || fail "make removed the modules"
sleep 1
touch Vezuzida
(cd "$pm" && PATH=/usr/bin:/bin make -s >make.log 2>&1) || fail "make did not rerun the program: $(cat "$pm/make.log")"
[ -s "$pm/LumeDocs.pm" ] && [ -s "$pm/LumeStructure.pm" ] || fail "make removed the modules after the rerun"
[ "$(stat -c %Y "$pm/LumeDocs.pm")" -ge "$(stat -c %Y Vezuzida)" ] || fail "make did not rewrite LumeDocs.pm"
(cd "$pm" && make -s clean >/dev/null 2>&1) || fail "make clean failed"
[ ! -e "$pm/LumeDocs.pm" ] || fail "make clean left LumeDocs.pm"
[ ! -e pwned ] && [ ! -e "$pm/pwned" ] || fail "a backquote in the output directory ran a command"
[ -z "$(find . -name PWNED)" ] || fail "a make function in the output directory ran"

# A make-variable prefix reaches every definition and reference.
printf 'PERLMOD_MAKEVAR_PREFIX = X_\nPERLMOD_LATEX = YES\n' >> Vezuzida
run Vezuzida
expect_eq "status with a prefix" 0 "$rc"
grep -q '^[A-Z]' "$rules" && ! grep -v '^X_' "$rules" | grep_q '^[A-Z_]* = ' || fail "unprefixed variable"
grep -q '\$(LUME\|\$(VEZ' "$rules" "$pm/Makefile" && fail "unprefixed variable reference"
expect_eq "Makefile head with LaTeX" ".PHONY: default clean pdf" "$(head -n 1 "$pm/Makefile")"
grep -qxF 'pdf: $(X_LUMELATEX_PDF)' "$pm/Makefile" || fail "no prefixed pdf target"
cd ..

# An empty model: five empty lists.
mkdir -p empty/src
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_PERLMOD = YES\nPERLMOD_PRETTY = NO\n' > empty/Vezuzida
cd empty
run Vezuzida
expect_eq "empty model status" 0 "$rc"
expect_eq "empty model" '$lumedocs={classes=>[],namespaces=>[],files=>[],groups=>[],pages=>[]};
1;' "$(cat out/perlmod/LumeDocs.pm)"
cd ..

# The LaTeX route: make turns the data into a PDF, with the em dash of a
# comment, under the quoted output directory, without running the
# backquoted command.
if ! command -v pdflatex >/dev/null 2>&1; then
  echo "pdflatex not installed; LaTeX route skipped"
  exit 77
fi
cd q
(cd "$pm" && PATH="$OLDPWD/bin:$PATH" make pdf >make.log 2>&1) || fail "make pdf failed: $(tail -n 20 "$pm/make.log")"
[ -s "$pm/lumelatex.pdf" ] || fail "no lumelatex.pdf"
[ ! -e pwned ] && [ ! -e "$pm/pwned" ] || fail "a backquote in the output directory ran a command"
[ -z "$(find . -name PWNED)" ] || fail "a make function in the output directory ran"
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext "$pm/lumelatex.pdf" text.txt
  grep -qF "Adds two numbers — quickly." text.txt || fail "a documented function is missing from the PDF"
fi

# The LaTeX route sets Greek, Cyrillic and Latin-1 text, and shows a
# character no font encoding sets by its code point instead of stopping.
cd ..
mkdir -p uni/src
cat > uni/src/angle.h <<'SRC'
/** Angle in radians. */
class Angle
{
  public:
    /** Turns by a quarter. */
    typedef int quarter;
    /** Sets the angle α to Ω ohm, café; Привет, мир; smile 😀 here. */
    void set(int a);
};
SRC
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_PERLMOD = YES\nPERLMOD_LATEX = YES\n' > uni/Vezuzida
cd uni
run Vezuzida
expect_eq "Unicode model status" 0 "$rc"
(cd out/perlmod && make pdf >make.log 2>&1) || fail "make pdf stopped at a character: $(grep -m3 -A2 "^!" out/perlmod/lumelatex.log 2>/dev/null) $(tail -3 out/perlmod/make.log)"
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext out/perlmod/lumelatex.pdf text.txt
  for want in "angle α to Ω ohm, café" "Привет, мир" "U+1F600"; do
    grep -qF "$want" text.txt || fail "\"$want\" is not in the Perl module's PDF: $(grep -i angle text.txt)"
  done
fi

# A text's warnings name the line the text was written on, in the Perl
# module as on the pages: a class and a member documented apart from
# their declarations, and a namespace met first in another file.
cd ..
mkdir -p place/src
cat > place/src/p.h <<'SRC'
/** @file p.h Places. */

/**
 * The class; see \ref nowhere1.
 */
class
  Placed
{
public:
  /**
   * The member; see \ref nowhere2.
   * @param n the count.
   */
  void
    count(int n);
};
SRC
printf 'proc ::outer::f {} {}\n' > place/src/a.tcl
printf '# b.tcl\n\n## The outer namespace;\n# see \\ref nowhere3.\nnamespace eval ::outer {}\n' > place/src/b.tcl
for formats in 'GENERATE_HTML = YES' 'GENERATE_HTML = NO\nGENERATE_PERLMOD = YES'; do
  printf "INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nFILE_PATTERNS = *.h *.tcl\n$formats\n" > place/Vezuzida
  (cd place && rm -rf out && "$LUMENTA" Vezuzida >out.txt 2>err.txt) || fail "place run failed: $(cat place/err.txt)"
  expect_eq "places of the warnings ($formats)" \
    "$PWD/place/src/b.tcl:4: Warning: unable to resolve reference to \`nowhere3' for \\ref command
$PWD/place/src/p.h:11: Warning: unable to resolve reference to \`nowhere2' for \\ref command
$PWD/place/src/p.h:4: Warning: unable to resolve reference to \`nowhere1' for \\ref command" \
    "$(grep 'nowhere' place/err.txt | sort)"
done
