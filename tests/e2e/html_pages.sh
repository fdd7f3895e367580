# Class, member and file pages of a small documented header through the
# whole run: the class page in the default layout's order, the all-members
# page, the source listing, a tag file the reader takes back without a
# warning, and every page closing what it opens.

cat > foo.h <<'H'
/** \file
 *  The header.
 */
/** The base. */
class Base
{
  public:
    /** Base's method. */
    void b();
    /** A type of the base. */
    typedef int T;
};
/** \brief The class.
 *  More about it, with a fragment:
 *  \code
 *  if (a < b) return;
 *  \endcode
 */
class Foo : public Base
{
  public:
    /** A method. */
    void f();
  protected:
    /** A protected virtual method. */
    virtual void g();
};
H
printf 'INPUT = foo.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nCLASS_DIAGRAMS = NO\nGENERATE_TAGFILE = foo.tag\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "unexpected messages: $(head -n 5 err.txt)"
grep -qxF 'Generating docs for compound Foo...' out.txt || fail "no progress line for Foo"

page=out/html/classFoo.html
[ -s "$page" ] || fail "no class page: $(ls out/html)"
grep -q '<title>[^<]*Foo Class Reference</title>' "$page" || fail "title"
# the sections come in the layout's order
order=$(grep -o -e 'The class\.' -e '#include &lt;' -e 'Inherits' -e 'name="pub-methods"' -e 'Detailed Description' \
                              -e 'Member Function Documentation' "$page" | uniq | tr '\n' '|')
# (the brief stands again at the head of the detailed text)
expect_eq "section order" "The class.|#include &lt;|Inherits|name=\"pub-methods\"|Detailed Description|The class.|Member Function Documentation|" "$order"
grep -q 'List of all members' "$page" || fail "summary link to the member list"
grep -q '<a class="anchor" id="a[0-9a-f]\{32\}"></a>' "$page" || fail "member anchors"
grep -q 'inherit_header pub_methods_classBase' "$page" || fail "inherited methods block"
grep -q 'Additional Inherited Members' "$page" || fail "inherited types"
grep -q '<span class="keywordflow">if</span> (a &lt; <a class="code" href="classBase.html#[0-9a-f]*">b</a>) <span class="keywordflow">return</span>;' \
  "$page" || fail "code fragment"
grep -q 'The documentation for this class was generated from the following file:<ul>' "$page" || fail "used files"
grep -q '<li><a class="el" href="foo_8h_source.html">foo.h</a></li>' "$page" || fail "used file links its listing"
grep -q 'This is the complete list of members for <a class="el" href="classFoo.html">Foo</a>, including all inherited members.' \
  out/html/classFoo-members.html || fail "all-members sentence"
[ -s out/html/foo_8h_source.html ] || fail "source listing"
grep -q '<a name="l00001"></a><span class="lineno">    1</span>' out/html/foo_8h_source.html || fail "numbered lines"

# the file page lists its classes
grep -q 'name="nested-classes"' out/html/foo_8h.html || fail "no class section on the file page"
grep -q 'class="el" href="classFoo.html">Foo</a>' out/html/foo_8h.html || fail "file page does not link Foo"

# the index pages built so far
for f in annotated classes hierarchy; do
  [ -s "out/html/$f.html" ] || fail "no $f.html"
done
grep -q '<title>[^<]*Class List</title>' out/html/annotated.html || fail "class list title"
grep -q 'href="classFoo.html"' out/html/annotated.html || fail "class list links Foo"

# the tag file
grep -qxF '  <compound kind="class">' foo.tag || fail "class compound"
grep -qxF '    <filename>classFoo.html</filename>' foo.tag || fail "file name"
grep -qxF '    <base>Base</base>' foo.tag || fail "base"
grep -qF '<member kind="function" protection="protected" virtualness="virtual">' foo.tag || fail "protected virtual member"
if command -v xmllint >/dev/null; then xmllint --noout foo.tag || fail "tag file is not well-formed"; fi

# every page closes what it opens
for f in out/html/*.html; do
  python3 "$FIXTURES/../unit/output/html_balance.py" "$f" || fail "unbalanced $f"
done

# the tag file reads back without a warning
mkdir other && cd other
echo '/** Uses \ref Foo. */ int x;' > x.h
printf 'INPUT = x.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nTAGFILES = ../foo.tag=../out/html\n' > Vezuzida
run
expect_eq "status with the tag file" 0 "$rc"
grep -qxF "Reading tag file \`../foo.tag', location \`../out/html'..." out.txt || fail "tag file not read: $(grep -i tag out.txt)"
grep -i 'warning' err.txt && fail "warnings reading the tag file"
# In page subfolders (CREATE_SUBDIRS) the brief of an enumeration in a
# namespace or a file links up to the root and over into the class's folder.
mkdir subdirs && cd subdirs
cat > e.h <<'H'
/** \file */
/** A class. */
class Klass {};
/** \brief Kinds of Klass. */
enum Kind { K1, K2 };
/** A namespace. */
namespace nsx {
/** \brief Kinds of Klass in nsx. */
enum Kind2 { K3 };
}
H
printf 'INPUT = e.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nCREATE_SUBDIRS = YES\n' > Vezuzida
run
expect_eq "status with page subfolders" 0 "$rc"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
[ "$(grep -rl 'Kinds of <a class="el" href="\.\./\.\./' out/html | wc -l)" -eq 2 ] || fail "the enumerations' briefs are not linked from their pages"
cd ..
# A base without a page (undocumented, HIDE_UNDOC_CLASSES) is named, not
# linked, in its derived class's inherited section and all-members page,
# and its members' briefs there have no link to a detailed block.
mkdir hidden_base && cd hidden_base
cat > h.h <<'H'
class Base {
public:
  /** \brief Bee.
   *
   *  More about b.
   */
  void b();
};
/** Derived. */
class Derived : public Base {
public:
  /** D. */
  void d();
};
H
printf 'INPUT = h.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHIDE_UNDOC_CLASSES = YES\n' > Vezuzida
run
expect_eq "status with a hidden base" 0 "$rc"
[ ! -e out/html/classBase.html ] || fail "the undocumented base has a page"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
grep -qF 'inherited from Base</td>' out/html/classDerived.html || fail "the inherited section does not name the base"
grep -qF '<td class="entry"><b>Base</b></td>' out/html/classDerived-members.html || fail "the members page does not name the base"
cd ..
true
