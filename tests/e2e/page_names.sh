# Definitions whose pages would take the name of an index page, and user
# tabs that name their target with "@ref".
mkdir -p src
cat > src/a.h <<'SRC'
/** @file a.h The header. */
/** The s namespace. */
namespace s { /** A function. */ void f(); }
/** The t namespace. */
namespace t { /** A nested es. */ class es {}; }
/** A class es. */
class es {};
/** A class ordinary. */
class ordinary {};
/** @page extra Extra page
 * Some text.
 */
SRC
printf '## @package m\n# Module m.\n' > src/m.py
config() { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nGENERATE_TAGFILE = out/all.tag\n%s\n' "$@" > Vezuzida; }

config ""
run Vezuzida
expect_eq "status" 0 "$rc"
h=out/html
# the index pages keep their names, the definitions get pages of their own
grep -q '<div class="title">Namespace List</div>' $h/namespaces.html || fail "namespaces.html is not the namespace list"
grep -q '<div class="title">Class Index</div>' $h/classes.html || fail "classes.html is not the class index"
grep -q 'Namespace Reference' $h/namespaces_.html || fail "namespace s has no page"
grep -q 'Class Reference' $h/classes_.html || fail "class es has no page"
# ordinary names as they were
for f in classordinary classt_1_1es namespacet; do [ -f $h/$f.html ] || fail "$f.html missing"; done
# every link and the tag file name the same page
grep -q 'href="namespaces_.html"' $h/namespaces.html || fail "the namespace list does not link namespaces_.html"
grep -q 'href="classes_.html"' $h/annotated.html || fail "the class list does not link classes_.html"
grep -q '<filename>namespaces_.html</filename>' out/all.tag || fail "tag file: $(grep -B2 -A2 '<name>s</name>' out/all.tag)"
grep -q '<filename>classes_.html</filename>' out/all.tag || fail "tag file: $(grep -A2 '<name>es</name>' out/all.tag)"
python3 "$FIXTURES/check_site.py" $h > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# A Python module s is a namespace too.
rm -rf out
printf '## @package s\n# Module s.\n' > src/m.py
run Vezuzida
expect_eq "python status" 0 "$rc"
grep -q 'Package Reference\|Namespace Reference' $h/namespaces_.html || fail "module s has no page"
grep -q '<div class="title">' $h/namespaces.html || fail "no namespace list"
grep -q 'Reference' $h/namespaces.html && fail "module s took the namespace list's page"

# User tabs: "@ref extra" links the page, an unknown target is reported once
cat > layout.xml <<'XML'
<lumentalayout version="1.0">
  <navindex>
    <tab type="mainpage" visible="yes" title=""/>
    <tab type="pages" visible="yes" title="" intro=""/>
    <tab type="user" url="@ref extra" title="ExtraLink"/>
    <tab type="user" url="@ref nothere" title="Missing"/>
  </navindex>
</lumentalayout>
XML
config "LAYOUT_FILE = layout.xml"
rm -rf out
run Vezuzida
expect_eq "layout status" 0 "$rc"
grep -q 'href="extra.html"><span>ExtraLink' $h/index.html || fail "tab link: $(grep -o 'href="[^"]*"><span>ExtraLink' $h/index.html)"
grep -q 'href="extra.html"><span>ExtraLink' $h/classes_.html || fail "tab link on the class page"
expect_eq "messages" "explicit link request to 'nothere' in layout file 'layout.xml' could not be resolved" \
  "$(grep 'explicit link request' out.txt)"
