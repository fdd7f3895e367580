# The main page, related pages with sections and sub-pages, and their
# tag-file compounds through the whole run; then a project without a main
# page, whose index is headed by the project's name.

cat > main.dox <<'H'
/** \mainpage Welcome Home
 *
 * The main text.
 *
 * - \subpage guide
 */
/** \page guide The Guide
 *
 * Guide text.
 *
 * \section gs_one First Section
 * Section text.
 *
 * \subpage deeper
 */
/** \page deeper Deeper Page
 * Deeper text.
 */
/** \page other Other & Page
 * Other text.
 */
H
printf 'INPUT = main.dox\nFILE_PATTERNS = *.dox\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nPROJECT_NAME = Proj\nGENERATE_TAGFILE = p.tag\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "unexpected messages: $(head -n 5 err.txt)"
for p in guide deeper other; do
  grep -qxF "Generating docs for page $p..." out.txt || fail "no progress line for $p"
done

index=out/html/index.html
grep -q '<title>Proj: Welcome Home</title>' "$index" || fail "main page title"
grep -qF '<div class="title">Welcome Home </div>' "$index" || fail "main page heading"
grep -qF '<p>The main text.</p>' "$index" || fail "main page text"
grep -qF '<a class="el" href="guide.html">The Guide</a>' "$index" || fail "sub-page link"

guide=out/html/guide.html
grep -q '<title>Proj: The Guide</title>' "$guide" || fail "guide title"
grep -qF '<div class="title">The Guide </div>' "$guide" || fail "guide heading"
grep -qF 'First Section</h1>' "$guide" || fail "guide section"
grep -qF '<a class="el" href="deeper.html">Deeper Page</a>' "$guide" || fail "link to the sub-page"
grep -qF '<p>Deeper text. </p>' out/html/deeper.html || fail "sub-page text"
grep -qF '<div class="title">Other &amp; Page </div>' out/html/other.html || fail "other heading"

for f in out/html/*.html; do
  python3 "$FIXTURES/../unit/output/html_balance.py" "$f" || fail "unbalanced $f"
done

# the pages' compounds, the section among the guide's anchors
grep -qxF '    <name>guide</name>' p.tag || fail "guide compound"
grep -qxF '    <filename>guide</filename>' p.tag || fail "page file base"
grep -qxF '    <docanchor file="guide" title="First Section">gs_one</docanchor>' p.tag || fail "section anchor"
grep -qxF '    <title>Other &amp; Page</title>' p.tag || fail "escaped title"
if command -v xmllint >/dev/null; then xmllint --noout p.tag || fail "tag file is not well-formed"; fi

mkdir other && cd other
echo '/** A variable. */ int x;' > x.h
printf 'INPUT = x.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nTAGFILES = ../p.tag=../out/html\nPROJECT_NAME = Proj\n' > Vezuzida
run
expect_eq "status with the tag file" 0 "$rc"
grep -qxF "Reading tag file \`../p.tag', location \`../out/html'..." out.txt || fail "tag file not read"
grep -i 'warning' err.txt && fail "warnings reading the tag file: $(head -n 5 err.txt)"
# the pages read back are external pages of this project's page index
grep -qF 'href="../out/html/guide.html"' out/html/pages.html || fail "guide not read back from the tag file"
# no main page here: the index is headed by the project's name
grep -q '<div class="title">Proj Documentation *</div>' out/html/index.html || fail "no \"Proj Documentation\" heading"
grep -q '<title>Proj: Main Page</title>' out/html/index.html || fail "untitled main page title"
python3 "$FIXTURES/../unit/output/html_balance.py" out/html/index.html || fail "unbalanced index"
true

# USE_MDFILE_AS_MAINPAGE is matched with the file name alone: a value
# written as a path, as INPUT names the file, names no input file and is
# warned about by the option and the value; the file name alone makes the
# main page.
cd ..
mkdir -p mdmain/docs && cd mdmain
printf '# Read Me\n\nThe readme text.\n' > docs/README.md
printf 'INPUT = docs/README.md\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nUSE_MDFILE_AS_MAINPAGE = docs/README.md\n' > Vezuzida
run
expect_eq "status with a path as main page file" 0 "$rc"
grep -qF 'Warning: USE_MDFILE_AS_MAINPAGE = docs/README.md in configuration file Vezuzida names no input file; give the file name alone (such as README.md) of a Markdown file that INPUT reads' err.txt ||
  fail "no warning about the main page file: $(cat err.txt)"
sed -i 's|^USE_MDFILE_AS_MAINPAGE = .*|USE_MDFILE_AS_MAINPAGE = README.md|' Vezuzida
run
expect_eq "status with the file name" 0 "$rc"
grep -q 'USE_MDFILE_AS_MAINPAGE' err.txt && fail "warned about a file that is read: $(cat err.txt)"
grep -qF 'The readme text.' out/html/index.html || fail "README.md is not the main page"
true
