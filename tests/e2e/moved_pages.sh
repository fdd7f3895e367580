# A page named like a page written under a fixed name ("index", "files") is
# moved to the name with "_" after it, which the user's own pages may have:
# every page keeps a file of its own in HTML, LaTeX and XML, and the links
# to each page and to its sections name that file.
mkdir -p src
cat > src/pages.h <<'SRC'
/** \page index Page index
 * pagetexta
 * \section seca Section A
 * See \ref secb, \ref index_ and \ref files.
 */
/** \page index_ Page index_
 * pagetextb
 * \section secb Section B
 * See \ref seca and \ref index.
 */
/** \page index__ Page index__
 * pagetextc
 */
/** \page files Page files
 * pagetextd
 */
/** \page files_ Page files_
 * pagetexte
 */
SRC
cat > Vezuzida <<'CFG'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_XML = YES
GENERATE_LATEX = YES
HTML_TIMESTAMP = NO
CFG
run Vezuzida
expect_eq "status" 0 "$rc"
[ ! -s err.txt ] || fail "messages: $(head -5 err.txt)"

# each text in one file of each format, and a file of its own for each
texts="pagetexta pagetextb pagetextc pagetextd pagetexte"
holding() { grep -l "$1" out/$2/*.* | grep -v -e refman.tex -e '/index.xml$' || true; }
for dir in html latex xml; do
  for text in $texts; do
    expect_eq "$dir files holding $text" 1 "$(holding $text $dir | wc -l)"
  done
  expect_eq "$dir files of the five pages" 5 "$(for text in $texts; do holding $text $dir; done | sort -u | wc -l)"
done
# the moved pages take the first names no other page has
grep -q pagetextb out/html/index_.html || fail "the page index_ lost its name"
grep -q pagetextc out/html/index__.html || fail "the page index__ lost its name"
grep -q pagetexta out/html/index___.html || fail "the page index is not in index___.html: $(ls out/html)"
grep -q pagetexte out/html/files_.html || fail "the page files_ lost its name"
grep -q pagetextd out/html/files__.html || fail "the page files is not in files__.html: $(ls out/html)"
grep -q 'href="index___.html">Page index</a>' out/html/index_.html || fail "the link to the page index"
grep -q 'href="index___.html#seca">Section A</a>' out/html/index_.html || fail "the link to section A"
grep -q 'href="index_.html#secb">Section B</a>' out/html/index___.html || fail "the link to section B"
grep -q 'href="files__.html">Page files</a>' out/html/index___.html || fail "the link to the page files"
for f in index_ index__ index___ files_ files__; do
  expect_eq "inputs of $f.tex" 1 "$(grep -c "^\\\\input{$f}\$" out/latex/refman.tex)"
  [ -s out/xml/$f.xml ] || fail "no $f.xml"
done
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
