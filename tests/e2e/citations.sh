# Citations: \cite in any letter case links the numbered entry of the
# citation page, which perl and bibtex make from a bib file; the LaTeX
# manual gets its own bibliography. A failing perl gives one warning and
# the labels as written; a user's file in the output directory stays.
skip() { echo "SKIP: $*"; exit 77; }
command -v perl >/dev/null 2>&1 || skip "perl is not installed"
command -v bibtex >/dev/null 2>&1 || skip "bibtex is not installed"

mkdir -p src "lit dir"
cat > "lit dir/refs.bib" <<'BIB'
@article{key84,
  author = {Donald E. Knuth},
  title = {Literate Programming: {\"U}ber <b>C</b> \& 50\%},
  journal = {The Computer Journal}, volume = 27, number = 2,
  pages = {97--111}, year = 1984, month = may
}
@book{lamport86,
  author = {Leslie Lamport}, title = {{\LaTeX}: A Document Preparation System},
  publisher = {Addison-Wesley}, year = 1986
}
BIB
cat > src/a.h <<'SRC'
/** @file a.h The a header. */
/** A Foo, after \cite key84, again \cite KEY84 and \cite lamport86.
 *  Not in the bib file: \cite nosuch.
 */
class Foo {};
SRC
config() {
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nFULL_PATH_NAMES = NO\nHTML_TIMESTAMP = NO\n' > Vezuzida
  printf 'CITE_BIB_FILES = "lit dir/refs"\nGENERATE_RTF = YES\nRTF_HYPERLINKS = YES\nGENERATE_XML = YES\n%s\n' "$@" >> Vezuzida
}

config ""
run Vezuzida
expect_eq "status" 0 "$rc"
grep -q 'cannot be rendered' err.txt && fail "the bibliography failed: $(cat err.txt)"
grep -q "didn't find a database entry for \"nosuch\"" out.txt || fail "bibtex's warning is not shown"
h=out/html
page=$h/classFoo.html
for n in 1 2; do
  grep -qF '<a class="el" href="citelist.html#CITEREF_key84">['"$n"']</a>' $page && num=$n
done
[ -n "${num:-}" ] || fail "no link for key84: $(grep -o 'after.*' $page)"
expect_eq "links to key84" 2 "$(grep -o 'href="citelist.html#CITEREF_key84"' $page | wc -l)"
grep -qF 'after <a class="el" href="citelist.html#CITEREF_key84">' $page || fail "the blank before \\cite is lost"
grep -qF 'Not in the bib file: <b>[nosuch]</b>.' $page || fail "an unknown label is not shown as written: $(grep -o 'Not in.*' $page)"
grep -q 'CITEREF_nosuch' $page && fail "a link to an entry that is not there"
grep -qF '<a class="anchor" id="CITEREF_key84"></a>['"$num"']' $h/citelist.html || fail "no entry for key84"
grep -qF 'Literate Programming: &Uuml;ber &lt;b&gt;C&lt;/b&gt; &amp; 50%. ' $h/citelist.html \
  || fail "the entry's text: $(grep -A1 CITEREF_key84 $h/citelist.html)"
grep -q 'CITEREF_lamport86' $h/citelist.html || fail "no entry for lamport86"
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
for f in citelist.doc citelist.aux citelist.bbl citelist.blg bib2xhtml.pl lumenta.bst refs.bib; do
  [ -e "out/$f" ] && fail "out/$f was left behind"
done
# the LaTeX manual: its own bibliography from a copy of the bib file
cmp -s "lit dir/refs.bib" out/latex/refs.bib || fail "the bib file is not beside the manual"
grep -qF '\bibliography{refs}' out/latex/refman.tex || fail "no bibliography in the manual"
grep -qF '\cite{key84}' out/latex/classFoo.tex || fail "no \\cite in the manual"
# RTF and XML: the citation's target is the entry's anchor
link=$(grep -o 'HYPERLINK  \\\\l "[A-Z]*" }{}}{\\fldrslt {\\cs37\\ul\\cf2 \['"$num"'\]' out/rtf/refman.rtf | head -1 | sed 's/.*"\([A-Z]*\)".*/\1/')
[ -n "$link" ] || fail "no RTF link for key84"
grep -qF "{\\bkmkstart $link}" out/rtf/refman.rtf || fail "the RTF link $link has no bookmark"
xref=$(grep -o '<ref refid="[^"]*" kindref="member">\['"$num"'\]</ref>' out/xml/classFoo.xml | head -1 | sed 's/.*refid="\([^"]*\)".*/\1/')
[ -n "$xref" ] || fail "no XML reference for key84"
grep -qF "<anchor id=\"$xref\"/>" out/xml/citelist.xml || fail "the XML reference $xref has no anchor"
if command -v pdflatex >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1; then
  (cd out/latex && make >make.log 2>&1) || fail "the manual does not build: $(tail -5 out/latex/make.log)"
  pdftotext out/latex/refman.pdf - | grep_q -i 'Literate programming' || fail "the manual has no bibliography"
fi

# a failing perl: one warning, the labels as written, no links
mkdir -p bin
printf '#!/bin/sh\nexit 2\n' > bin/perl
chmod +x bin/perl
rm -rf out
PATH="$PWD/bin:$PATH" run Vezuzida
expect_eq "status with a failing perl" 0 "$rc"
expect_eq "warnings" 1 "$(grep -c 'citations cannot be rendered: the bibliography step failed (exit code 2); cited labels are shown as written' err.txt)"
grep -qF 'after <b>[key84]</b>, again <b>[KEY84]</b> and <b>[lamport86]</b>.' out/html/classFoo.html \
  || fail "the labels are not shown as written: $(grep -o 'after.*' out/html/classFoo.html)"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# a different refs.bib of the user's in the output directory is neither
# replaced nor removed
rm -rf out
mkdir out
printf '@misc{other, title={Other}}\n' > out/refs.bib
run Vezuzida
expect_eq "status with a user's refs.bib" 0 "$rc"
grep -q 'refs.bib not copied' err.txt || fail "the clash is not reported: $(cat err.txt)"
expect_eq "the user's refs.bib" '@misc{other, title={Other}}' "$(cat out/refs.bib)"
true
