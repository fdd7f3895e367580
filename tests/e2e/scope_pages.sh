# File, source, namespace, group and directory pages of a small tree
# through the whole run: their headings and titles, the include list, the
# numbered listing, the directory pages named after the MD5 digest of
# their paths, the tag-file compounds, and a second project that reads the
# tag file back without a warning and links into the first; the pages of
# inner classes whose outer struct is shown inside its file's page.

mkdir -p p/inc p/src
cat > p/inc/a.h <<'H'
/** \file
 *  The a header.
 */
#include "b.h"
#include <vector>

/** The namespace. */
namespace ns
{
/** A function in ns. */
void nsFunc();
/** \name Helpers
 *  Helper text.
 *  @{
 */
/** A helper function. */
void helper();
/** A helper variable. */
extern int helperCount;
/** @} */
}

/** \defgroup grp My Group
 *  The group.
 *  @{
 */
/** \defgroup sub Sub Group */
/** A grouped function. */
void grouped();
/** @} */

/** A value. */
extern int value;
H
cat > p/inc/b.h <<'H'
/** \file
 *  The b header.
 */
/** A function of b. */
int bFunc();
H
cat > p/src/a.cpp <<'H'
/** \file
 *  The implementation.
 */
#include "a.h"

int value = 1;
H
printf 'INPUT = p\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nGENERATE_TAGFILE = p.tag\n' > Vezuzida
# every source line listed, special comments included
echo 'STRIP_CODE_COMMENTS = NO' >> Vezuzida
run
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "unexpected messages: $(head -n 5 err.txt)"
html=out/html

# the file page: short heading, long title, include lines, source link
page=$html/a_8h.html
grep -q '<title>[^<]*p/inc/a.h File Reference</title>' "$page" || fail "file page title"
grep -q '<div class="title">a.h File Reference</div>' "$page" || fail "file page heading"
grep -qF '<code>#include &quot;<a class="el" href="b_8h_source.html">b.h</a>&quot;</code><br/>' "$page" ||
  fail "quoted include links the listing"
grep -qF '<code>#include &lt;vector&gt;</code><br/>' "$page" || fail "system include as plain text"
grep -qF '<a href="a_8h_source.html">Go to the source code of this file.</a>' "$page" || fail "source link"

# the listing: long title, short heading, one numbered line per source line
src=$html/a_8h_source.html
grep -q '<title>[^<]*p/inc/a.h Source File</title>' "$src" || fail "listing title"
grep -q '<div class="title">a.h</div>' "$src" || fail "listing heading"
grep -qF '<div class="line"><a name="l00005"></a><span class="lineno">    5</span>&#160;<span class="preprocessor">#include &lt;vector&gt;</span></div>' \
  "$src" || fail "numbered, escaped line 5"
expect_eq "listed lines" "$(wc -l < p/inc/a.h)" "$(grep -c '<div class="line"><a name="l[0-9]\{5\}">' "$src")"

ns=$html/namespacens.html
grep -q '<div class="title">ns Namespace Reference</div>' $ns || fail "namespace heading"
# a member group of two kinds is a block of its own, its heading carrying its anchor
grep -q 'id="amgrp[0-9a-f]\{32\}"></a>Helpers</h2>' $ns || fail "member group heading with its anchor"
grep -q '<p>Helper text. </p>' $ns || fail "member group text"

# the group page: every summary link has its section
grp=$html/group__grp.html
grep -q '<div class="title">My Group</div>' "$grp" || fail "group heading"
links=$(grep -o 'href="#[a-z-]*"' "$grp" | sed 's/href="#\(.*\)"/\1/' | sort -u)
[ -n "$links" ] || fail "no summary links on the group page"
for l in $links; do
  grep -q "name=\"$l\"" "$grp" || fail "summary link #$l has no section"
done
grep -qF 'href="group__sub.html">Sub Group</a>' "$grp" || fail "sub-group listed"

# directory pages, named by the MD5 digest of the stripped path
srcdir=$html/dir_$(printf 'p/src/' | md5sum | cut -c1-32).html
incdir=$html/dir_$(printf 'p/inc/' | md5sum | cut -c1-32).html
pdir=$html/dir_$(printf 'p/' | md5sum | cut -c1-32).html
for d in "$srcdir" "$incdir" "$pdir"; do [ -s "$d" ] || fail "no page $d: $(ls $html | grep dir_)"; done
grep -q '<div class="title">p/src Directory Reference</div>' "$srcdir" || fail "directory heading"
grep -q 'name="subdirs"' "$pdir" || fail "p lists no sub-directories"
grep -qF "href=\"$(basename "$incdir")\">p/inc</a>" "$pdir" || fail "p links inc"
grep -qF '<a class="el" href="a_8h.html">a.h</a> <a href="a_8h_source.html">[code]</a>' "$incdir" || fail "[code] link"

# the tag file
tag=p.tag
grep -qxF '  <compound kind="file">' $tag || fail "file compound"
grep -qxF '    <filename>a_8h</filename>' $tag || fail "file name without extension"
grep -qxF '    <includes id="b_8h" name="b.h" local="yes" imported="no">b.h</includes>' $tag || fail "includes line"
grep -q 'vector</includes>' $tag && fail "include of a file that is not an input file"
grep -qxF '  <compound kind="namespace">' $tag || fail "namespace compound"
grep -qxF '    <title>My Group</title>' $tag || fail "group title"
grep -qxF '    <subgroup>sub</subgroup>' $tag || fail "subgroup line"
grep -qxF '  <compound kind="dir">' $tag || fail "dir compound"
grep -qxF '    <dir>inc</dir>' $tag || fail "dir line"
grep -qxF '    <file>a.h</file>' $tag || fail "file line"
if command -v xmllint >/dev/null; then xmllint --noout $tag || fail "tag file is not well-formed"; fi
expect_eq "balanced compounds" "$(grep -c '^  <compound ' $tag)" "$(grep -c '^  </compound>$' $tag)"

for f in $html/*.html; do
  python3 "$FIXTURES/../unit/output/html_balance.py" "$f" || fail "unbalanced $f"
done

# without full path names the directory is headed by its last component
mkdir short && cd short
sed 's#^INPUT = p#INPUT = ../p#' ../Vezuzida > Vezuzida
printf 'FULL_PATH_NAMES = NO\nGENERATE_TAGFILE =\n' >> Vezuzida
run
expect_eq "status without full path names" 0 "$rc"
grep -q '<div class="title">src Directory Reference</div>' "out/html/$(basename "$srcdir")" || fail "short heading"
cd ..

# a second project reads the tag file and links into the first
mkdir other && cd other
printf '/** \\file\n *  Uses \\ref ns and \\ref grp here.\n */\n/** A value. */\nint x;\n' > x.h
printf 'INPUT = x.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nTAGFILES = ../p.tag=../out/html\n' > Vezuzida
run
expect_eq "status with the tag file" 0 "$rc"
grep -qxF "Reading tag file \`../p.tag', location \`../out/html'..." out.txt || fail "tag file not read"
[ -s err.txt ] && fail "messages reading the tag file: $(head -n 5 err.txt)"
grep -qF 'href="../out/html/namespacens.html">ns</a>' out/html/x_8h.html || fail "link to the namespace"
grep -qF 'href="../out/html/group__grp.html">My Group</a>' out/html/x_8h.html || fail "link to the group"
# A simple struct (or Fortran module) shown inside its file's page keeps
# the pages of its inner classes that are not simple: every format writes
# them, and the manuals include no page that is not there. A simple struct
# inside a class is shown in the class's page.
cd ..
mkdir inline && cd inline
cat > a.h <<'H'
/** \file */
/** Outer. */
struct Outer {
  /** Inner. */
  struct Inner {
    int x; /**< An x. */
    void run(); /**< Runs. */
  } in; /**< The inner one. */
};
/** A holder. */
class Holder {
public:
  /** A point. */
  struct Pt { int px; /**< The px. */ };
  void f(); /**< F. */
};
H
cat > m.f90 <<'F'
!> The module.
module m
   implicit none
   !> The lexer.
   type, abstract :: lexer
   contains
      !> Next.
      procedure(next), deferred :: next
   end type lexer
   abstract interface
      !> Advance.
      subroutine next(lx)
         import :: lexer
         class(lexer), intent(inout) :: lx
      end subroutine next
   end interface
end module m
F
printf 'INPUT = a.h m.f90\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\nINLINE_SIMPLE_STRUCTS = YES\nGENERATE_RTF = YES\n' > Vezuzida
run
expect_eq "status with inlined outer scopes: $(head -n 3 err.txt)" 0 "$rc"
for page in structOuter_1_1Inner typem_1_1lexer interfacem_1_1next; do
  for f in "html/$page.html" "latex/$page.tex"; do
    [ -s "out/$f" ] || fail "inner class page $f not written"
  done
done
# a simple struct nested in a class is documented in the class's page
grep -qF 'The px.' out/html/classHolder.html || fail "the nested simple struct is not in its class's page"
grep -qF 'id="structHolder_1_1Pt"' out/html/classHolder.html || fail "no anchor for the nested simple struct"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
# the RTF pages are merged into the manual
for text in Runs. Next. Advance.; do
  grep -qF "$text" out/rtf/refman.rtf || fail "$text missing from the RTF manual"
done
cd ..
true
