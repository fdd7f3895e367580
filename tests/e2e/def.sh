# AutoGen definitions output: autogen reads def/lumenta.def of the library
# and of a fixture whose paths and values hold apostrophes and
# backslashes, and gives those values back as written; the HTML output does
# not change; an empty model writes the two placeholder lines.

command -v autogen >/dev/null 2>&1 || { echo "autogen not installed; AutoGen case skipped"; exit 77; }
printf '[+ AutoGen5 template txt +]\n' > dummy.tpl
# Prints the values autogen read, one a line.
cat > values.tpl <<'TPL'
[+ AutoGen5 template txt +]
[+ FOR file +]file=[+ file-full-name +]
[+ FOR enum +][+ FOR enum-member +][+ FOR enum-mem-enum +]value=[+ enum-value +]
[+ ENDFOR +][+ ENDFOR +][+ ENDFOR +][+ ENDFOR +]
TPL

# autogen_ok DEF: autogen accepts the file.
autogen_ok() {
  local dir
  dir="$(mktemp -d "$PWD/ag.XXXXXX")"
  (cd "$dir" && autogen -T "$OLDPWD/dummy.tpl" "$1" >ag.log 2>&1) || fail "autogen rejects $1: $(cat "$dir/ag.log")"
}

# (a) The library fixture.
cp -r "$FIXTURES/library" lib
cd lib
run Vezuzida
expect_eq "HTML-only status" 0 "$rc"
mv out/html ../html-only
rm -rf out
printf 'GENERATE_AUTOGEN_DEF = YES\n' >> Vezuzida
run Vezuzida
expect_eq "status with the DEF output" 0 "$rc"
grep -q '^Generating AutoGen DEF output\.\.\.$' out.txt || fail "no DEF step announced"
diff -r ../html-only out/html >/dev/null || fail "HTML output changed by the DEF output"
cd ..
autogen_ok "$PWD/lib/out/def/lumenta.def"
expect_eq "library header" "AutoGen Definitions dummy;" "$(head -n 1 lib/out/def/lumenta.def)"
# A class with a base carries its graph's nodes as a here-document.
grep -qxF '  cp-inheritancegraph = <<_EnD_oF_dEf_TeXt_' lib/out/def/lumenta.def || fail "no inheritance graph block"
grep -qxF '      node = {' lib/out/def/lumenta.def || fail "no graph node"

# (b) Quoting: an input directory named it's, values with quotes and
# backslashes.
cp -r "$FIXTURES/perlmod" q
def="$PWD/q/o\`date>pwned\`\$x/def/lumenta.def"
(cd q && "$LUMENTA" Vezuzida >out.txt 2>err.txt) || fail "fixture run failed"
[ -f "$def" ] || fail "no lumenta.def"
autogen_ok "$def"
dir="$(mktemp -d "$PWD/ag.XXXXXX")"
(cd "$dir" && autogen -T "$OLDPWD/values.tpl" -b values "$def" >ag.log 2>&1) || fail "values: $(cat "$dir/ag.log")"
grep -qxF "file=$PWD/q/src/it's/a.h" "$dir/values.txt" || fail "file path not read back: $(cat "$dir/values.txt")"
# The model keeps an initializer with its "=".
grep -qxF "value== 2" "$dir/values.txt" || fail "enum value 2 not read back"
grep -qxF "value== '\\\\'" "$dir/values.txt" || fail "backslash initializer not read back: $(cat "$dir/values.txt")"
grep -qxF "value== '\\''" "$dir/values.txt" || fail "quote initializer not read back"
grep -qF " enum-value = '= 2';" "$def" || fail "no quoted enum value"
grep -qF 'enum-name = Red; };' "$def" || fail "value without initializer"
grep -qxF '    ref-prot = protected;' "$def" || fail "protected base"
grep -qxF "        func-mem-ref-name = 'f';" "$def" || fail "reference to a member of the same file"
grep -qxF "        func-mem-ref-name = 'ns::tool1';" "$def" || fail "reference to a member of a namespace"

# An empty model writes the two placeholder lines.
mkdir -p empty/src
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_AUTOGEN_DEF = YES\n' > empty/Vezuzida
(cd empty && "$LUMENTA" Vezuzida >out.txt 2>err.txt) || fail "empty run failed"
expect_eq "empty model" "AutoGen Definitions dummy;
dummy_value = true;" "$(cat empty/out/def/lumenta.def)"

# A documentation line equal to the end marker, or starting with it, does
# not end the here-document: the text after it stays text, and the marker
# of an ordinary text is the usual one.
mkdir -p marker/src
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_AUTOGEN_DEF = YES\n' > marker/Vezuzida
cat > marker/src/m.h <<'SRC'
/** A class.
 * \verbatim
_EnD_oF_dEf_TeXt_
class = { cp-name = 'INJECTED'; };
_EnD_oF_dEf_TeXt_A;
\endverbatim
 */
class Marked {};
/** An ordinary class. */
class Plain {};
SRC
(cd marker && "$LUMENTA" Vezuzida >out.txt 2>err.txt) || fail "marker run failed"
mdef="$PWD/marker/out/def/lumenta.def"
autogen_ok "$mdef"
printf '[+ AutoGen5 template txt +]\n[+ FOR class +]name=[+ cp-name +]\n[+ ENDFOR +]' > names.tpl
dir="$(mktemp -d "$PWD/ag.XXXXXX")"
(cd "$dir" && autogen -T "$OLDPWD/names.tpl" -b names "$mdef" >ag.log 2>&1) || fail "names: $(cat "$dir/ag.log")"
expect_eq "classes read back" $'name=Marked\nname=Plain' "$(cat "$dir/names.txt")"
grep -qxF "  cp-briefdesc = <<_EnD_oF_dEf_TeXt_" "$mdef" || fail "an ordinary text does not keep the usual marker"

# The line markers that a text joined from several blocks, an item taken
# out of it or a formula over two lines leave for the documentation
# parser's line count are no part of the text written.
mkdir -p joined/src
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_AUTOGEN_DEF = YES\n' > joined/Vezuzida
cat > joined/src/j.h <<'SRC'
/** First text of f. */

/** Second text of f. */
void f();

/** A class. \todo Later.
 * Details.
 */
class C {
public:
  int w; //!< Width \f$ a +
         //!< b \f$ here.
};
SRC
(cd joined && "$LUMENTA" Vezuzida >out.txt 2>err.txt) || fail "joined run failed"
jdef="$PWD/joined/out/def/lumenta.def"
autogen_ok "$jdef"
grep -q "_fakenl" "$jdef" && fail "line markers written: $(grep -n _fakenl "$jdef")"
grep -qxF "First text of f." "$jdef" || fail "first block's line"
grep -q 'Width \$ a + .*b \$ here\.' "$jdef" || fail "formula text"
grep -qF 'form#' "$jdef" && fail "formula label written"
grep -qF "A class.\\xrefitem todo 1." "$jdef" || fail "item text: $(grep -n xrefitem "$jdef")"
