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
  # batch mode stops at no error; the time limit bounds a run that loops
  timeout 300 make -C "$d" </dev/null > "$1/make.txt" 2>&1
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
/** @file ops.h Operators of the thing.
 *  \section ops_sec Operator notes
 *  They compare and combine.
 */
/** \mainpage Ops
 *  The notes are in \subpage ops_notes; see \ref ops_notes "the notes".
 */
/** \page ops_notes Notes on the operators
 *  They are few.
 */
/** A thing with operators, my_thing. */
class my_thing
{
public:
  /** Compares. */
  bool operator!=(const my_thing &o) const;
  /** Combines. */
  my_thing operator|(const my_thing &o) const;
  /** Does it at a@b; see my_thing::a_value and \ref ops_sec. */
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

# (e) A page with every kind of documentation node compiles, with its
# tables, code, links and index entries written as LaTeX.
mkdir -p every/src every/examples every/img
cat > every/src/every.h <<'SRC'
/** @file every.h The kinds of documentation text. */

/** \page kinds Every kind
Text with a < b, &copy; &auml; &szlig; &alpha; and a \c code word, \b bold, \e italic.
- a list item
  -# a numbered one

\section kinds_sec A section
\subsection kinds_sub A subsection
<h2>An HTML heading<br>on two lines</h2>
\par A title<br>with a break
Paragraph text.
<dl><dt>a<br>b</dt><dd>the description</dd></dl>
<dl class="reflist"><dt>r</dt><dd>a reference list</dd></dl>
<table>
<caption>A caption of every_fn()<br>here</caption>
<tr><th>A</th><th colspan="2">B and C</th></tr>
<tr><td rowspan="2">D</td><td>E</td><td align="right">F</td></tr>
<tr><td>G<br>H</td><td>I</td></tr>
<tr><td colspan="3"><a href="https://example.org/?a=1&b=2#t">a query</a></td></tr>
</table>
<table></table>
Links: https://example.org/a%20b#c and <a href="https://example.org/x%41#y">an HTML link</a>,
mail to user@example.org, a <a href="https://example.org/%25#frag">label link</a>.
\addindex a!b|c
\addindex x\@y
\addindex say "hi"
\addindex brace{
Code:
\code
int f(int a) { return a < 2 ? 1 : a * f(a - 1); }
\endcode
\verbatim
verbatim { text } % with # signs
\endverbatim
\include sample.c
\dontinclude sample.c
\skip main
\until }
\snippet sample.c part
\image latex pic.png "A picture<br>with a caption" width=2cm
\image html pic.png
\ref kinds_sec "The section", \ref kinds_sub, \ref every_fn().
\secreflist
\refitem kinds_sec
\endsecreflist
<blockquote>Quoted text.</blockquote>
\todo a todo item
\deprecated a deprecated item
\test a test item
\bug a bug item
*/

/** A function with every section.
 * \param[in,out] x the value [in any unit]
 * \param y the other
 * \tparam T the type
 * \retval 0 on success
 * \exception std::bad_alloc when full
 * \return the result
 * \see kinds
 * \note a note
 * \warning a warning
 * \pre x is set
 * \post x is changed
 * \todo finish every_fn
 */
template <class T> int every_fn(T &x, int y);
SRC
cat > every/examples/sample.c <<'SRC'
#include <stdio.h>
int main(void)
{
  return 0;
}
/// [part]
int part(void) { return 1; }
/// [part]
SRC
python3 - every/img/pic.png <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b'\x00\xff\x00\x00')) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PY
{ printf 'PROJECT_NAME = Every\nINPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = YES\n'
  printf 'LATEX_BATCHMODE = YES\nHAVE_DOT = NO\nEXAMPLE_PATH = examples\nIMAGE_PATH = img\n'; } > every/Vezuzida
runin every; expect_eq "every-kind status" 0 "$rc"
check_manual every/out
[ -s every/out/latex/pic.png ] || fail "the LaTeX image was not copied"
kinds=every/out/latex/kinds.tex
for want in '\begin{TabularC}{3}' '\multirow{2}{\linewidth}{D}' '\multicolumn{2}{p{' '\caption{A caption' \
            '\href{https://example.org/a\%20b\#c}' '\href{https://example.org/x\%41\#y}' \
            '\href{https://example.org/?a=1\&b=2\#t}' \
            '\index{a"!b\texttt{"|}c@{a"!b\texttt{"|}c}}' '\index{x"@y@{x"@y}}' \
            '\begin{LumeCode}' '\begin{LumeVerb}' '\begin{LumeCodeInclude}' '\includegraphics[width=2cm]{pic.png}' \
            '\subsection*{An H\-T\-M\-L heading\newline' '\section{A section}' '\begin{LumeRefList}' '\begin{quotation}' '$<$' '{\ss}' \
            '\begin{LumeParagraph}{A title'; do
  grep -qF -- "$want" "$kinds" || fail "kinds.tex lacks $want"
done
grep -qF 'TabularC}{0}' "$kinds" && fail "an empty table was written with no columns"
for want in '\begin{LumeParams}[1]{Parameters}' '\mbox{\tt in,out}  & {\em x} & ' '\begin{LumeRetVals}' \
            '\begin{LumeExceptions}' '\begin{LumeTemplParams}' '\begin{LumeRefDesc}{Todo}'; do
  grep -rqF -- "$want" every/out/latex/*.tex || fail "no $want in the manual"
done
[ "$(grep -c 'begin{LumeCodeInclude}' "$kinds")" -eq 3 ] || fail "not three code includes: $(grep -c 'begin{LumeCodeInclude}' "$kinds")"

# What a reader sees: the table cells, the code and the quoted text are on
# the manual's pages.
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext -layout every/out/latex/refman.pdf every/refman.txt
  for want in 'B and C' 'verbatim { text } % with # signs' 'return a < 2 ? 1 : a * f(a - 1);' 'Quoted text.' \
              'A caption' 'a todo item' 'int part(void)' 'the value [in any unit]'; do
    grep -qF -- "$want" every/refman.txt || fail "the manual's text lacks $want"
  done
else
  echo "pdftotext is not installed: the manual's text is not read (run scripts/install-deps.sh)"
fi

# (f) Names and texts that LaTeX acts on: file names with "#", "~" and '"',
# a class T<'~'>, control characters in a comment and a brief followed by
# a grouping line and an empty line. The manual compiles and shows them.
mkdir -p odd/src
cat > 'odd/src/a#b.h' <<'SRC'
/** \file
 * A file with a hash. */
/** Hashes. */
void hash_fn();
SRC
cat > 'odd/src/a~b.h' <<'SRC'
/** \file
 * A file with a tilde. */
/** Tildes. */
void tilde_fn();
SRC
cat > 'odd/src/a"b.h' <<'SRC'
/** \file
 * A file with a quote. */
/** Quotes. */
void quote_fn();
SRC
{ printf '/** \\file\n * Templates and odd comments. */\n'
  printf '/** The primary template. */\ntemplate<char C> class T {};\n'
  printf "/** The tilde one. */\ntemplate<> class T<'~'> {};\n"
  printf '/** class doc with \001 and \033 and \177 in it */\nclass Ctl {};\n'
  printf '/** \\defgroup g The group\n * A group. */\n'
  printf '/** \\brief Brief A.\n *  \\ingroup g\n *\n *  Detail A. */\nclass A {};\n'; } > odd/src/t.h
cp plain/Vezuzida odd/Vezuzida
echo "GENERATE_XML = YES" >> odd/Vezuzida
runin odd; expect_eq "odd names status" 0 "$rc"
grep -A1 '<briefdescription>' odd/out/xml/classA.xml | grep_q 'Detail A' && fail "the brief holds the detailed text"
grep -q '<detaileddescription>' odd/out/xml/classA.xml || fail "no detailed text for A"
[ -s 'odd/out/latex/a_0Fb_8h.tex' ] || fail "no page for a#b.h: $(ls odd/out/latex)"
if grep -l "$(printf '[\001\033\177]')" odd/out/latex/*.tex > ctl.txt; then fail "control characters in $(cat ctl.txt)"; fi
check_manual odd/out
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext odd/out/latex/refman.pdf odd/refman.txt
  for want in 'src/a#b.h' 'src/a"b.h' 'a∼b.h' "T<’∼’>" 'class doc with and and in it' 'Brief A.' 'Detail A.'; do
    grep -qF -- "$want" odd/refman.txt || fail "the manual's text lacks $want"
  done
fi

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

# (z) Greek, Cyrillic and Latin-1 text is set; a character no font encoding
# sets is shown by its code point with one warning naming its file; without
# LATEX_SOURCE_CODE no link points at a source listing.
mkdir -p uni/src
cat > uni/src/angle.h <<'SRC'
/** @file angle.h Angles. */
/** Angle α and Ω ohm, café. Привет, мир. Smile 😀 here. */
int angle(int x);
/** Hosts, where the verbatim font sets neither CJK nor Cyrillic:
 *  \verbatim
    host("http://中国.icom.museum") == "Привет" + "café"
    \endverbatim
 */
int host(int x);
SRC
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nLATEX_BATCHMODE = YES\nSOURCE_BROWSER = YES\nLATEX_SOURCE_CODE = NO\n' > uni/Vezuzida
runin uni Vezuzida; expect_eq "Unicode status" 0 "$rc"
expect_eq "warnings on U+1F600" 1 "$(grep -c 'U+1F600' uni/err.txt)"
grep -q 'angle\.h:4: .*U+4E2D' uni/err.txt || fail "no warning on the verbatim text: $(cat uni/err.txt)"
grep -q 'angle\.h:2: .*U+1F600' uni/err.txt || fail "the warning does not name the file and line: $(cat uni/err.txt)"
grep -l '_source}' uni/out/latex/*.tex > source_links.txt && fail "a link to an absent listing: $(cat source_links.txt)"
check_manual uni/out
grep -E "has been referenced but does not exist|destination with the same identifier" uni/out/latex/refman.log &&
  fail "pdflatex warns of a missing link target"
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext uni/out/latex/refman.pdf uni/text.txt
  for want in "Angle α and Ω ohm, café." "Привет, мир." "U+1F600" \
              'host("http://U+4E2DU+56FD.icom.museum") == "U+041FU+0440U+0438U+0432U+0435U+0442" + "café"'; do
    grep -qF "$want" uni/text.txt || fail "\"$want\" is not in the manual"
  done
fi

# (g) The class diagrams' PDF form is written with the EPS, by one process
# and by page workers, without an epstopdf run per diagram (the epstopdf
# on PATH counts its runs and is never called): each PDF is sound, of the
# EPS figure's bounding box, and the manual builds with them.
mkdir -p conv/src conv/bin
for i in 1 2 3 4 5 6; do printf '/** Base %d. */\nclass B%d {};\n/** Derived %d. */\nclass D%d : public B%d {};\n' $i $i $i $i $i; done > conv/src/h.h
printf '/** Virtual (base). */\nclass V {};\n/** Many bases. */\nclass M : public B1, protected B2, private virtual V {};\n' >> conv/src/h.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nLATEX_BATCHMODE = YES\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\nQUIET = YES\n' > conv/Vezuzida
printf '#!/bin/sh\necho "$@" >> "%s/epstopdf.calls"\nexit 1\n' "$PWD" > conv/bin/epstopdf
chmod +x conv/bin/epstopdf
for jobs in 1 3; do
  rm -rf conv/out epstopdf.calls
  LUMENTA_JOBS=$jobs PATH="$PWD/conv/bin:$PATH" runin conv Vezuzida
  what="diagrams' PDF (jobs $jobs)"
  expect_eq "$what: status" 0 "$rc"
  expect_eq "$what: messages" "" "$(cat conv/err.txt)"
  if [ -e epstopdf.calls ]; then fail "$what: epstopdf ran: $(cat epstopdf.calls)"; fi
  l=conv/out/latex
  n=0
  for eps in $l/class*.eps; do
    n=$((n + 1))
    pdf="${eps%.eps}.pdf"
    [ -s "$pdf" ] || fail "$what: no PDF for $eps"
    if command -v pdfinfo >/dev/null 2>&1; then
      pdfinfo "$pdf" > info.txt 2>&1 || fail "$what: $pdf: $(cat info.txt)"
      height=$(sed -n 's/^%%BoundingBox: 0 0 500 \([0-9.]*\)$/\1/p' "$eps")
      want=$(awk -v h="$height" 'BEGIN { printf "Page size:       500 x %.6g pts", sprintf("%.2f", h) + 0 }')
      expect_eq "$what: $pdf size" "$want" "$(grep '^Page size:' info.txt)"
    fi
  done
  expect_eq "$what: diagrams" 14 "$n"
done
check_manual conv/out
if [ -e epstopdf.calls ]; then fail "the manual's build ran epstopdf: $(cat epstopdf.calls)"; fi

# (h) Lists and tables without entries (<dl></dl>, an empty \secreflist, a
# table without columns whose row has no cells) write no environment that
# would stop LaTeX for want of an item or a line; the manual builds.
mkdir -p empty/src
cat > empty/src/e.h <<'SRC'
/** @file e.h Empty things. */
/** Lists: <ul></ul> <dl></dl> <dl><dt>last term</dt></dl>
 *  <table><caption>Caption kept</caption><tr></tr></table>
 *  <table><tr><td>cell</td></tr><tr></tr></table>
 *  \secreflist \endsecreflist
 */
int empty;
SRC
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nLATEX_BATCHMODE = YES\nQUIET = YES\n' > empty/Vezuzida
runin empty Vezuzida; expect_eq "empty lists status" 0 "$rc"
check_manual empty/out
true
