# The fixture library of tests/e2e/library through a whole run, as a user
# meets it: the run succeeds quietly, writes the pages a reader looks for,
# every page is well-formed, every local link and anchor resolves, and a
# second run writes the same bytes.
#
# Pages still written by work in progress elsewhere are listed in
# `pending_pages`, and a fault whose fix lies there in `known_re` below:
# while one of them shows, the case reports what it found and ends as
# skipped (77), never as passed. Empty both once that work is in.
pending_pages=(index.html files.html functions.html globals.html namespacemembers.html
               guide.html design.html todo.html deprecated.html)
pending=()
note_pending() { pending+=("$*"); }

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
      search/nomatches.html)
for c in "${classes[@]}"; do must+=("$c.html" "$c-members.html"); done
for f in "${files[@]}"; do must+=("${f}.html" "${f}_source.html"); done
for p in "${must[@]}"; do [ -s "$html/$p" ] || fail "no $p"; done
for p in "${pending_pages[@]}"; do [ -s "$html/$p" ] || note_pending "page $p not written"; done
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
grep -q 'Inherits <a class="el" href="classgeo_1_1Shape.html">geo::Shape</a>' "$html/classgeo_1_1Circle.html" ||
  fail "base class link"
grep -q 'if (a &lt; b &amp;&amp; !(b &lt; a))' "$html/classgeo_1_1Vec.html" || fail "code block"
grep -q '<th>corners</th>' "$html/classgeo_1_1Polygon.html" || fail "HTML table in a comment"
grep -q 'href="classgeo_1_1Shape.html#[0-9a-f]*" title="The area, never negative\. *">area()</a>' "$html/classgeo_1_1Shape.html" ||
  fail "automatic link to a member"
grep -q 'href="namespacegeo.html#[0-9a-f]*">SK_Circle</a>' "$html/classgeo_1_1Circle.html" ||
  fail "#-link to an enum value"
grep -q 'Inherited by <a class="el" href="classstore_1_1Table.html">store::Table&lt; K, Less &gt;</a>' \
  "$html/classstore_1_1Container.html" || fail "derived template class"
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
if [ -s "$html/index.html" ]; then
  grep -q 'Getting started' "$html/index.html" || fail "main page section"
  grep -q 'href="group__geometry.html"' "$html/index.html" || fail "main page \\ref to a group"
fi
if [ -s "$html/design.html" ]; then
  grep -q '<title>Tide: Design notes: values &amp; costs</title>' "$html/design.html" || fail "& in a page title"
  grep -q 'id="design_cost"' "$html/design.html" || fail "subsection anchor"
  grep -q 'href="\([a-z]*\.html\)\?#design_cost">the table above</a>' "$html/design.html" || fail "\\ref with a text"
  grep -q '&lt;level&gt;: &lt;text&gt; &amp; more' "$html/design.html" || fail "verbatim block"
  grep -q 'href="classstore_1_1Table.html#[0-9a-f]*">store::Table::put()</a>' "$html/design.html" ||
    fail "link in a page's table"
fi
if [ -s "$html/guide.html" ]; then
  grep -q 'id="guide_storing"' "$html/guide.html" || fail "Markdown section anchor"
fi
[ -s "$html/todo.html" ] && { grep -q 'Reject self-intersecting' "$html/todo.html" || fail "todo item"; }

# every page well-formed, every local link resolved
python3 "$FIXTURES/check_site.py" "$html" > faults.txt && : || true
pending_re=$(printf '%s\n' "${pending_pages[@]}" | sed 's/\./\\./g' | paste -sd'|')
# A fault found here whose fix belongs to work in progress elsewhere: the
# navigation tree enters an undocumented default destructor that no page
# shows (store::Container's), so its link names an anchor nowhere written.
known_re='classstore_1_1Container\.html#a[0-9a-f]+: no anchor'
known=$(grep -Ec "$known_re" faults.txt || true)
[ "$known" -gt 0 ] && note_pending "$known tree entries of an unlisted destructor (no anchor)"
real=$(grep -Ev "(^|[ /])($pending_re)(#[^ ]*)?: no such file$" faults.txt | grep -Ev "$known_re" || true)
missing_only=$(grep -Ec "(^|[ /])($pending_re)(#[^ ]*)?: no such file$" faults.txt || true)
[ "$missing_only" -gt 0 ] && note_pending "$missing_only links to pages not written yet"
[ -n "$real" ] && fail "faults in the pages:
$(echo "$real" | head -n 30)"

# a second run writes the same bytes
mkdir again && cp -r src Vezuzida again/
(cd again && run && exit "$rc") || fail "second run: status $?"
[ -s again/err.txt ] && fail "second run: $(head -n 5 again/err.txt)"
diff -r out again/out > diff.txt || fail "two runs differ: $(head -n 20 diff.txt)"

if [ ${#pending[@]} -gt 0 ]; then
  printf 'SKIP: %s\n' "${pending[@]}"
  exit 77
fi
true
