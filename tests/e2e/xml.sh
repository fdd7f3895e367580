# The XML output: every file it writes is valid against its own schemas,
# every reference names an id that some file defines, the merge script
# joins the compound files in index order, and the HTML output is the same
# with XML on as without it.

command -v xmllint >/dev/null || { echo "SKIP: xmllint (libxml2-utils) is not installed"; exit 77; }
command -v xsltproc >/dev/null || { echo "SKIP: xsltproc is not installed"; exit 77; }

# check_xml DIR: schema checks, resolved refids, the merge script's result.
check_xml() {
  local dir="$1" f
  [ "$(wc -c < "$dir/combine.xslt")" -eq 645 ] || fail "$dir/combine.xslt is not 645 bytes"
  xmllint --noout --schema "$dir/index.xsd" "$dir/index.xml" 2>check.txt || { cat check.txt >&2; fail "$dir/index.xml"; }
  local n=0
  while IFS= read -r f; do
    xmllint --noout --schema "$dir/compound.xsd" "$f" 2>check.txt || { cat check.txt >&2; fail "$f"; }
    n=$((n + 1))
  done < <(find "$dir" -name '*.xml' ! -name index.xml | sort)
  [ "$n" -gt 0 ] || fail "no compound files in $dir"
  python3 - "$dir" <<'PY' || fail "references in $dir"
import os, re, sys, xml.etree.ElementTree as ET
d = sys.argv[1]
ids, refs = set(), set()
for root, _, files in os.walk(d):
    for f in files:
        if not f.endswith('.xml'):
            continue
        for el in ET.parse(os.path.join(root, f)).iter():
            if 'id' in el.attrib:
                ids.add(el.attrib['id'])
            if 'refid' in el.attrib and 'external' not in el.attrib:
                refs.add(el.attrib['refid'])
# Members are defined inside the files of their compounds.
index = ET.parse(os.path.join(d, 'index.xml')).getroot()
for c in index:
    ids.add(c.attrib['refid'])
missing = sorted(r for r in refs if r not in ids)
if missing:
    print("unresolved:", missing[:10])
    sys.exit(1)
PY
  (cd "$dir" && xsltproc combine.xslt index.xml > ../all.xml) || fail "xsltproc in $dir"
  python3 - "$dir" <<'PY' || fail "merged document of $dir"
import sys, xml.etree.ElementTree as ET
d = sys.argv[1]
merged = ET.parse(d + '/../all.xml').getroot()
assert merged.tag == 'lumenta', merged.tag
got = [c.attrib['id'] for c in merged if c.tag == 'compounddef']
want = [c.attrib['refid'] for c in ET.parse(d + '/index.xml').getroot()]
assert got == want, (got[:5], want[:5])
PY
}

# (a) The fixture library with XML and listings on.
cp -r "$FIXTURES/library" lib
(
  cd lib
  run Vezuzida
  expect_eq "HTML-only run" 0 "$rc"
  mv out html-only
  { cat Vezuzida; printf 'GENERATE_XML = YES\nXML_PROGRAMLISTING = YES\n'; } > with-xml
  run with-xml
  expect_eq "run with XML" 0 "$rc"
  grep -q '^Generating XML output for class ' out.txt || fail "no class announced"
  diff -r html-only/html out/html > /dev/null || fail "the HTML output changed with XML on"
  check_xml out/xml
  head -2 out/xml/index.xml | tail -1 | grep_q '^<lumentaindex xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="index.xsd" version="' \
    || fail "index.xml root"
)

# (b) Every compound kind, every node kind, a form feed in a source.
mkdir -p kinds/src/core "kinds/src/R&D" kinds/examples
cd kinds
cat > Vezuzida <<'CFG'
PROJECT_NAME     = Kinds
INPUT            = src
RECURSIVE        = YES
EXAMPLE_PATH     = examples
IMAGE_PATH       = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX   = NO
GENERATE_XML     = YES
XML_PROGRAMLISTING = YES
INTERNAL_DOCS    = YES
EXTRACT_ALL      = YES
CFG
printf 'P' > src/pic.png
cat > src/core/shapes.h <<'H'
/** \file shapes.h Shapes & more. */
/** \defgroup top Top group
 *  The top. */
/** \defgroup sub Sub group
 *  \ingroup top */
namespace outer {
/** Nested. */
namespace inner { /** In. */ int x; }
}
namespace { /** Hidden helper. */ int anon; }
/** A class. \ingroup sub
 *
 * \section s1 One
 * \subsection s2 Two
 * \subsubsection s3 Three
 * \paragraph s4 Four
 *
 * Words: <b>bold</b> <em>em</em> <tt>code</tt> <sub>s</sub> <sup>p</sup>
 * <center>c</center> <small>s</small> &copy; &Auml; &alpha; &sum; \\ \@ \& \$ \# \< \> \% \"
 * <a href="http://x/?a&b">link</a> http://y.org/ mail@z.org
 * \anchor anc Anchored. \ref anc "to anchor" \ref outer::inner.
 * <ul><li>one</li></ul> <ol><li>two</li></ol>
 * - auto
 * - list
 *
 * <dl><dt>t</dt><dd>d</dd></dl>
 * <table><caption>cap</caption><tr><th>h</th></tr><tr><td>c</td></tr></table>
 * <h3>Head</h3> <hr> line<br>break
 * <blockquote>quoted</blockquote>
 * \code
 * int a = 1;	// tab
 * \endcode
 * \verbatim <verbatim & text> \endverbatim
 * \htmlonly <b>h</b> \endhtmlonly
 * \latexonly \LaTeX \endlatexonly
 * \manonly .B m \endmanonly
 * \rtfonly {\b r} \endrtfonly
 * \docbookonly <para/> \enddocbookonly
 * \dot
 * digraph { a -> b }
 * \enddot
 * \msc
 * a,b;
 * a->b;
 * \endmsc
 * \f$ a < b \f$
 * \image html pic.png "A picture" width=10
 * \addindex entry
 * \note A note.
 * \warning Careful.
 * \par Custom
 * Custom text.
 * \author Me \author You
 * \param[in] a first
 * \param b second
 * \retval 0 none
 * \exception E bad
 * \tparam T type
 * \return nothing
 * \todo finish
 * \internal Internal words. \endinternal
 * \copydoc Struct
 */
class Klass
{
  public:
    /** \name Grouped members
     *  A member group.
     *  @{ */
    /** One. */ int one;
    /** Two. */ int two();
    /** @} */
    /** An enum. */ enum Colour { Red = 1, /**< red */ Green };
    /** Template. */ template <class T> T get(T t = T()) const;
    /** Bits. */ unsigned bits : 3;
    /** Virtual. */ virtual void v() = 0;
};
/** A struct. */ struct Struct { int a; };
/** A union. */ union Union { int i; float f; };
/** A define. */
#define MAX(a, b) ((a) > (b) ? (a) : (b))
/** Empty args. */
#define NONE()
H
printf '/** \\file feed.c A form feed: \f here. */\n/** Fed. */\nint fed(void);\f\nint fed(void) { return 0; }\n' > "src/R&D/feed.c"
cat > src/iface.idl <<'IDL'
/** An interface. */ interface IThing { /** Run. */ void run(); };
/** An exception. */ exception Bad { long code; };
/** A service. */ service Svc : IThing;
/** A singleton. */ singleton Single : IThing;
IDL
cat > src/proto.m <<'M'
/** A protocol. */
@protocol Proto
/** Does. */ - (void)doIt;
@end
/** A class. */
@interface Obj
@end
/** A category. */
@interface Obj (Cat)
/** Extra. */ - (void)extra;
@end
M
cat > src/Season.java <<'J'
/** A Java enum. */
public enum Season { /** Cold. */ WINTER, SUMMER }
J
cat > src/pages.h <<'D'
/** \mainpage Kinds main
 *  The main page. \subpage child
 */
/** \page child Child page
 *  \ingroup top
 *  \section cs Child section
 */
/** \page other Other page
 *  \subpage third
 */
/** \page third Third */
/** \example ex.cpp
 *  An example.
 */
D
printf 'int main() { return 0; }\n' > examples/ex.cpp

check_kinds() {
  local d="$1"
  check_xml "$d"
  for kind in class struct union interface exception service singleton protocol category enum namespace file group page example dir; do
    grep -q "kind=\"$kind\"" "$d/index.xml" || fail "no $kind compound in $d/index.xml"
  done
  [ -f "$(find "$d" -name indexpage.xml)" ] || fail "no indexpage.xml"
  grep -rq '<sect4' "$d" || fail "no sect4"
  grep -q '<name>.*R&amp;D' "$d/index.xml" || fail "no escaped R&D directory"
}

run Vezuzida
expect_eq "kinds run" 0 "$rc"
check_kinds out/xml
# The picture found through IMAGE_PATH stands beside the XML that names it.
expect_eq "copied picture" "P" "$(cat out/xml/pic.png 2>&1)"

rm -rf out
printf 'CREATE_SUBDIRS = YES\n' >> Vezuzida
run Vezuzida
expect_eq "kinds run with sub-directories" 0 "$rc"
ls out/xml/d0 > /dev/null || fail "no bucket directories"
# The merge script finds each file by its id, so it works with buckets too.
check_kinds out/xml

# An index.xsd that cannot be written stops the XML output, not the run;
# the run ends with a failure status as for any file it could not write.
rm -rf out
mkdir -p out/xml/index.xsd
run Vezuzida
expect_eq "run with a blocked schema" 1 "$rc"
grep -q "Cannot open file .*/index.xsd for writing!" err.txt || fail "no message for index.xsd: $(cat err.txt)"
[ ! -e out/xml/index.xml ] && [ ! -e out/xml/compound.xsd ] || fail "XML written after the schema failed"
[ -f out/html/index.html ] || fail "the run stopped"

# (c) A simple struct shown inside its file's HTML page still gets its own
# compound file, with an id of its own.
cd ..
mkdir -p simple/src
cd simple
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nINLINE_SIMPLE_STRUCTS = YES\n' > Vezuzida
cat > src/s.h <<'H'
/** \file s.h Simple things. */
/** A simple struct. */
struct Simple { int a; /**< a */ int b; /**< b */ };
H
run Vezuzida
expect_eq "simple struct run" 0 "$rc"
[ ! -e out/html/structSimple.html ] || fail "the simple struct got an HTML page of its own"
grep -q 'Simple' out/html/s_8h.html || fail "the file page does not show the struct"
grep -q '<compound refid="structSimple" kind="struct">' out/xml/index.xml || fail "no compound entry for the struct"
check_xml out/xml
