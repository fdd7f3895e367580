# The server-side search (search.php on its word index) and the external
# search data (searchdata.xml) find classes and structs by name, and pages
# and classes by the words of their texts and titles.
skip() { echo "SKIP: $*"; exit 77; }
command -v php >/dev/null 2>&1 || skip "php is not installed"
cp "$FIXTURES/search/shapes.h" .
base='INPUT = shapes.h\nGENERATE_LATEX = NO\nSEARCHENGINE = YES\nSERVER_BASED_SEARCH = YES\n'
printf "${base}OUTPUT_DIRECTORY = srv\n" > Vezuzida
run
expect_eq "status" 0 "$rc"
printf "${base}OUTPUT_DIRECTORY = ext\nEXTERNAL_SEARCH = YES\n" > Vezuzida
run
expect_eq "status with external search" 0 "$rc"

# query: the result links (url and title) search.php shows for the words
query() {
  (cd srv/html && php -d display_errors=stderr -r '$_GET["query"] = $argv[1]; include "search.php";' -- "$1") |
    sed -n 's/.*class="el" href="\([^"]*\)">\([^<]*\)<.*/\1 \2/p'
}
# doc URL: the searchdata.xml document of URL, one field a line
doc() { awk -v u="<field name=\"url\">$1</field>" '/<doc>/{d=""} {d=d $0 "\n"} /<\/doc>/ && index(d,u){printf "%s",d}' ext/searchdata.xml; }

# query | page the results must show | words the external document must hold
while IFS='|' read -r q page words; do
  query "$q" | grep_q -xF "$page" || fail "search.php: '$q' does not find $page: $(query "$q")"
  url=${page%% *}
  d=$(doc "$url")
  [ -n "$d" ] || fail "searchdata.xml: no document $url"
  for w in $words; do
    grep -q "<field name=\"\(keywords\|text\)\">.*\b$w\b" <<< "$d" || fail "searchdata.xml: $url lacks '$w': $d"
  done
done <<'CASES'
square|classgeo_1_1Square.html class geo::Square|Square
point|structgeo_1_1Point.html struct geo::Point|Point coordinates
tessellation|classgeo_1_1Square.html class geo::Square|tessellation clockwise
millimetres|layout.html Page Layout conventions|millimetres
conventions|layout.html Page Layout conventions|Layout conventions
polygonal|index.html Page Shapes library|polygonal Welcome
CASES
doc classgeo_1_1Square.html | grep_q -x '    <field name="type">class</field>' || fail "Square is not a class document"
doc structgeo_1_1Point.html | grep_q -x '    <field name="type">struct</field>' || fail "Point is not a struct document"
true
