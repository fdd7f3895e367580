# Where a declaration is filed and which comment documents it, as headers
# are written: a member comment after an alias, a using declaration or a
# forward declaration documents that declaration (where that files nothing
# it is skipped with a warning), a macro whose comment or definition goes on
# over several lines keeps its own comment and moves no later line, a
# return type or a struct type on a line of its own does not pull the
# declaration up to an earlier one, a type whose head spans lines is
# filed at the line of its name, not of its "{", in C++, Java, C# and PHP,
# and the members of a file included in a class keep that file's lines, with
# their bodies in that file (none where it is no input), while the class,
# namespace or function that includes it ends at a line of its own file.

mkdir -p src
cat > src/alias.hpp <<'EOF'
/** A struct. */
struct S { using value_type = int; //!< The value type.
using size_type = unsigned; /**< The size type. */
using Base::member; //!< The member brought in.
/** A function. */ void f(); };
EOF
cat > src/fwd.hpp <<'EOF'
/** A struct. */
struct F {
  template<class T> struct Tw; //!< Template forward.
  struct Fw; //!< Forward.
  /** E. */ int e;
};
namespace N { namespace Q = N; //!< Alias.
/** Z. */ int z; }
EOF
cat > src/macros.h <<'EOF'
/** @file macros.h */
#define A_ONE 1 /**< First line of one,
                     second line of one. */
#define A_TWO 2 /**< Doc of two. */
#define A_LONG(x) \
    ((x) + 1) /**< Doc of long,
                   continued. */
#define A_PARAMS(a, \
                 b) (a) /**< Doc of params. */
#define A_THREE 3 /**< Doc of three. */
/** A function. */
int after(void);
EOF
cat > src/lines.h <<'EOF'
/** @file lines.h */
int unrelated;

/** Returns the kind. */
enum kind
get_kind(void);
/** A struct. */
struct t b;
/** Klass. */
class Klass
    : public Base
{
public:
    /** Doc h. */
    void h();
};
EOF
cat > src/A.java <<'EOF'
package p;
/** Scalar. */
public class ScalarValue
    extends Object
{
    /** Doc f. */
    public void f() {}
}
EOF
cat > src/B.cs <<'EOF'
namespace N {
/// <summary>Val.</summary>
public class Val
{
    /// <summary>M.</summary>
    public void M() {}
}
}
EOF
cat > src/C.php <<'EOF'
<?php
namespace P;
/** Response. */
class Response
{
    /** Doc g. */
    public function g() {}
}
EOF
# a part of a class kept in a file of its own (read only where included)
cat > src/host.h <<'EOF'
/** Host. */
class Host {
public:
#include "plug.part"
};
EOF
cat > src/plug.part <<'EOF'
/// First.
int first() const;

/// Corner.
template<typename T>
#ifndef PARSED
const long
#else
const short
#endif
corner(T c) const
{
  return 0;
}
EOF
cat > src/grid.h <<'EOF'
/** Grid. */
class Grid {
public:
#include "grid_methods.h"
  /** After. */
  int after;
};
/** Space. */
namespace space {
#include "space_funcs.h"
}
/** Sum. */
int sum()
{
#include "sum_body.part"
}
/** Post. */
int post;
EOF
cat > src/grid_methods.h <<'EOF'

/** Cell. */
int cell(int i)
{
  return i;
}
/** Kind. */
enum Kind {
  Empty, /**< Empty. */
  Full   /**< Full. */
};
/** Row. */
class Row {
public:
  /** Size. */
  int size() { return 0; }
};
EOF
cat > src/space_funcs.h <<'EOF'
/** Spread. */
void spread(int n)
{
  (void)n;
}
EOF
printf '  int a = 1;\n  int b = 2;\n  return a + b;\n' > src/sum_body.part
printf 'INPUT = src\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"

# "file:line name: text" for every member and compound of the XML pages
python3 - > places.txt <<'PY'
import glob, os, xml.etree.ElementTree as ET
def text(e):
    return ' '.join(''.join(e.itertext()).split()) if e is not None else ''
rows = []
for f in sorted(glob.glob('xml/*.xml')):
    if os.path.basename(f) == 'index.xml': continue
    for d in ET.parse(f).iter():
        if d.tag not in ('memberdef', 'compounddef'): continue
        name = d.findtext('name') or d.findtext('compoundname')
        loc = d.find('location')
        doc = (text(d.find('briefdescription')) + ' ' + text(d.find('detaileddescription'))).strip()
        rows.append('%s:%s %s: %s' % (os.path.basename(loc.get('file')), loc.get('line'), name, doc))
print('\n'.join(sorted(set(rows))))
PY
expect_place() { # ROW
  grep_q -x -F -- "$1" places.txt || fail "no [$1] in: $(cat places.txt)"
}
while read -r row; do expect_place "$row"; done <<'ROWS'
alias.hpp:2 value_type: The value type.
alias.hpp:3 size_type: The size type.
alias.hpp:5 f: A function.
plug.part:2 first: First.
plug.part:11 corner: Corner.
fwd.hpp:3 F::Tw: Template forward.
fwd.hpp:5 e: E.
fwd.hpp:8 z: Z.
macros.h:2 A_ONE: First line of one, second line of one.
macros.h:4 A_TWO: Doc of two.
macros.h:5 A_LONG: Doc of long, continued.
macros.h:8 A_PARAMS: Doc of params.
macros.h:10 A_THREE: Doc of three.
macros.h:12 after: A function.
lines.h:6 get_kind: Returns the kind.
lines.h:8 b: A struct.
lines.h:10 Klass: Klass.
lines.h:15 h: Doc h.
A.java:3 p::ScalarValue: Scalar.
A.java:7 f: Doc f.
B.cs:3 N::Val: Val.
B.cs:6 M: M.
C.php:4 P::Response: Response.
C.php:7 g: Doc g.
ROWS
# "name file:line body=bodyfile:start-end" of the members and compounds
# around the included files, the name qualified by the page that lists it
python3 - > bodies.txt <<'PY'
import glob, os, xml.etree.ElementTree as ET
rows = []
for f in sorted(glob.glob('xml/*.xml')):
    if os.path.basename(f) == 'index.xml': continue
    for c in ET.parse(f).iter('compounddef'):
        scope = c.findtext('compoundname')
        for d in [c] + list(c.iter('memberdef')):
            name = scope if d is c else scope + '::' + d.findtext('name')
            loc = d.find('location')
            if loc is None or loc.get('bodystart') is None: continue
            rows.append('%s %s:%s body=%s:%s-%s' % (name, os.path.basename(loc.get('file')), loc.get('line'),
                        os.path.basename(loc.get('bodyfile', '')), loc.get('bodystart'), loc.get('bodyend')))
print('\n'.join(sorted(set(rows))))
PY
while read -r row; do grep_q -x -F -- "$row" bodies.txt || fail "no [$row] in: $(cat bodies.txt)"; done <<'ROWS'
Host host.h:2 body=host.h:2-5
Host::corner plug.part:11 body=:11-14
Grid grid.h:2 body=grid.h:2-7
Grid::after grid.h:6 body=grid.h:6--1
Grid::cell grid_methods.h:3 body=grid_methods.h:3-6
Grid::Kind grid_methods.h:8 body=grid_methods.h:8-11
Grid::Row grid_methods.h:13 body=grid_methods.h:13-17
Grid::Row::size grid_methods.h:16 body=grid_methods.h:16-16
space::spread space_funcs.h:2 body=space_funcs.h:2-5
grid.h::sum grid.h:13 body=grid.h:13-16
grid.h::post grid.h:18 body=grid.h:18--1
ROWS
if grep_q -F ': <' places.txt; then fail "a member comment kept its marker: $(grep -F ': <' places.txt)"; fi
for w in "fwd.hpp:4: Warning: the comment after the forward declaration of \`Fw' documents nothing; it is skipped" \
         "fwd.hpp:7: Warning: the comment after the namespace alias \`Q' documents nothing; it is skipped"; do
  grep_q -F -- "$w" err.txt || fail "no warning [$w] in: $(cat err.txt)"
done
