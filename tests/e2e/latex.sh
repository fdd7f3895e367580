# LaTeX output: refman.tex, its Makefile and style file, compiled by
# pdflatex and makeindex; the HTML pages stay what the HTML-only run
# writes; -w latex writes templates that compile as header and footer.
skip() { echo "SKIP: $*"; exit 77; }
command -v pdflatex >/dev/null 2>&1 || skip "pdflatex is not installed: run scripts/install-deps.sh"
command -v makeindex >/dev/null 2>&1 || skip "makeindex is not installed: run scripts/install-deps.sh"

# runin DIR ARGS...: run inside DIR.
runin() { local d="$1"; shift; pushd "$d" >/dev/null; run "$@"; popd >/dev/null; }

# check_manual DIR: the manual in DIR/latex compiles with every reference
# and index entry resolved.
check_manual() {
  local d="$1/latex"
  set +e
  make -C "$d" </dev/null > "$1/make.txt" 2>&1
  local status=$?
  set -e
  [ "$status" -eq 0 ] || fail "make in $d (status $status): $(grep -m5 '^!' "$d/refman.log" 2>/dev/null) $(tail -5 "$1/make.txt")"
  [ -s "$d/refman.pdf" ] || fail "no refman.pdf in $d"
  grep -q "0 rejected" "$d/refman.ilg" || fail "makeindex rejected entries in $d: $(cat "$d/refman.ilg")"
  if grep -E "undefined (reference|citation)|Reference .* undefined|Citation .* undefined" "$d/refman.log" > undefined.txt; then
    fail "unresolved references in $d: $(head -5 undefined.txt)"
  fi
}

# (a) The fixture library, HTML only and with LaTeX beside it.
mkdir html_only with_latex
cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" html_only/
cp -r "$FIXTURES/library/src" with_latex/
{ cat "$FIXTURES/library/Vezuzida"; echo "GENERATE_LATEX = YES"; echo "LATEX_BATCHMODE = YES"; } > with_latex/Vezuzida
runin html_only ; expect_eq "HTML-only status" 0 "$rc"
runin with_latex; expect_eq "LaTeX status" 0 "$rc"
diff -r html_only/out/html with_latex/out/html > html.diff || fail "the HTML pages differ with LaTeX on: $(head -5 html.diff)"
python3 "$FIXTURES/check_site.py" with_latex/out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
mk=with_latex/out/latex/Makefile
expect_eq "Makefile's first line" "all: refman.pdf" "$(head -1 "$mk")"
grep -q "$(printf '^\tpdflatex refman$')" "$mk" || fail "no pdflatex line in the Makefile"
grep -q bibtex "$mk" && fail "bibtex without citations"
tex=with_latex/out/latex/refman.tex
expect_eq "refman.tex's first line" '\batchmode' "$(head -1 "$tex")"
grep -qx '\\documentclass\[twoside\]{book}' "$tex" || fail "no book class"
grep -qx '  a4paper,%' "$tex" || fail "no a4 paper"
grep -q '\\input{annotated}' "$tex" || fail "no class index"
expect_eq "refman.tex's end" "$(printf '\\printindex\n\n\\end{document}')" "$(tail -3 "$tex")"
check_manual with_latex/out

# (b) Names that makeindex and LaTeX act on, in three configurations.
mkdir -p ops/src
cat > ops/src/ops.h <<'SRC'
/** @file ops.h Operators of the thing. */
/** A thing with operators, my_thing. */
class my_thing
{
public:
  /** Compares. */
  bool operator!=(const my_thing &o) const;
  /** Combines. */
  my_thing operator|(const my_thing &o) const;
  /** Does it at a@b. */
  void do_it_now(int the_count);
  int a_value; //!< A value with a_name.
};
SRC
variant() {
  local name="$1"; shift
  mkdir -p "$name"
  cp -r ops/src "$name/"
  { printf 'PROJECT_NAME = "my_lib & co"\nINPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = YES\n'
    printf 'LATEX_BATCHMODE = YES\nHAVE_DOT = NO\nHTML_TIMESTAMP = NO\nEXTRACT_ALL = YES\n'
    for o in "$@"; do echo "$o"; done; } > "$name/Vezuzida"
  runin "$name"; expect_eq "$name status" 0 "$rc"
  check_manual "$name/out"
}
variant plain
variant subdirs "CREATE_SUBDIRS = YES" "PDF_HYPERLINKS = NO"
variant compact "COMPACT_LATEX = YES"
grep -qF 'my\-\_\-lib \& co' plain/out/latex/refman.tex || fail "the project name is not escaped in the footer"

# (c) -w latex: the three templates, then as the user's header and footer.
mkdir templ
runin templ -w latex h.tex f.tex s.sty; expect_eq "-w latex status" 0 "$rc"
case "$(head -1 templ/h.tex)" in "% Latex header for lumenta "*) ;; *) fail "header line: $(head -1 templ/h.tex)";; esac
case "$(head -1 templ/s.sty)" in "% stylesheet for lumenta "*) ;; *) fail "style line: $(head -1 templ/s.sty)";; esac
cp -r ops/src templ/
cp plain/Vezuzida templ/Vezuzida
printf 'LATEX_HEADER = h.tex\nLATEX_FOOTER = f.tex\n' >> templ/Vezuzida
runin templ; expect_eq "user header status" 0 "$rc"
check_manual templ/out
mkdir -p wdir/f.tex
runin wdir -w latex h.tex f.tex s.sty; expect_eq "-w latex with a directory status" 1 "$rc"
grep -q "f.tex" wdir/err.txt || fail "no message naming f.tex: $(cat wdir/err.txt)"
[ -s wdir/h.tex ] && [ -s wdir/s.sty ] || fail "the other templates were not written"

# (d) A link planted at a page name is refused, not followed.
mkdir -p link/out/latex
cp -r ops/src link/
cp plain/Vezuzida link/Vezuzida
echo keep > link/target.txt
ln -s ../../target.txt link/out/latex/refman.tex
runin link; expect_eq "status with a link at refman.tex" 1 "$rc"
expect_eq "the link's target" keep "$(cat link/target.txt)"
grep -q "refman.tex" link/err.txt || fail "no message naming refman.tex: $(cat link/err.txt)"
true
