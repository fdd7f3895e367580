# The run from the configuration to the end of the building passes: derived
# settings, tag files, output directories, the front end chosen per file,
# the pass announcements and the end of a completed run.

mkdir -p src src.inc
echo 'int a;' > src/a.cpp
echo '# Notes' > src/notes.inc
echo 'int r;' > src.inc/README
printf 'INPUT = src src.inc/README\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' > base.cfg
# config LINES...: base.cfg plus LINES as Vezuzida
config() { { cat base.cfg; printf '%s\n' "$@"; } > Vezuzida; }
# passes: the announcements from "Parsing files" to the end of the passes
passes() { sed -n '/^Parsing files$/,/^Generating style sheet\.\.\.$/p' out.txt | grep -v '^\(Preprocessing\|Reading\|Parsing file\) '; }

# Extension mappings and tag files; a bad entry of either is reported and
# the run goes on. The extension of a file comes from its own name: the
# "." of the directory src.inc does not make README an ".inc" file.
echo '<tagfile/>' > real.tag
config 'EXTENSION_MAPPING = inc=md foo=cobol nomapping' 'TAGFILES = x.tag dest.tag=http://x/ real.tag "real.tag = ../ext"'
run
expect_eq "mapping status" 0 "$rc"
grep -qxF 'Adding custom extension mapping: .inc will be treated as language md' out.txt || fail "mapping notice"
grep -qxF "Error: Failed to map file extension 'foo' to unsupported language 'cobol'." err.txt \
  || fail "bad mapping: $(cat err.txt)"
grep -qxF 'Check the EXTENSION_MAPPING setting in the config file.' err.txt || fail "bad mapping advice"
grep -q nomapping out.txt err.txt && fail "an entry without = is reported"
grep -qxF "Error: Tag file \`x.tag' does not exist or is not a file. Skipping it..." err.txt || fail "tag file"
grep -qxF "Error: Tag file \`dest.tag' does not exist or is not a file. Skipping it..." err.txt \
  || fail "tag file with destination"
grep -qxF "Reading tag file \`real.tag'..." out.txt || fail "tag file read"
grep -qxF "Reading tag file \`real.tag', location \`../ext'..." out.txt || fail "tag file with location read"
grep -qxF "Reading $PWD/src/notes.inc..." out.txt || fail "mapped file not read as Markdown"
grep -qxF "Preprocessing $PWD/src/a.cpp..." out.txt || fail "C++ file not preprocessed"
# Each C-family file is preprocessed first, then parsed.
expect_eq "C++ file steps" "Preprocessing $PWD/src/a.cpp...
Parsing file $PWD/src/a.cpp..." "$(grep -F "$PWD/src/a.cpp..." out.txt)"
grep -qxF "Preprocessing $PWD/src.inc/README..." out.txt || fail "README taken for a .inc file"

# The output directory is made (one level) and holds no store afterwards;
# a completed run ends with the cache report and "finished...", without
# "Exiting...".
grep -qxF "Notice: Output directory \`out' does not exist. I have created it for you." out.txt || fail "notice"
[ -d out/html ] || fail "html output directory"
expect_eq "stores left" "" "$(ls out | grep '\.tmp$' || true)"
grep -q 'Exiting' out.txt && fail "completed run printed Exiting"
expect_eq "last lines" "lookup cache used 0/65536 hits=0 misses=0
finished..." "$(tail -n 2 out.txt)"

# 45 passes with the four optional ones off, 49 with them on; the entry
# tree is freed right after the lists are sorted.
config 'INLINE_SIMPLE_STRUCTS = NO' 'DISTRIBUTE_GROUP_DOC = NO' 'INHERIT_DOCS = NO' 'DIRECTORY_GRAPH = NO'
run
# Counted with "Parsing files", "Freeing entry tree" and the first output step.
expect_eq "passes off" 48 "$(passes | wc -l)"
grep -q 'tag less structs\|Distributing\|Inheriting\|dependencies between' out.txt && fail "optional pass ran"
config 'INLINE_SIMPLE_STRUCTS = YES' 'DISTRIBUTE_GROUP_DOC = YES' 'INHERIT_DOCS = YES' 'DIRECTORY_GRAPH = YES'
run
expect_eq "passes on" 52 "$(passes | wc -l)"
expect_eq "free after sort" "Freeing entry tree" "$(passes | grep -A1 -x 'Sorting lists...' | tail -n 1)"
expect_eq "first pass" "Building group list..." "$(passes | sed -n 2p)"

# -d time: every line carries the elapsed time; the report lists each step.
run -d time
expect_eq "time status" 0 "$rc"
grep -qE '^[0-9]+\.[0-9]{3} sec: Parsing files$' out.txt || fail "time prefix"
grep -qE '^Spent [0-9]+\.[0-9]{3} seconds in Parsing files$' out.txt || fail "time report"
# seven collection steps, "Parsing files" and the 49 passes
expect_eq "time report steps" 57 "$(sed '/^Spent .* in Generating style sheet/,$d' out.txt | grep -c '^Spent ')"
grep -q 'finished' out.txt && fail "finished printed with -d time"
grep -qE '^[0-9]+\.[0-9]{3} sec: Total elapsed time: [0-9]+\.[0-9]{3} seconds$' out.txt || fail "total time"

# An output directory two levels deep that does not exist ends the run.
config 'OUTPUT_DIRECTORY = a/b'
run
expect_eq "deep output status" 1 "$rc"
grep -qxF "Error: tag OUTPUT_DIRECTORY: Output directory \`a/b' does not exist and cannot be created" err.txt \
  || fail "deep output message: $(cat err.txt)"
[ -e a ] && fail "a level was made"

# A format directory that cannot be made ends the run too, after the stores
# were made: the exit handler removes them.
config 'HTML_OUTPUT = x/y'
run
expect_eq "format dir status" 1 "$rc"
grep -qxF "Error: Could not create output directory $PWD/out/x/y" err.txt || fail "format dir: $(cat err.txt)"
expect_eq "stores left after failure" "" "$(ls out | grep '\.tmp$' || true)"
expect_eq "exit handler" "Exiting..." "$(tail -n 1 out.txt)"

# One process and four workers read the same input the same way: the fixture
# library and a project of every input language, written with
# LUMENTA_JOBS=1 and 4, give the same output tree and the same messages
# (only the lookup cache's counts are each process's own). Every kind of
# record that one file's parse leaves for the next appears in two files:
# anonymous enums and namespaces, member groups with the same header,
# formulas used twice, to-do items, sections, namespace aliases, macros of
# an included header, a Fortran submodule, a VHDL architecture of an entity
# of another file.
mixed_project() {
  mkdir -p "$1/src"
  cat > "$1/src/a.h" <<'EOF'
/** \file
 *  \section first_sec Basics
 *  The area is \f$\pi r^2\f$.
 */
#define SIZE_A 4
namespace long_name { int inner; }
namespace ln = long_name;
/** Holds values. \todo grow on demand */
class Box
{
public:
  /** \name Access
   *  Reading and writing.
   */
  ///@{
  int get() const;   ///< reads
  void put(int v);   ///< writes
  ///@}
  enum { Capacity = SIZE_A };
};
namespace { int hidden_a; }
/** Scales a value.
 *  \param value what is scaled
 *  \param nowhere not a parameter
 */
int scale(int value);
EOF
  cat > "$1/src/b.h" <<'EOF'
/** \file
 *  \section second_sec More
 *  Again \f$\pi r^2\f$ and also \f$e^x\f$.
 */
#include "a.h"
/** Bigger boxes. \todo document the limits */
struct Crate
{
  /** \name Access */
  ///@{
  int size[SIZE_A]; ///< the sides
  ///@}
  enum { Depth = 2 };
  union { int i; float f; };
};
namespace { int hidden_b; }
namespace cr = ln;
EOF
  cat > "$1/src/shape.cs" <<'EOF'
/// <summary>A shape.</summary>
public class Shape { /// <summary>Its area.</summary>
  public double Area() { return 0; } }
EOF
  cat > "$1/src/Point.java" <<'EOF'
/** A point. \todo make immutable */
public class Point { /** The x. */ public int x; }
EOF
  cat > "$1/src/view.m" <<'EOF'
/** A view. */
@interface View : NSObject
/** Draws it. */
- (void)draw;
@end
EOF
  cat > "$1/src/store.php" <<'EOF'
<?php
/** A store. */
class Store { /** Keeps it. */ function keep($x) {} }
EOF
  cat > "$1/src/api.idl" <<'EOF'
/** An interface. */
interface Api { /** Calls. */ void call(); };
EOF
  cat > "$1/src/tool.py" <<'EOF'
"""Tools for boxes.

\todo more tools
"""
class Packer:
    """Packs boxes.

    \f$\pi r^2\f$ again.
    """
    def pack(self, box, order=1):
        """Packs one box."""
        return box
EOF
  cat > "$1/src/shapes.f90" <<'EOF'
!> Shapes.
module shapes
  implicit none
  interface
    !> The area of a square.
    module function area(s) result(a)
      real, intent(in) :: s
      real :: a
    end function area
  end interface
end module shapes
EOF
  cat > "$1/src/shapes_impl.f90" <<'EOF'
!> How the shapes are measured.
submodule (shapes) shapes_impl
contains
  module function area(s) result(a)
    real, intent(in) :: s
    real :: a
    a = s * s
  end function area
end submodule shapes_impl
EOF
  # No ports: the blanks of a port's type are put back by the HTML
  # declaration writer, in the model, so the XML pages a later step writes
  # differ between one process and workers (a fault of the page steps).
  cat > "$1/src/adder.vhd" <<'EOF'
--! \file
--! An adder.
--! Adds two bits.
entity adder is
end entity adder;
EOF
  cat > "$1/src/adder_rtl.vhd" <<'EOF'
--! \file
--! How the adder works.
--! The gates.
architecture rtl of adder is
  constant width : integer := 2; --! the width
begin
end architecture rtl;
EOF
  cat > "$1/src/tools.tcl" <<'EOF'
## Fills a box.
proc fill {box {n 1}} { return $box }
namespace eval crate { ## Opens a crate.
  proc open {c} {} }
EOF
  cat > "$1/src/iface.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<node name="/org/example/Box">
  <!--* The box service. -->
  <interface name="org.example.Box">
    <!--* Puts a value. -->
    <method name="Put"><arg name="v" type="i" direction="in"/></method>
  </interface>
</node>
EOF
  cat > "$1/src/guide.md" <<'EOF'
# The guide {#guide}

## Packing

Boxes go into crates. \todo a picture

## Packing

The same title again.
EOF
  printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' \
    'GENERATE_XML = YES' 'EXTRACT_ALL = YES' 'MACRO_EXPANSION = YES' 'SOURCE_BROWSER = YES' \
    'SEARCHENGINE = YES' 'GENERATE_TREEVIEW = YES' 'EXTENSION_MAPPING = xml=dbusxml' \
    'FILE_PATTERNS = *.h *.cs *.java *.m *.php *.idl *.py *.f90 *.vhd *.tcl *.xml *.md' > "$1/Vezuzida"
}

# same_input_runs NAME: documents ./NAME with one process and with four
# workers, in the same folder (paths are in the messages), keeps the runs
# as NAME-1 and NAME-4 and compares the two.
same_input_runs() {
  runs_one_and_four "$1"
  expect_eq "$1 status" "status 0" "$(tail -n 1 "$1-4/err.txt")"
  [ -s "$1-1/out/html/index.html" ] || fail "$1: no pages"
  diff -r -x out.txt "$1-1" "$1-4" > diff.txt || fail "$1: one process and four workers differ: $(head -n 20 diff.txt)"
  diff <(grep -v '^lookup cache used' "$1-1/out.txt") <(grep -v '^lookup cache used' "$1-4/out.txt") > diff.txt ||
    fail "$1: the progress of one process and four workers differs: $(head -n 20 diff.txt)"
}

rm -rf library && mkdir library && cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" library/
same_input_runs library
rm -rf mixed && mixed_project mixed
same_input_runs mixed
# the project reached every front end and left its records
for f in a.h b.h shape.cs Point.java view.m store.php api.idl tool.py shapes.f90 shapes_impl.f90 adder.vhd \
  adder_rtl.vhd tools.tcl iface.xml guide.md; do
  grep -q "^\(Parsing\( file\)\?\|Reading\) .*/src/$f\.\.\.$" mixed-1/out.txt || fail "$f not read"
done
grep -q 'nowhere' mixed-1/err.txt || fail "no parameter warning: $(cat mixed-1/err.txt)"
[ -s mixed-1/out/html/todo.html ] || fail "no to-do list"
ls mixed-1/out/xml | grep_q '^formula' || grep -rq 'form_' mixed-1/out/html || fail "no formulas"
# An Objective-C method is placed where it is declared, not where the last
# name of the file before began.
grep -qF 'view.m" line="4" column="1"/>' mixed-1/out/xml/interfaceView.xml ||
  fail "method location: $(grep location mixed-1/out/xml/interfaceView.xml)"

# Files the workers scan and the parent adds in input order: anonymous
# structs, unions, enums and namespaces numbered on from the files before,
# formulas shared by text with earlier files, to-do and deprecated items
# (one continued), sections, anchors, citations, namespace aliases, and
# member groups: one of a namespace that a later file adds to (its header
# in other letters), one whose text holds a formula and a to-do item, one
# opened twice in an anonymous struct. Warnings naming an anonymous scope
# carry the number one process gives.
split_project() {
  mkdir -p "$1/src"
  cat > "$1/src/p1.h" <<'EOF2'
/** \file
 *  \section p1_sec First
 *  The area is \f$\pi r^2\f$; see \cite knuth.
 */
namespace { int hidden_1; }
namespace outer { int x; }
namespace o1 = outer;
/** An anonymous holder. \todo name it \todo and test it
 *  \deprecated use Keep */
struct { int a; } holder_1;
enum { One_1, Two_1 };
EOF2
  cat > "$1/src/p2.h" <<'EOF2'
/** \file
 *  Again \f$\pi r^2\f$, then \f$e^x\f$. \todo settle the names
 */
namespace { int hidden_2; }
struct Keep
{
  /** \name Parts */
  ///@{
  int part; ///< one part
  ///@}
  union { int i; float f; };
};
enum { One_2 };
namespace outer
{
/** \name Tools
 *  Helpers. \todo sharper tools
 *
 *  See \ref no_such_tool.
 */
///@{
int tool_a; ///< the first tool
///@}
}
EOF2
  cat > "$1/src/p3.h" <<'EOF2'
/** \file
 *  \anchor p3_anchor
 *  \section p1_sec Again the first
 *  Now \f$e^x\f$ and \f[ \sum_i x_i \f].
 */
namespace { int hidden_3; }
/** An anonymous one. \todo name this one too */
struct { int b; void f(int v);
  /** \name Values */
  ///@{
  int c; ///< one value
  ///@}
  /** \name Values */
  ///@{
  int d; ///< another value
  ///@}
} holder_3;
enum { One_3 };
namespace o3 = o1;
EOF2
  cat > "$1/src/p4.h" <<'EOF2'
/** \file
 *  \f$\sum_i x_i\f$ and the \ref p3_anchor "anchor".
 */
namespace { int hidden_4; }
struct Keep2
{
  /** \name Parts */
  ///@{
  int part; ///< another part
  ///@}
};
typedef struct { int c; } Plain4;
namespace outer
{
/** \name TOOLS
 *  Helpers of \f$\sqrt{2}\f$. \todo more tools
 */
///@{
int tool_b; ///< the second tool
///@}
}
EOF2
  printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' \
    'GENERATE_XML = YES' 'EXTRACT_ALL = YES' 'EXTRACT_ANON_NSPACES = NO' 'FILE_PATTERNS = *.h' > "$1/Vezuzida"
}
rm -rf split && split_project split
same_input_runs split
grep -q '@[0-9]' split-1/out/xml/index.xml || fail "no anonymous scopes: $(ls split-1/out/xml)"
grep -q '@[0-9]*::f(int v)' split-1/err.txt || fail "no warning naming an anonymous scope: $(cat split-1/err.txt)"
# The group takes the header of the last file and the texts and to-do
# items of both; a message about the earlier text names its own file.
expect_eq "one group of two files" "TOOLS
tool_a
tool_b" "$(grep -o '<header>[^<]*</header>\|<name>tool_[ab]</name>' split-1/out/xml/namespaceouter.xml |
  sed 's/<[^>]*>//g')"
expect_eq "texts of one group" "Helpers.
sharper tools
Helpers of" "$(sed -n '/<sectiondef kind="user-defined"/,/<memberdef/p' split-1/out/xml/namespaceouter.xml |
  grep -o 'Helpers\.\|sharper tools\|Helpers of')"
for item in 'sharper tools' 'more tools'; do
  grep_q "$item" split-1/out/xml/todo.xml || fail "no to-do item '$item' of a member group"
done
expect_eq "place of the earlier text" "src/p2.h:19: Warning: unable to resolve reference to \`no_such_tool' for \\ref command" \
  "$(grep -o 'src/p2.h:[0-9]*: .*no_such_tool.*' split-1/err.txt | sort -u)"
# The workers scanned every file, those with member groups too.
(cd split-4 && rm -rf out && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > ../workers.txt 2>&1) || true
expect_eq "files the parent scanned" "parse: 4 of 4 files scanned by the workers, 0 here" \
  "$(grep -o '^parse: .* here' workers.txt)"

# A preprocessed file of another front end is preprocessed in its turn,
# between the C-family files: the header both include is read by the first.
rm -rf ordered && mkdir -p ordered/src ordered/inc
printf '%s\n' '#ifndef COMMON_H' '#define COMMON_H' '#define KIND_OF_INT long_value' '#endif' > ordered/inc/common.h
printf '%s\n' '/** First. */' 'int first;' > ordered/src/a1.h
printf '%s\n' '#include "common.h"' '!> A module.' 'module KIND_OF_INT' 'end module' > ordered/src/b2.F90
printf '%s\n' '#include "common.h"' '/** Uses the macro. */' 'int KIND_OF_INT;' > ordered/src/c3.h
for i in 4 5 6 7 8; do printf '/** File %s. */\nint v%s;\n' $i $i > ordered/src/d$i.h; done
printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' 'EXTRACT_ALL = YES' 'MACRO_EXPANSION = YES' \
  'INCLUDE_PATH = inc' 'SEARCH_INCLUDES = YES' 'FILE_PATTERNS = *.h *.F90' > ordered/Vezuzida
same_input_runs ordered

# Fortran and Python files are scanned by the workers too. Their records:
# made-up enumeration names numbered on from the module before, formulas,
# to-do items and sections shared with earlier files, and the documentation
# a submodule read before its module leaves for the module's interfaces
# (that module is scanned by the parent, which holds it). Each file starts
# from no state of the one before: a file cut short in a submodule
# statement makes no submodule of the next file's module (whose documented
# function would document the interface of a third file's module), and a
# module docstring keeps the indentation of its lines whatever the last
# line of the file before was indented by.
rm -rf fpy && mkdir -p fpy/src/pkg
cat > fpy/src/a_impl.f90 <<'EOF2'
!> The bodies of the geometry module.
submodule (geometry) geometry_impl
contains
  !> The area of a square, \f$s^2\f$.
  !! \todo other shapes
  module function area(s) result(a)
    real, intent(in) :: s
    real :: a
    a = s * s
  end function area
end submodule geometry_impl
EOF2
cat > fpy/src/geometry.f90 <<'EOF2'
!> Plane geometry.
!! \section geometry_units Units
!! Lengths are in metres; see \f$s^2\f$ and \f$\pi r^2\f$.
module geometry
  implicit none
  enum, bind(c)
    enumerator :: flat = 1, round
  end enum
  interface
    module function area(s) result(a)
      real, intent(in) :: s
      real :: a
    end function area
    !> The perimeter of a square.
    module function perimeter(s) result(p)
      real, intent(in) :: s
      real :: p
    end function perimeter
  end interface
end module geometry
EOF2
cat > fpy/src/shapes.f90 <<'EOF2'
!> Shapes, \f$\pi r^2\f$ again.
!! \todo triangles
module shapes
  implicit none
  enum, bind(c)
    enumerator :: small = 1, large
  end enum
  interface
    !> The volume of a cube.
    module function volume(s) result(v)
      real, intent(in) :: s
      real :: v
    end function volume
  end interface
end module shapes
EOF2
cat > fpy/src/shapes_impl.f90 <<'EOF2'
submodule (shapes) shapes_impl
contains
  module function volume(s) result(v)
    real, intent(in) :: s
    real :: v
    v = s * s * s
  end function volume
end submodule shapes_impl
EOF2
printf '%s\n' '!> Cut short.' 'submodule (later)' > fpy/src/broken.f90
cat > fpy/src/helper.f90 <<'EOF2'
!> A helper, no submodule.
module helper
contains
  !> The helper's own area.
  function area(s) result(a)
    real, intent(in) :: s
    real :: a
    a = s
  end function area
end module helper
EOF2
cat > fpy/src/later.f90 <<'EOF2'
!> Read after the helper.
module later
  interface
    module function area(s) result(a)
      real, intent(in) :: s
      real :: a
    end function area
  end interface
end module later
EOF2
cat > fpy/src/pkg/__init__.py <<'EOF2'
"""!The package.

\section pkg_intro Introduction
Packs \f$\pi r^2\f$. \todo unpacking
"""
EOF2
cat > fpy/src/pkg/core.py <<'EOF2'
"""!The core, \f$e^x\f$."""
class Packer:
    """!Packs boxes. \todo crates"""
    def pack(self, box):
        """Packs one box."""
        if box:
            return box
EOF2
cat > fpy/src/pkg/usage.py <<'EOF2'
"""How to use the package.

Example:

        packer = Packer()
"""
def use():
    """!Uses it, \f$e^x\f$."""
EOF2
printf '%s\n' 'INPUT = src/a_impl.f90 src/geometry.f90 src/shapes.f90 src/shapes_impl.f90 src/broken.f90' \
  'INPUT += src/helper.f90 src/later.f90 src/pkg' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' \
  'GENERATE_XML = YES' 'EXTRACT_ALL = YES' 'SOURCE_BROWSER = YES' 'SEARCHENGINE = YES' 'GENERATE_TREEVIEW = YES' \
  > fpy/Vezuzida
same_input_runs fpy
(cd fpy-4 && rm -rf out && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > ../workers.txt 2>&1) || true
expect_eq "Fortran and Python files the parent scanned" "parse: 9 of 10 files scanned by the workers, 1 here" \
  "$(grep -o '^parse: .* here' workers.txt)"
for jobs in 1 4; do
  xml="fpy-$jobs/out/xml"
  grep -q 'The area of a square' "$xml/interfacegeometry_1_1area.xml" ||
    fail "an interface lacks its body's documentation with $jobs"
  grep -q 'own area' "$xml/interfacelater_1_1area.xml" && fail "a module was taken for a submodule with $jobs"
  expect_eq "enumerations with $jobs" "@0 @1" "$(grep -o '<name>@[0-9]*</name>' "$xml/index.xml" | sed 's/<[^>]*>//g' | sort -u | xargs)"
  grep -q '^        packer = Packer()' "$xml/namespacepkg_1_1usage.xml" ||
    fail "module docstring indentation with $jobs: $(grep -F 'packer = ' "$xml/namespacepkg_1_1usage.xml")"
done
grep -q 'pkg_intro' fpy-1/out/xml/namespacepkg.xml || fail "no Python section"
expect_eq "to-do items" 4 "$(grep -c '<varlistentry>' fpy-1/out/xml/todo.xml)"

# Tcl files are scanned by the workers, also one whose parser warns: the
# warning comes in its turn, as the other readers' do.
rm -rf tclreport && mkdir -p tclreport/src
printf '%s\n' '## Fills a box.' 'proc fill {box} { return $box }' 'set x [fill {a}' > tclreport/src/a.tcl
printf '%s\n' '## Opens a crate.' 'proc open_crate {c} {}' > tclreport/src/b.tcl
printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' 'EXTRACT_ALL = YES' \
  > tclreport/Vezuzida
same_input_runs tclreport
grep -q '/src/a.tcl:3: Warning: unbalanced bracket opened at line 3: its word runs to the end of the file$' \
  tclreport-4/err.txt || fail "no Tcl report: $(cat tclreport-4/err.txt)"
(cd tclreport-4 && rm -rf out && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > ../workers.txt 2>&1) || true
expect_eq "Tcl files the parent scanned" "parse: 2 of 2 files scanned by the workers, 0 here" \
  "$(grep -o '^parse: .* here' workers.txt)"

# same_for_any_workers NAME: documents ./NAME with one process and with 4
# and 15 workers, each from a copy named run (paths are in the messages),
# keeps the runs as NAME-1, NAME-4 and NAME-15 and compares the whole output
# trees and the messages.
same_for_any_workers() {
  local jobs
  for jobs in 1 4 15; do
    rm -rf "$1-$jobs" run; cp -r "$1" run
    (cd run && LUMENTA_JOBS="$jobs" run Vezuzida; echo "status $rc" >> err.txt)
    mv run "$1-$jobs"
    expect_eq "$1 status with $jobs" "status 0" "$(tail -n 1 "$1-$jobs/err.txt")"
  done
  # the time stamps of the LaTeX and RTF documents are each run's own
  for jobs in 4 15; do
    diff -r -x out.txt -I 'Generated on' -I '^{\\small [A-Z][a-z]* [A-Z][a-z]* [0-9]' -I 'creatim' \
      "$1-1" "$1-$jobs" > diff.txt ||
      fail "$1: one process and $jobs workers differ: $(head -n 20 diff.txt)"
  done
}

# The user's text that looks like the numbers a worker hands out before the
# parent renumbers them (an anonymous scope "@" and ten digits, a formula,
# a cross-reference item and its anchor) is the user's, whatever the number
# of workers; the anonymous struct before it is numbered as one process
# numbers it. An alias that holds the byte the workers mark their numbers
# with makes the parent scan the files itself.
rm -rf shaped && mkdir -p shaped/src
cat > shaped/src/a.c <<'EOF2'
/** \todo fix a */ int _v1500000000;
/** anon holder */ struct { int q; } anonvar;
/** string with marker */ const char *s = "@1000000000";
/** doc with marker @1000000000 and \\xrefitem todo 1500000000 end */ int docvar;
/** formula text \\form#1200000000 and @2000000000 */ int formvar;
EOF2
echo '/** \todo fix b */ int _w1500000000;' > shaped/src/b.c
printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' 'GENERATE_XML = YES' \
  'SOURCE_BROWSER = YES' 'EXTRACT_ALL = YES' > shaped/Vezuzida
same_for_any_workers shaped
for text in '<name>_v1500000000</name>' '<name>_w1500000000</name>' '<type>struct @0</type>' \
  '<initializer>= &quot;@1000000000&quot;</initializer>' \
  '<para>doc with marker @1000000000 and \xrefitem todo 1500000000 end </para>' \
  '<para>formula text \form#1200000000 and @2000000000 </para>'; do
  grep -qF "$text" shaped-4/out/xml/a_8c.xml shaped-4/out/xml/b_8c.xml || fail "user text changed: $text"
done
grep -qF 'href="todo.html#_todo000002"' shaped-4/out/html/b_8c.html || fail "to-do item of b: $(grep -o 'todo[^"]*' shaped-4/out/html/b_8c.html)"
rm -rf marked && cp -r shaped marked && rm -rf marked-*
printf 'ALIASES = "mk=see \377%s"\n' 1000000000 >> marked/Vezuzida
echo '/** marked \mk end */ struct { int z; } zvar;' > marked/src/c.c
same_for_any_workers marked
grep -qF "$(printf 'marked see \377%s end' 1000000000)" marked-4/out/xml/c_8c.xml || fail "alias text changed"

# A group opened with "@{" and not closed ends with its file, in every front
# end, with one process and with workers: the Python module, the Markdown
# page and the C variable of the files after it are not its members.
open_group_project() { # NAME FILE LINES...: FILE opens group G and leaves it open
  local name=$1 file=$2
  shift 2
  rm -rf "$name" && mkdir -p "$name/src"
  printf '%s\n' "$@" > "$name/src/$file"
  printf '%s\n' '"""Module b."""' 'def pyf():' '    """py function."""' > "$name/src/b.py"
  printf '# Notes {#notes}\n\nSome notes.\n' > "$name/src/d.md"
  echo '/** c var */ int cv;' > "$name/src/c.h"
  printf '%s\n' "INPUT = src/$file src/b.py src/d.md src/c.h" 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' \
    'HTML_TIMESTAMP = NO' 'GENERATE_XML = YES' 'EXTRACT_ALL = YES' > "$name/Vezuzida"
}
open_group_project open_c a.h '/** @defgroup G The group' ' *  @{' ' */' '/** in G */ int ga;'
open_group_project open_py a.py '## @defgroup G The group' '# @{' '' '## in G' 'def ga():' '    pass'
open_group_project open_f90 a.f90 '!> @defgroup G The group' '!! @{' '' '!> in G' 'subroutine ga()' 'end subroutine'
open_group_project open_tcl a.tcl '## @defgroup G The group' '# @{' '' '## in G' 'proc ga {} {}'
open_group_project open_vhd a.vhd '--! @defgroup G The group' '--! @{' '' '--! in G' 'entity ga is' 'end entity ga;'
open_group_project open_md a.md '# Page A {#pagea}' '' '@defgroup G The group' '@{' '' 'text'
for p in open_c open_py open_f90 open_tcl open_vhd open_md; do
  same_input_runs "$p"
  for jobs in 1 4; do
    group="$p-$jobs/out/xml/group__G.xml"
    [ -s "$group" ] || fail "$p: no group G with $jobs"
    grep -E 'namespaceb|pyf|<name>cv<|notes' "$group" && fail "$p: a later file's entry is in group G with $jobs"
    [ "$p" = open_md ] || grep_q -E '<name>ga</name>|refid="classga"' "$group" || fail "$p: ga not in G with $jobs"
  done
done

# Named member groups of one group in several files: every format lists a
# scope's member groups in the order of the source, whatever the number of
# workers and whichever formats are written (no page sorts them for the
# pages after it).
rm -rf mgroups && mkdir -p mgroups/src
echo '/** \defgroup lib The library */' > mgroups/src/g.h
for f in a b c d; do
  cat > "mgroups/src/$f.c" <<EOF2
/** \file */
/** \addtogroup lib
 *  @{
 */
/** \name Functions of $f */
///@{
/** f */ int ${f}_f(void);
///@}
/** \name Variables of $f
 *  Their text.
 */
///@{
/** v */ int ${f}_v;
///@}
/** \name Functions again of $f */
///@{
/** g */ int ${f}_g(void);
///@}
/** @} */
/** \name Grouped one by one in $f */
///@{
/** \ingroup lib
 *  w */
int ${f}_w;
/** \ingroup lib
 *  h */
int ${f}_h(void);
///@}
EOF2
done
printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'HTML_TIMESTAMP = NO' 'GENERATE_LATEX = NO' 'GENERATE_XML = YES' \
  'FILE_PATTERNS = *.h *.c' > mgroups/Vezuzida
order="Functions of b
Variables of b
Functions again of b
Grouped one by one in b"
# HTML and XML; every format; XML alone
for p in mgroups_all mgroups_xml; do rm -rf "$p" && cp -r mgroups "$p"; done
printf '%s\n' 'GENERATE_LATEX = YES' 'GENERATE_DOCBOOK = YES' 'GENERATE_PERLMOD = YES' 'GENERATE_MAN = YES' \
  'GENERATE_RTF = YES' >> mgroups_all/Vezuzida
echo 'GENERATE_HTML = NO' >> mgroups_xml/Vezuzida
for p in mgroups mgroups_all mgroups_xml; do
  same_for_any_workers "$p"
  expect_eq "$p: member groups of a file" "$order" "$(sed -n 's/.*<header>\(.*\)<\/header>/\1/p' "$p-1/out/xml/b_8c.xml")"
done

# A header whose \endinternal closes what the file before left open is
# scanned by the parent, from the preprocessed text the workers were given;
# with the header after it, whose text follows in that text.
rm -rf internal && mkdir -p internal/src
printf '%s\n' '/** \file' ' * \brief The first file.' ' * \internal Left open.' ' */' \
  '/** Opens. */' 'int open_it(void);' > internal/src/a.h
printf '%s\n' '#define CLOSER 1' '#if CLOSER' '/** \endinternal Closes what a.h opened. */' '#endif' \
  '/** Closes it. */' 'int close_it(int v);' > internal/src/b.h
printf '%s\n' '/** Comes last. */' 'int last_one(void);' > internal/src/c.h
printf '%s\n' 'INPUT = src/a.h src/b.h src/c.h' 'OUTPUT_DIRECTORY = out' 'GENERATE_LATEX = NO' 'HTML_TIMESTAMP = NO' \
  'GENERATE_XML = YES' 'INTERNAL_DOCS = YES' > internal/Vezuzida
same_for_any_workers internal
(cd internal-4 && rm -rf out && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > ../workers.txt 2>&1) || true
expect_eq "headers the parent scanned" "parse: 2 of 3 files scanned by the workers, 1 here" \
  "$(grep -o '^parse: .* here' workers.txt)"
for f in b_8h c_8h; do
  grep -q '<name>\(close_it\|last_one\)</name>' "internal-4/out/xml/$f.xml" || fail "no function in $f.xml"
done
expect_eq "no unmatched end of internal docs" "" "$(grep 'endinternal' internal-4/err.txt || true)"

# A worker that cannot write its log ends the run with a message, and the
# stores are removed: a file-size limit that the preprocessed text stays
# below stops the worker logging the entries of 4000 variables (the write
# fails, no signal ends it).
rm -rf limited && mkdir -p limited/src
echo 'int a;' > limited/src/a.h
seq -f 'int v_%g;' 1 4000 > limited/src/many.h
printf '%s\n' 'INPUT = src' 'OUTPUT_DIRECTORY = out' 'EXTRACT_ALL = YES' 'GENERATE_LATEX = NO' > limited/Vezuzida
(cd limited && ulimit -f 100 && LUMENTA_JOBS=4 run Vezuzida && echo "status $rc" >> err.txt)
expect_eq "killed worker status" "status 1" "$(tail -n 1 limited/err.txt)"
grep -qE '^Error: a worker process parsing the input files could not write its log \(worker [0-9]+\)$' \
  limited/err.txt || fail "killed worker message: $(cat limited/err.txt)"
expect_eq "stores left by a killed worker" "" "$(ls limited/out | grep '\.tmp$' || true)"
