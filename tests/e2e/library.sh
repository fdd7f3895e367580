# The fixture library of tests/e2e/library through a whole run, as a user
# meets it: the run succeeds quietly, writes the pages a reader looks for,
# every page is well-formed, every local link and anchor resolves, and a
# second run writes the same bytes.


cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" .
run
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "unexpected messages: $(head -n 5 err.txt)"
html=out/html
# the progress a user watches: one line per file read and per page written
for line in "Parsing file $PWD/src/geo/vec.h..." "Reading $PWD/src/guide.md..." \
            "Generating docs for compound geo::Circle..." "Generating docs for nested compound store::Table::Cursor..." \
            "Generating docs for namespace util::text" "Generating code for file src/util/text.h..."; do
  grep -qxF "$line" out.txt || fail "no progress line: $line"
done

# the pages a reader looks for
classes=(classgeo_1_1Vec classgeo_1_1Shape structgeo_1_1Shape_1_1Bounds classgeo_1_1Circle
         classgeo_1_1Polygon classstore_1_1Container classstore_1_1Table
         classstore_1_1Table_1_1Cursor structstore_1_1Record classutil_1_1Logger)
files=(vec_8h shape_8h circle_8h polygon_8h geo_8cpp macros_8h text_8h text_8cpp log_8h log_8cpp
       table_8h record_8h records_8cpp)
must=(annotated.html classes.html hierarchy.html modules.html namespaces.html pages.html
      group__geometry.html group__utilities.html group__storage.html
      namespacegeo.html namespacestore.html namespaceutil.html namespaceutil_1_1text.html
      navtree.js navtreeindex0.js navtree.css resize.js search/search.js search/search.css
      search/nomatches.html index.html files.html functions.html globals.html namespacemembers.html
      guide.html design.html todo.html deprecated.html)
for c in "${classes[@]}"; do must+=("$c.html" "$c-members.html"); done
for f in "${files[@]}"; do must+=("${f}.html" "${f}_source.html"); done
for p in "${must[@]}"; do [ -s "$html/$p" ] || fail "no $p"; done
# every class can be searched for, and its result leads to its page
for c in "${classes[@]}"; do
  grep -qF "'../$c.html'" "$html"/search/classes_*.js || fail "$c is not in the class search data"
done

# what the pages say
grep -q '<title>Tide: geo::Vec&lt; T, N &gt; Class Template Reference</title>' "$html/classgeo_1_1Vec.html" ||
  fail "template class title: $(grep -o '<title>.*</title>' "$html/classgeo_1_1Vec.html")"
grep -q '>operator&lt;</a>' "$html/classgeo_1_1Vec.html" || fail "operator< not escaped"
grep -q '<td class="desc">A circle given by centre &amp; radius </td>' "$html/annotated.html" || fail "& in a brief"
grep -q '<td class="desc">A vector of <em>N</em> coordinates' "$html/annotated.html" || fail "markup in a listed brief"
# relations drawn as the built-in class diagram, each box a map area
grep -q '<area href="classgeo_1_1Shape.html" title="An abstract plane figure\. *" alt="geo::Shape" shape="rect"' \
  "$html/classgeo_1_1Circle.html" || fail "base class area: $(grep '<area' "$html/classgeo_1_1Circle.html")"
for c in classgeo_1_1Circle classgeo_1_1Polygon classgeo_1_1Shape classstore_1_1Container classstore_1_1Table; do
  grep -qF "<img src=\"$c.png\" usemap=" "$html/$c.html" || fail "no class diagram on $c.html"
  if command -v pngcheck >/dev/null 2>&1; then pngcheck -q "$html/$c.png" >/dev/null || fail "$c.png: $(pngcheck "$html/$c.png")"; fi
done
grep -qF '<div class="line"><span class="keywordflow">if</span> (a &lt; b &amp;&amp; !(b &lt; a)) { use(a); }</div>' \
  "$html/classgeo_1_1Vec.html" || fail "code block: $(grep -F 'use(a)' "$html/classgeo_1_1Vec.html")"
grep -q '<th>corners</th>' "$html/classgeo_1_1Polygon.html" || fail "HTML table in a comment"
grep -q 'href="classgeo_1_1Shape.html#[0-9a-f]*" title="The area, never negative\. *">area()</a>' "$html/classgeo_1_1Shape.html" ||
  fail "automatic link to a member"
grep -q 'href="namespacegeo.html#[0-9a-f]*">SK_Circle</a>' "$html/classgeo_1_1Circle.html" ||
  fail "#-link to an enum value"
grep -q '<area href="classstore_1_1Table.html" [^>]*alt="store::Table&lt; K, Less &gt;"' \
  "$html/classstore_1_1Container.html" || fail "derived template class: $(grep '<area' "$html/classstore_1_1Container.html")"
grep -q 'href="classstore_1_1Table_1_1Cursor.html"' "$html/classstore_1_1Table.html" || fail "nested class"
grep -q '<title>Tide: store::Table&lt; K, Less &gt;::Cursor Class Reference</title>' \
  "$html/classstore_1_1Table_1_1Cursor.html" || fail "nested class of a template"
grep -q 'template&lt;typename K, typename Less = std::less&lt;K&gt;&gt;' "$html/classstore_1_1Table.html" ||
  fail "default template argument"
grep -q '>operator&lt;&lt;</a>' "$html/classutil_1_1Logger.html" || fail "operator<< not escaped"
grep -q '<dl class="section warning"><dt>Warning</dt><dd>Ignores the threshold for Error &amp; above\.' \
  "$html/classutil_1_1Logger.html" || fail "warning section"
grep -q 'TIDE_MIN' "$html/macros_8h.html" || fail "macro"
grep -q 'Debug' "$html/classutil_1_1Logger.html" || fail "enum values"
grep -q 'href="classutil_1_1Logger.html"' "$html/group__utilities.html" || fail "group lists its class"
grep -q 'href="namespaceutil_1_1text.html"' "$html/namespaceutil.html" || fail "nested namespace"
grep -q 'Getting started' "$html/index.html" || fail "main page section"
grep -q 'href="group__geometry.html"' "$html/index.html" || fail "main page \\ref to a group"
grep -q '<title>Tide: Design notes: values &amp; costs</title>' "$html/design.html" || fail "& in a page title"
grep -q 'id="design_cost"' "$html/design.html" || fail "subsection anchor"
grep -q 'href="\([a-z]*\.html\)\?#design_cost">the table above</a>' "$html/design.html" || fail "\\ref with a text"
grep -q '&lt;level&gt;: &lt;text&gt; &amp; more' "$html/design.html" || fail "verbatim block"
grep -q 'href="classstore_1_1Table.html#[0-9a-f]*">store::Table::put()</a>' "$html/design.html" ||
  fail "link in a page's table"
grep -q 'id="guide_storing"' "$html/guide.html" || fail "Markdown section anchor"
grep -q 'Reject self-intersecting' "$html/todo.html" || fail "todo item"
# a row whose member is documented on another page links there for its details
grep -q 'href="classgeo_1_1Shape.html#[0-9a-f]*">More\.\.\.</a>' "$html/classgeo_1_1Circle.html" ||
  fail "More... of an inherited member"
grep -q 'href="namespaceutil_1_1text.html#[0-9a-f]*">More\.\.\.</a>' "$html/text_8h.html" ||
  fail "More... of a namespace member on a file page"

# the listing of geo.cpp: the include leads to the header's page; the line
# that defines the free operator< and its name both lead to that function,
# not to the friend declaration or to Vec's member of the same name
src="$html/geo_8cpp_source.html"
grep -qF '<span class="preprocessor">#include &quot;<a class="code" href="circle_8h.html">geo/circle.h</a>&quot;</span>' "$src" ||
  fail "include link: $(grep -F 'circle.h' "$src")"
op=$(grep -o 'href="namespacegeo.html#[0-9a-f]*">operator&lt;</a>' "$html/namespacegeo.html" | head -n 1 | sed 's/.*#\([0-9a-f]*\)".*/\1/')
[ -n "$op" ] || fail "no anchor of geo::operator<"
grep -qF "<a name=\"l00031\"></a><span class=\"lineno\"><a class=\"code\" href=\"namespacegeo.html#$op\">   31</a></span>" "$src" ||
  fail "line-number link: $(grep -F 'name="l00031"' "$src")"
grep -qF "<span class=\"keywordtype\">bool</span> <a class=\"code\" href=\"namespacegeo.html#$op\">operator&lt;</a>(" "$src" ||
  fail "symbol link: $(grep -F 'name="l00031"' "$src")"

# every page well-formed, every local link resolved
python3 "$FIXTURES/check_site.py" "$html" > faults.txt || fail "faults in the pages:
$(head -n 30 faults.txt)"

# a second run writes the same bytes
mkdir again && cp -r src Vezuzida again/
(cd again && run && exit "$rc") || fail "second run: status $?"
[ -s again/err.txt ] && fail "second run: $(head -n 5 again/err.txt)"
diff -r out again/out > diff.txt || fail "two runs differ: $(head -n 20 diff.txt)"
true
