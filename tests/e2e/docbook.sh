# The DocBook output: every file is well-formed, the book with its includes
# resolved holds each id once and names no id it lacks, names from the
# configuration, the sources and the text are escaped, pictures land beside
# the files, the HTML output is the same with DocBook on as without it, and
# sub-pages and sub-groups stay in the book with CREATE_SUBDIRS.

command -v xmllint >/dev/null || { echo "SKIP: xmllint (libxml2-utils) is not installed"; exit 77; }

# The schema of Debian's docbook5-xml.
docbook_rng=/usr/share/xml/docbook/schema/rng/5.0/docbook.rng
[ -f "$docbook_rng" ] || echo "note: docbook5-xml is not installed; the books are not validated"

# check_book DIR: well-formed files, a clean XInclude pass, ids and links.
check_book() {
  local dir="$1" f n=0
  while IFS= read -r f; do
    xmllint --noout "$f" 2>check.txt || { cat check.txt >&2; fail "$f"; }
    [ ! -s check.txt ] || { cat check.txt >&2; fail "xmllint spoke about $f"; }
    n=$((n + 1))
  done < <(find "$dir" -name '*.xml' | sort)
  [ "$n" -gt 1 ] || fail "no section files in $dir"
  # A duplicate xml:id is reported with status 0: standard error decides.
  xmllint --xinclude --noout "$dir/index.xml" 2>check.txt || { cat check.txt >&2; fail "xinclude of $dir"; }
  [ ! -s check.txt ] || { cat check.txt >&2; fail "xinclude of $dir spoke"; }
  xmllint --xinclude "$dir/index.xml" > book.xml 2>/dev/null || fail "merging $dir"
  # The book is DocBook 5 as its schema has it.
  if [ -f "$docbook_rng" ]; then
    xmllint --noout --relaxng "$docbook_rng" book.xml 2>check.txt ||
      { head -20 check.txt >&2; fail "$dir is not valid DocBook 5"; }
  fi
  python3 - book.xml <<'PY' || fail "ids and links of $dir"
import sys, xml.etree.ElementTree as ET
XML_ID = '{http://www.w3.org/XML/1998/namespace}id'
ids, ends, dup = set(), set(), set()
for el in ET.parse(sys.argv[1]).iter():
    i = el.attrib.get(XML_ID)
    if i is not None:
        if i in ids:
            dup.add(i)
        ids.add(i)
    if 'linkend' in el.attrib:
        ends.add(el.attrib['linkend'])
missing = sorted(e for e in ends if e not in ids)
if dup or missing:
    print("duplicate:", sorted(dup)[:10], "unresolved:", missing[:10])
    sys.exit(1)
PY
}

# prepare: what a case puts in place before each run.
prepare() { :; }

# run_both CONFIG: the run as configured and again with simple structs
# inlined; each book is checked and the HTML must match the HTML-only run.
run_both() {
  local cfg="$1" extra
  for extra in "" "INLINE_SIMPLE_STRUCTS = YES"; do
    { cat "$cfg"; printf '%s\n' "$extra"; } > html-only.cfg
    rm -rf out html-only
    prepare
    run html-only.cfg
    expect_eq "HTML-only run of $cfg ($extra)" 0 "$rc"
    mv out html-only
    { cat html-only.cfg; printf 'GENERATE_DOCBOOK = YES\n'; } > with-docbook
    prepare
    run with-docbook
    expect_eq "run with DocBook ($extra)" 0 "$rc"
    grep -q '^Generating Docbook output\.\.\.$' out.txt || fail "the phase is not announced"
    diff -r html-only/html out/html > /dev/null || fail "the HTML output changed with DocBook on ($extra)"
    check_book out/docbook
  done
}

# (a) The fixture library.
cp -r "$FIXTURES/library" lib
(
  cd lib
  run_both Vezuzida
  grep -q '^Generating Docbook output for class ' out.txt || fail "no class announced"
  grep -q '^Generate Docbook output for dir ' out.txt || fail "no directory announced"
  head -4 out/docbook/index.xml | tail -2 | tr -d '\n' | grep_q '^    <info>    <title>Tide</title>$' || fail "book head"
  # The format's own style sheets make a web page of the whole book.
  xsl=/usr/share/xml/docbook/stylesheet/docbook-xsl-ns/html/docbook.xsl
  if [ -f "$xsl" ] && command -v xsltproc >/dev/null; then
    xsltproc --xinclude --nonet -o book.html "$xsl" out/docbook/index.xml 2>xslt.txt || { cat xslt.txt >&2; fail "xsltproc"; }
    grep -q 'geo::Polygon class Reference' book.html || fail "the rendered book lacks a class"
    grep -q 'href="#classgeo_1_1Polygon"' book.html || fail "the rendered book lacks its links"
  else
    echo "note: docbook-xsl-ns or xsltproc is not installed; the book is not rendered"
  fi
)

# (b) Every compound kind, a grouped page and member, names to escape.
mkdir -p "kinds/src/R&D" kinds/src/a kinds/src/b kinds/docbook-in
cd kinds
cat > Vezuzida <<'CFG'
PROJECT_NAME     = A&B
INPUT            = src
RECURSIVE        = YES
EXAMPLE_PATH     = src
DOTFILE_DIRS     = src/a src/b
OUTPUT_DIRECTORY = out
GENERATE_LATEX   = NO
HTML_TIMESTAMP   = NO
EXTRACT_ALL      = YES
CFG
# The image is found through IMAGE_PATH inside the DocBook output itself.
prepare() { mkdir -p out/docbook && printf 'EPS whole' > out/docbook/flow.eps; }
printf 'IMAGE_PATH = out/docbook\n' >> Vezuzida
printf 'digraph { a -> b }\n' > src/a/graph.dot
printf 'digraph { c -> d }\n' > src/b/graph.dot
cat > "src/R&D/kinds.h" <<'H'
/** \file kinds.h Kinds & more. */
/** \defgroup top Top & group
 *  The top. */
/** \defgroup sub Sub group
 *  \ingroup top */
/** A namespace. */
namespace ns {
/** A class <T>.
 *  \ingroup sub */
template <class T> class Box
{
  public:
    /** Grouped member.
     *  \ingroup top */
    void put(T t);
    /** Attribute & doc. */
    int count;
    /** Values. */
    enum Kind { One = 1, /**< one */ Two };
    /** \name A member group
     *  Its members are in no other list.
     *  @{ */
    /** First of the group. */ void first();
    /** Second of the group. */ int second;
    /** @} */
};
/** A function in a namespace. */ int free(int a, char *b);
namespace { /** Hidden helper. */ int anon; }
/** A general template. */ template <class C> struct Arr {};
/** Arrays of it. */ template <class C, int N> struct Arr<C[N]> { /** Size. */ int n; };
}
/** A simple struct. */ struct Plain { /** x */ int x; };
// Nothing documented and nothing inside: still no empty section.
namespace bare {}
enum Bare {};
/** A field's brief in the list. */ struct Fields { int plain; /** The brief. */ int briefed; };
/** A define. */
#define LIMIT(a) ((a) < 3 ? 1 : 2)
/** Undocumented define follows. */
#define BARE 1
H
cat > src/pages.h <<'D'
/** \mainpage Main & page
 *  See \ref child and \ref grouped, \link ns::Box::first the first\endlink and \link nowhere unresolved\endlink.
 *  \subpage child
 */
/** \page child Child page
 *  \section cs Child section
 *  Every kind: <b>bold</b> <em>em</em> <tt>tt</tt> <sub>s</sub> <sup>p</sup> <small>sm</small>
 *  &copy; &Auml; &alpha; &sum; \\ \@ \& \$ \# \< \> \% \"
 *  <a href='http://x/?a=1&b=2&q="x"'>link</a> http://y.org/?a&b mail@z.org
 *  \anchor anc Anchored. \ref anc "to anchor" \ref ns::Box "the box".
 *  <pre>  keep   & spaces </pre>
 *  <ul><li>one</li></ul> <ol><li>two</li></ol>
 *  - auto
 *  - list
 *
 *  <dl><dt>t</dt><dd>d</dd></dl>
 *  <table><caption>cap</caption><tr><th>h</th></tr><tr><td>c</td></tr></table>
 *  <h3>Head</h3> <hr> line<br>break <blockquote>quoted</blockquote>
 *  \code
 *  int a = 1;	// tab
 *  \endcode
 *  \verbatim <verbatim & text> \endverbatim
 *  \dot
 *  digraph { x -> y }
 *  \enddot
 *  \msc
 *  a,b;
 *  a->b;
 *  \endmsc
 *  \f$ a < b \f$
 *  \image latex flow.eps "Flow & caption" width=5cm
 *  \image html flow.eps "Not here"
 *  \dotfile a/graph.dot "First"
 *  \dotfile b/graph.dot "Second"
 *  \note A note. \note Another.
 *  \par Custom
 *  Custom text.
 *  \param a first
 *  \retval 0 none
 *  \exception E bad
 *  \tparam T type
 *  \return nothing
 *  \todo finish
 *  \secreflist \refitem cs \endsecreflist
 *  \include ex.cpp
 */
/** \page grouped Grouped page
 *  \ingroup top
 *  In a group.
 */
/** \example ex.cpp
 *  An example.
 */
D
printf 'int main() { return 0; }\n' > src/ex.cpp
run_both Vezuzida
d=out/docbook
grep -q '<title>A&amp;B</title>' $d/index.xml || fail "the project name is not escaped"
grep -q 'R&amp;D' $d/dir_*.xml || fail "the directory is not escaped"
[ "$(grep -c 'href="group__top_grouped.xml"' $d/*.xml | awk -F: '{s+=$2} END {print s}')" = 1 ] \
  || fail "the grouped page is not included exactly once"
grep -q 'xlink:href="http://x/?a=1&amp;b=2&amp;q=&quot;x&quot;"' $d/child.xml || fail "the hyperlink is not escaped"
[ "$(cat $d/flow.eps)" = "EPS whole" ] || fail "the image inside the output was harmed"
grep -q 'fileref="flow.eps"' $d/child.xml || fail "no LaTeX image"
grep -q 'fileref="dot_graph.png"' $d/child.xml && grep -q 'fileref="dot_graph_2.png"' $d/child.xml \
  || fail "two dot files share one picture"
# An inline formula stays in its line, with the picture the HTML pages have.
form=$(grep -o '<inlineequation><inlinemediaobject><imageobject><imagedata fileref="form_[0-9]*\.png"/>' $d/child.xml |
  grep -o 'form_[0-9]*\.png') || fail "no inline formula: $(grep -o '<[a-z]*equation>.\{0,120\}' $d/child.xml)"
cmp -s "out/html/$form" "$d/$form" || fail "the formula's picture is not the one of the HTML pages"
grep -q '<phrase>$ a &lt; b $</phrase>' $d/child.xml || fail "the formula's text"
# The inline graphs leave their pictures, not the texts they were drawn from.
grep -q 'fileref="inline_mscgraph_1.png"' $d/child.xml || fail "no inline chart"
pngcheck -q $d/inline_mscgraph_1.png >/dev/null || fail "the inline chart is no sound PNG"
ls $d/inline_dotgraph_* $d/inline_mscgraph_* | grep -v '\.png$' && fail "graph texts left behind"
[ "$(grep -o '<xi:include href="mainpage.xml"' $d/index.xml | wc -l)" = 1 ] || fail "main page"

# (c) Sub-pages, sub-groups and grouped pages, with and without bucket
# folders: every include loads and every link finds its id; a \line after a
# \skip shows its line.
mkdir ../nested && cd ../nested
xsl=/usr/share/xml/docbook/stylesheet/docbook-xsl-ns/html/docbook.xsl
cat > a.h <<'D'
/** \file
 *  A file.
 *  \dontinclude walk.cpp
 *  \skip main
 *  \line return
 */
/** \defgroup top Top group
 *  The top group.
 */
/** \defgroup sub Sub group
 *  \ingroup top
 *  See \ref child_page and \ref child_sec.
 */
/** \ingroup sub
 *  A function of the sub group. */
void f();
/** \page parent_page Parent page
 *  The parent. \subpage child_page
 */
/** \page child_page Child page
 *  The child.
 *  \section child_sec A section
 *  Back to \ref parent_page, \ref top and \ref f().
 */
/** \page grouped_page Grouped page
 *  \ingroup sub
 *  In a group, see \ref sub.
 */
D
printf '#include <cstdio>\n\nint main() {\n  std::puts("hi");\n  return 0;\n}\n' > walk.cpp
for subdirs in NO YES; do
  rm -rf out
  printf 'INPUT = a.h\nEXAMPLE_PATH = .\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_DOCBOOK = YES\nCREATE_SUBDIRS = %s\n' \
    "$subdirs" > Vezuzida
  run Vezuzida
  expect_eq "run with CREATE_SUBDIRS = $subdirs" 0 "$rc"
  check_book out/docbook
  for title in 'Child page' 'Sub group' 'Grouped page'; do
    grep -q "<title>$title</title>" book.xml || fail "$title is not in the book (CREATE_SUBDIRS = $subdirs)"
  done
  grep -rq "<emphasis>return</emphasis>&#32;0;" out/docbook || fail "the line after the skip is not shown ($subdirs)"
  if [ -f "$xsl" ] && command -v xsltproc >/dev/null; then
    xsltproc --xinclude --nonet -o book.html "$xsl" out/docbook/index.xml 2>xslt.txt || { cat xslt.txt >&2; fail "xsltproc"; }
    ! grep -q 'no ID for constraint linkend\|could not load' xslt.txt || { cat xslt.txt >&2; fail "unresolved ($subdirs)"; }
  fi
done

# (d) A command written bare where the text is parsed as it stands (an
# example's name) is a warning in the usual form, not an internal failure.
mkdir ../bare && cd ../bare
printf '/// \\example \\xrefitem\nint x;\n' > a.h
printf 'INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_DOCBOOK = YES\n' > Vezuzida
run Vezuzida
expect_eq "bare command status" 0 "$rc"
grep_q ASSERT err.txt out.txt && fail "internal failure: $(grep ASSERT err.txt out.txt)"
grep -q "^$PWD/a.h:[0-9]*: Warning: expected whitespace after xrefitem command" err.txt || fail "bare command: $(cat err.txt)"
true

# (e) Items without text (a bare \deprecated or \todo, an empty list item,
# <li></li>, <dd></dd>, a \note at the end) and lists and tables without
# entries (<dl></dl>, a term without its description, a table without
# rows, a row without cells): each list, item, table and row of the book
# still holds what the schema asks; a table's caption stays as text.
mkdir ../empty_items && cd ../empty_items
cat > a.h <<'D'
/** @file a.h */
/** @deprecated */
int dep;
/** A todo. @todo */
int todo;
/** A note. @note */
int note;
/** Lists: <ul><li></li></ul> <dl><dt>t</dt><dd></dd></dl>
 *  -
 *  - b
 */
int lists;
/** Empty: <dl></dl> <dl><dt>last term</dt></dl> <table></table>
 *  <table><caption>Caption kept</caption><tr></tr></table>
 *  <table><tr><td>cell</td></tr><tr></tr></table>
 */
int empty;
D
printf 'INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_DOCBOOK = YES\n' > Vezuzida
run Vezuzida
expect_eq "empty items status" 0 "$rc"
check_book out/docbook
grep -q '<listitem/>\|<listitem></listitem>' book.xml && fail "an empty list item: $(grep -c '<listitem/>' book.xml)"
grep -q 'Caption kept' book.xml || fail "the caption of a table without rows is lost"

# A brief over two lines (a formula) leaves a line marker for the
# documentation parser's line count: the declaration lists, which write
# briefs as they stand, leave it out; so does AutoGen's output. Both show a
# formula as its text, not as the label it is filed under.
mkdir ../marked && cd ../marked
cat > a.h <<'D'
/** \file */
/** \brief Limit \f$ a +
 * b \f$ here. */
#define LIMIT 3
/** Holder. */
struct H {
  /** \brief Width \f$ a +
   * b \f$ here. */
  int w;
};
/** \brief Run \f$ r_1 \f$ once. */
void run();
D
printf 'INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_DOCBOOK = YES\nGENERATE_AUTOGEN_DEF = YES\n' > Vezuzida
run Vezuzida
expect_eq "marked briefs status" 0 "$rc"
grep -rq '_fakenl' out/docbook && fail "line markers written: $(grep -rn _fakenl out/docbook | head -n 3)"
grep -q 'Limit .* here\.' out/docbook/a_8h.xml || fail "the brief of the define is lost"
grep -rq 'form#' out/docbook out/def && fail "formula labels written: $(grep -rn 'form#' out/docbook out/def | head -n 3)"
for f in out/docbook/a_8h.xml out/docbook/structH.xml out/def/lumenta.def; do
  grep -q '\$ a + b \$ here\.' "$f" || fail "a formula's text is lost in $f"
done
grep -q 'Run \$ r_1 \$ once\.' out/docbook/a_8h.xml || fail "the formula of a function's brief is lost"
true
