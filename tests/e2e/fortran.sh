# Fortran sources through the whole run: free form, fixed form and a
# preprocessed file; a file the scanner gives up on is reported and leaves
# the next file alone.

mkdir -p src bad
cat > src/m.f90 <<'F'
!> Shared values.
module m
  integer :: a = 1 !< the first
  integer :: b = 2 !< the second
end module m
F
cat > src/geo.f90 <<'F'
!> Geometry helpers.
MODULE Geometry
  use m, only: a, b
  use iso_fortran_env
  implicit none
  private
  public :: area, swap

  !> Swaps two values.
  interface swap
    module procedure swap_int, swap_real
  end interface swap
contains
  !> Computes the area.
  !! Of a circle.
  real function area(r)
    real, intent(in) :: r !< radius
    area = 3.14159 * square(r); area = area + a - b
  contains
    !> Internal to area.
    real function square(v)
      real, intent(in) :: v
      square = v * v
    end function square
  end function area

  !> Swaps integers.
  subroutine swap_int(x, y)
    integer, intent(inout) :: x, y
    integer :: t
    t = x; x = y; y = t
  end subroutine swap_int

  !> Swaps reals.
  subroutine swap_real(x, y)
    real, intent(inout) :: x, &
      & y
    real :: t
    t = x; x = y; y = t
  end subroutine swap_real
END MODULE Geometry
F
cat > src/old.f <<'F'
C     A fixed-form subroutine.
      SUBROUTINE OLDSUM(N, TOTAL)
      INTEGER N, I,
     1   TOTAL
      TOTAL = 0
      DO 10 I = 1, N
         TOTAL = TOTAL + I
   10 CONTINUE
      END
F
cat > src/opt.F90 <<'F'
module opt
contains
#ifdef FAST
  !> The fast way.
  subroutine fast_way()
  end subroutine fast_way
#else
  !> The slow way.
  subroutine slow_way()
  end subroutine slow_way
#endif
end module opt
F
printf 'module cut\n  integer :: k\n' > bad/b1.f90
printf 'module cut2\ncontains\n  subroutine s(a)\n    integer :: a\n' > bad/b2.f90
printf 'end\n' > bad/b3.f90
cat > bad/b4.f90 <<'F'
module after
contains
  !> Still documented.
  subroutine fine()
  end subroutine fine
end module after
F

if command -v gfortran >/dev/null 2>&1; then
  (mkdir -p gf && cd gf && for f in m.f90 geo.f90 old.f; do gfortran -fsyntax-only "../src/$f" || exit 1; done &&
   gfortran -fsyntax-only -cpp -DFAST ../src/opt.F90 && gfortran -fsyntax-only ../bad/b4.f90) ||
    fail "the fixture is not valid Fortran"
else
  echo "gfortran is not installed: the fixture's Fortran is not checked"
fi

printf 'INPUT = src bad\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nPREDEFINED = FAST\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nHTML_TIMESTAMP = NO\nWARN_LOGFILE = warn.log\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
grep -qxF "Parsing file $PWD/src/geo.f90..." out.txt || fail "geo.f90 not parsed: $(head -20 out.txt)"
grep -qxF "Prepassing fixed form of $PWD/src/old.f" out.txt || fail "no prepass for old.f"
grep -qxF "Preprocessing $PWD/src/opt.F90..." out.txt || fail "opt.F90 not preprocessed"
if grep -qF "Preprocessing $PWD/src/geo.f90" out.txt; then fail "geo.f90 preprocessed"; fi

# A unit left open is reported as a warning, in the log too, at its line,
# and what the file holds is documented all the same.
expect_eq "reports" "$PWD/bad/b1.f90:1: Warning: the module 'cut' begun here has no end; it is closed at the end of the file
$PWD/bad/b2.f90:3: Warning: the subroutine 's' begun here has no end; it is closed at the end of the file
$PWD/bad/b2.f90:1: Warning: the module 'cut2' begun here has no end; it is closed at the end of the file
$PWD/bad/b3.f90:1: Warning: this end statement closes no open unit; it is skipped" \
  "$(grep -F -e 'has no end' -e 'closes no' warn.log)"
if grep -qF 'Error in file' err.txt; then fail "a report outside the reporters: $(grep -F 'Error in' err.txt)"; fi
if grep -qF 'nothing of this file' warn.log; then fail "a file given up on: $(grep -F 'nothing of' warn.log)"; fi
grep -qF '<name>k</name>' out/xml/modulecut.xml || fail "the unit without its end lost its variable"
grep -qF '<name>s</name>' out/xml/modulecut2.xml || fail "the unit without its end lost its subroutine"

html=out/html
page=$html/modulegeometry.html
[ -f "$page" ] || fail "no page for the module: $(ls $html)"
grep -qF '<title>My Project: geometry Module Reference</title>' "$page" || fail "module title"
# The documented function with its argument's intent and description.
grep -qF 'Computes the area.' "$page" || fail "area's documentation"
grep -qF 'real, intent(in)' "$page" || fail "r's type"
grep -q 'paramdir">\[in\]</td><td class="paramname">r</td><td>radius' "$page" || fail "r documented as [in]"
# The generic interface holds both module procedures.
swap=$html/interfacegeometry_1_1swap.html
[ -f "$swap" ] || fail "no page for the interface: $(ls $html)"
grep -qF 'swap_int' "$swap" && grep -qF 'swap_real' "$swap" || fail "swap's procedures"
grep -qF 'Swaps integers.' "$swap" || fail "swap_int completed from the module"
# An internal procedure is its host's own: no member anywhere, and no name
# glued to the host's. A module that is only used has no compound.
if grep -rlF -e 'Internal to area.' -e 'area::square' $html out/xml; then fail "the internal procedure is documented"; fi
if ls out/xml | grep -F namespace; then fail "a compound for a module that is only used"; fi
# The #ifdef decided which subroutine is documented.
grep -qF 'fast_way' $html/moduleopt.html || fail "fast_way missing"
if grep -qF 'slow_way' $html/moduleopt.html; then fail "slow_way documented"; fi
grep -qF 'oldsum' $html/old_8f.html || fail "the fixed-form subroutine"
# The file read after the broken ones is whole.
grep -qF 'Still documented.' $html/moduleafter.html || fail "the file after the broken ones"

python3 "$FIXTURES/check_site.py" "$html" > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

mv out first
run
expect_eq "second status" 0 "$rc"
diff -r first/html out/html > site.diff || fail "two runs differ: $(head -5 site.diff)"

# The listings with the source browser on: keywords, types, comments and
# strings in their classes, names linked where a USE statement or the
# global scope makes them visible, references between the members, and
# documentation blocks stripped with their lines or kept as comments.
mkdir -p hl/src && cd hl
cp ../src/old.f src/old.f
cat > src/calc.f90 <<'F'
!> Helpers.
module calc
  implicit none
contains
  !> Doubles.
  subroutine twice(x)
    integer, intent(inout) :: x
    x = 2 * x
  end subroutine twice
  !> Halves.
  subroutine half(x)
    integer, intent(inout) :: x
    x = x / 2
  end subroutine half
end module calc
F
cat > src/main.f90 <<'F'
!> Runs things.
subroutine runner(a)
  use calc, only: twice
  integer :: a
  integer :: i
  character(len=3) :: s = 'abc' ! note
  do i = 1, 3
    CALL MyFunc (a)
    call twice(a)
    call half(a)
  end do
end subroutine runner
!> A global one.
!! With more.
!! And more.
subroutine myfunc(y)
  integer :: y
  call twice(y)
end subroutine myfunc
F
cat > src/store.f90 <<'F'
!> Counts.
module store
  integer :: myfunc = 0 !< named like the subroutine
contains
  !> Counts once more.
  subroutine bump()
    myfunc = myfunc + 1
  end subroutine bump
end module store
F
if command -v gfortran >/dev/null 2>&1; then
  (mkdir -p gf && cd gf && gfortran -fsyntax-only ../src/calc.f90 && gfortran -fsyntax-only ../src/main.f90 &&
   gfortran -fsyntax-only ../src/store.f90) || fail "the listing fixture is not valid Fortran"
fi
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\nHTML_TIMESTAMP = NO\nSOURCE_BROWSER = YES\nREFERENCED_BY_RELATION = YES\n' > Vezuzida
run
expect_eq "listing status" 0 "$rc"
html=out/html
main=$html/main_8f90_source.html
[ -f "$main" ] || fail "no listing of main.f90: $(ls $html)"
for want in '<span class="keyword">subroutine </span>' '<span class="keywordflow">do</span>' \
  '<span class="keywordtype">integer</span>' '<span class="comment">! note</span>' \
  '<span class="stringliteral">&#39;abc&#39;</span>'; do
  grep -qF "$want" "$main" || fail "main.f90's listing lacks $want"
done
# MyFunc is written as the file has it and linked to its documentation,
# with the blanks before its arguments; CALL is a keyword.
myfunc=$(grep -o '<span class="keyword">CALL</span> <a class="code" href="[^"]*">MyFunc</a> (a)' "$main") || fail "MyFunc not linked: $(grep -F 'CALL' "$main")"
target=${myfunc#*href=\"}; target=${target%%\"*}
grep -qF "name=\"${target#*#}\"" "$html/${target%%#*}" || grep_q -F "id=\"${target#*#}\"" "$html/${target%%#*}" ||
  fail "myfunc's link reaches no anchor: $target"
# Only the names of the ONLY list link, and only until the unit's END.
grep -qE 'call</span> <a class="code" href="[^"]*">twice</a>\(a\)' "$main" || fail "twice not linked"
grep -qF 'call</span> half(a)' "$main" || fail "half linked though not in the ONLY list"
grep -qF 'call</span> twice(y)' "$main" || fail "twice linked after the unit's END"
# A module variable named like the subroutine is never linked.
if grep -qF '>myfunc</a>' $html/store_8f90_source.html; then fail "store's variable linked"; fi
# The three-line block before myfunc leaves three line numbers out.
for n in 13 14 15; do
  if grep -qF "name=\"l000$n\"" "$main"; then fail "line $n of the stripped block is written"; fi
done
grep -qF 'name="l00016"' "$main" || fail "the line after the stripped block is missing"
# The fixed form: a C line is one comment, CONTINUE in column 7 a flow keyword.
grep -qF '<span class="comment">C     A fixed-form subroutine.</span>' $html/old_8f_source.html || fail "the C comment line"
grep -qF '   10 <span class="keywordflow">CONTINUE</span>' $html/old_8f_source.html || fail "CONTINUE in column 7"
# The references are listed on both sides.
grep -qF 'Referenced by <a class="el" href="main_8f90_source.html#l00002">runner()</a>' $html/main_8f90.html ||
  fail "myfunc is not referenced by runner: $(grep -o 'Referenced by[^.]*' $html/main_8f90.html)"
python3 "$FIXTURES/check_site.py" "$html" > faults.txt || fail "faults in the listing pages: $(head -5 faults.txt)"
mv out first
run
diff -r first/html out/html > site.diff || fail "two listing runs differ: $(head -5 site.diff)"
# Kept, the block is written as comments in its lines.
printf 'STRIP_CODE_COMMENTS = NO\n' >> Vezuzida
rm -rf out
run
expect_eq "unstripped status" 0 "$rc"
for n in 13 14 15; do
  grep -qE "name=\"l000$n\"></a>.*<span class=\"comment\">!" "$main" || fail "line $n of the kept block: $(grep -F "l000$n" "$main")"
done
cd ..

# A module that is private by default and lists its public names, and a
# submodule in a file read before or after the module's: the listed type
# and the interfaces have pages, and the bodies' documentation reaches them,
# after the interface's own where both are documented.
mkdir -p sub/src && cd sub
cat > src/shapes.f90 <<'F'
!> Shapes.
module shapes
  implicit none
  private
  public :: point, area, perimeter
  !> A point.
  type :: point
    real :: x !< abscissa
  end type point
  interface
    module function area(r) result(a)
      real, intent(in) :: r
      real :: a
    end function area
    !> Perimeter of a circle.
    !!
    !! Interface details.
    module function perimeter(r) result(p)
      real, intent(in) :: r
      real :: p
    end function perimeter
  end interface
end module shapes
F
cat > src/impl.f90 <<'F'
!> The bodies.
submodule (shapes) shapes_impl
  implicit none
contains
  !> Area body.
  module function area(r) result(a)
    real, intent(in) :: r
    real :: a
    a = 3.14 * r * r
  end function area
  !> Perimeter body.
  !!
  !! Body details.
  module function perimeter(r) result(p)
    real, intent(in) :: r
    real :: p
    p = 6.28 * r
  end function perimeter
end submodule shapes_impl
F
if command -v gfortran >/dev/null 2>&1; then
  (mkdir -p gf && cd gf && gfortran -fsyntax-only ../src/shapes.f90 ../src/impl.f90) || fail "the submodule fixture is not valid Fortran"
fi
for order in "src/impl.f90 src/shapes.f90" "src/shapes.f90 src/impl.f90"; do
  rm -rf out
  printf 'INPUT = %s\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nHTML_TIMESTAMP = NO\nWARN_LOGFILE = warn.log\n' "$order" > Vezuzida
  run
  expect_eq "submodule status ($order)" 0 "$rc"
  html=out/html
  [ -f $html/typeshapes_1_1point.html ] || fail "no page for the listed type: $(ls $html)"
  grep -qF 'abscissa' $html/typeshapes_1_1point.html || fail "the type's component"
  grep -qF 'Area body.' $html/interfaceshapes_1_1area.html || fail "the body's documentation on the interface ($order)"
  grep -qF 'Area body.' $html/moduleshapes__impl.html || fail "the submodule's page"
  # both texts on the member the module lists, the interface's first
  expect_eq "the interface's texts ($order)" 'Perimeter of a circle.
Interface details.
Perimeter body.
Body details.' "$(sed -n '/<memberdef/,/<\/memberdef>/p' out/xml/interfaceshapes_1_1perimeter.xml | grep -o '<para>[^<]*' |
    sed 's/<para>//; s/ *$//')"
  grep -qF 'Perimeter body.' $html/moduleshapes__impl.html || fail "the submodule's page lost the body ($order)"
  if grep -qF 'Perimeter of a circle.' $html/moduleshapes__impl.html; then fail "the interface's text on the body ($order)"; fi
  if grep -qF 'nothing of this file' warn.log; then fail "a file given up on: $(cat warn.log)"; fi
done
cd ..

# The idioms of larger codes: free form indented like fixed form (the
# extension names the form), free form in .F files named by the mapping, a
# C comment on a directive line, one module read from two files, and a
# type with constructors in a generic interface of its name.
mkdir -p big/src/one big/src/two && cd big
cat > src/ind.f90 <<'F'
      module ind
      !> A type.
      type t
        integer :: k
     end type
      end module ind
F
cat > src/free.F <<'F'
      module freedot
      implicit none
      !> Kept.
      integer :: answer = 42
      contains
      subroutine s()
     end subroutine s
      end module freedot
F
cat > src/cm.F90 <<'F'
#ifdef NOT_DEFINED /* the module a */
module a
end module a
#else
module b
end module b
#endif // no C comment here either
F
cat > src/one/mm.f90 <<'F'
module mm
  implicit none
  integer, parameter :: n = 3
  logical, dimension(n) :: flags
  type :: box
    integer :: Dimension
  end type
end module mm
F
cat > src/two/mm.f90 <<'F'
module mm
  implicit none
  integer, parameter :: n = 3
  logical flags( n )
end module mm
F
cat > src/shapes.f90 <<'F'
module shapes
  implicit none
  !> A circle.
  type :: circle
    real :: r
  end type circle
  !> Makes a circle.
  interface circle
    module procedure new_circle
  end interface
contains
  function new_circle(r) result(c)
    real, intent(in) :: r
    type(circle) :: c
    c%r = r
  end function new_circle
end module shapes
F
# A coarray's codimension is part of its type, as a dimension is.
cat > src/coarray.f90 <<'F'
module tricky
  implicit none
  integer :: counter[*]
  real, allocatable :: w(:,:)
  real, codimension[*] :: total
  real, allocatable :: grid(:)[:]
  integer :: pair[2,*], plain
end module tricky
F
if command -v gfortran >/dev/null 2>&1; then
  (mkdir -p gf && cd gf && for f in ind.f90 one/mm.f90 two/mm.f90 shapes.f90; do gfortran -fsyntax-only "../src/$f" || exit 1; done &&
   gfortran -fsyntax-only -ffree-form -cpp ../src/free.F && gfortran -fsyntax-only -cpp ../src/cm.F90 &&
   gfortran -fsyntax-only -fcoarray=single ../src/coarray.f90) ||
    fail "the fixture of larger codes is not valid Fortran"
fi
printf 'INPUT = src\nRECURSIVE = YES\nFILE_PATTERNS = *.f90 *.F *.F90\nEXTENSION_MAPPING = F=FortranFree\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nOPTIMIZE_FOR_FORTRAN = YES\nHTML_TIMESTAMP = NO\nWARN_LOGFILE = warn.log\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
grep -qxF 'Adding custom extension mapping: .f will be treated as language fortranfree' out.txt ||
  fail "the mapping of the form: $(grep -i mapping out.txt err.txt)"
if grep -qF 'Prepassing fixed form' out.txt; then fail "a file read as fixed form: $(grep -F Prepassing out.txt)"; fi
[ ! -s warn.log ] || fail "warnings: $(cat warn.log)"
xml=out/xml
grep -qF 'A type.' $xml/typeind_1_1t.xml || fail "the indented module's type"
grep -qF 'Kept.' $xml/modulefreedot.xml || fail "the free-form .F file"
[ -f $xml/moduleb.xml ] || fail "no module b: $(ls $xml)"
if ls $xml | grep_q -E '^module(a|module)\.xml$'; then fail "the directive's comment read as code: $(ls $xml)"; fi
grep -qF '<compound refid="typeshapes_1_1circle" kind="type">' $xml/index.xml ||
  fail "the type with constructors: $(grep -F circle $xml/index.xml)"
grep -qF 'Makes a circle.' $xml/moduleshapes.xml || fail "the constructor interface as a member of the module"
while IFS= read -r want; do
  grep -qxF "        <definition>$want</definition>" $xml/moduletricky.xml ||
    fail "no member [$want]: $(grep '<definition>' $xml/moduletricky.xml)"
done <<'CASES'
integer, codimension[*] tricky::counter
real, dimension(:,:), allocatable tricky::w
real, codimension[*] tricky::total
real, dimension(:), codimension[:], allocatable tricky::grid
integer, codimension[2,*] tricky::pair
integer tricky::plain
CASES
expect_eq "members of the coarray module" 6 "$(grep -c '<memberdef' $xml/moduletricky.xml)"
cd ..

# A name a macro of the project's include file makes, on a continuation
# line of a preprocessed file, is kept as written; a block whose end is
# lost costs that block only; bindings after a "private" in a type's
# contains part are private, and an extending type's override is not
# listed again as inherited.
mkdir -p json/src && cd json
cat > src/m.F90 <<'F'
module m
  implicit none
  !> The file type.
  type :: json_file
    integer :: i = 0
  end type json_file
  !> Constructor.
  interface json_file
    module procedure initialize_json_file, &
                     MAYBEWRAP(initialize_json_file_from_string)
  end interface
  !> Another.
  integer, parameter :: k = 1
contains
  !> Makes one.
  function initialize_json_file() result(f)
    type(json_file) :: f
  end function
  !> Makes one from a string.
  function initialize_json_file_from_string(s) result(f)
    character(len=*) :: s
    type(json_file) :: f
  end function
end module m
F
cat > src/lost.f90 <<'F'
module lost
  !> Generic.
  interface g
    module procedure a
  !> Kept after the block.
  integer, parameter :: n = 2
contains
  !> A.
  subroutine a()
  end subroutine a
end module lost
F
cat > src/tb.f90 <<'F'
!> Bindings.
module tb
  implicit none
  !> The base.
  type, abstract :: base
    integer :: shown = 0 !< a component
  contains
    private
    !> Hidden one.
    procedure :: hid => base_hid
    !> Destroys.
    procedure(d_if), deferred, public :: destroy
    !> Shown one.
    procedure, public :: vis => base_vis
  end type base
  !> A leaf.
  type, extends(base) :: leaf
  contains
    !> Destroys the leaf.
    procedure :: destroy => leaf_destroy
  end type leaf
  abstract interface
    subroutine d_if(self)
      import :: base
      class(base), intent(inout) :: self
    end subroutine d_if
  end interface
contains
  subroutine base_hid(self)
    class(base), intent(in) :: self
  end subroutine base_hid
  subroutine base_vis(self)
    class(base), intent(in) :: self
  end subroutine base_vis
  subroutine leaf_destroy(self)
    class(leaf), intent(inout) :: self
  end subroutine leaf_destroy
end module tb
F
if command -v gfortran >/dev/null 2>&1; then
  (mkdir -p gf && cd gf && gfortran -fsyntax-only -cpp -D'MAYBEWRAP(x)=x' ../src/m.F90 && gfortran -fsyntax-only ../src/tb.f90) ||
    fail "the fixture is not valid Fortran"
fi
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nOPTIMIZE_FOR_FORTRAN = YES\nHTML_TIMESTAMP = NO\nWARN_LOGFILE = warn.log\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
expect_eq "warnings" "$PWD/src/lost.f90:3: Warning: the interface 'g' begun here has no end; it is closed at line 6" "$(cat warn.log)"
xml=out/xml
for want in '<definition>integer, parameter m::k</definition>' 'Another.' 'Makes one.' 'Makes one from a string.' \
  '<definition>generic m::json_file</definition>'; do
  grep -qF "$want" $xml/modulem.xml || fail "the module lacks $want: $(grep -F '<name>' $xml/modulem.xml)"
done
grep -qF 'Kept after the block.' $xml/modulelost.xml || fail "the declaration after the open block"
grep -qF 'A.' $xml/modulelost.xml || fail "the subroutine after the open block"
# hid is private, vis and destroy public; the leaf's destroy is its own
# row only, and the base's vis is inherited
expect_eq "binding access" 'destroy public
hid private
vis public' "$(grep -o 'prot="[a-z]*"[^>]*><scope>tb::base</scope><name>[a-z]*</name>' $xml/typetb_1_1base.xml |
  grep -v shown | sed 's/prot="\([a-z]*\)".*<name>\(.*\)<\/name>/\2 \1/')"
rows=$(python3 - out/html/typetb_1_1leaf.html <<'P'
import re, sys
page = open(sys.argv[1]).read()
for row in re.finditer(r'<tr class="(memitem|inherit|heading)[^"]*"[^>]*>.*?</tr>', page, re.S):
    text = ' '.join(re.sub(r'<[^>]+>', '', row.group(0)).split())
    if 'destroy' in text or 'inherited from' in text or ' vis ' in text.replace('&#160;', ' '):
        print(text.replace('&#160;', ' ').replace('&gt;', '>'))
P
)
expect_eq "the leaf's rows" 'procedure destroy => leaf_destroy
 Public Member Functions inherited from tb::base
procedure, public vis => base_vis
 Public Attributes inherited from tb::base' "$rows"
cd ..

# Every comment warning names the line its text stands on: behind comments
# on components, enumerators and bindings, and a comment cut off by a
# continuation.
mkdir -p lines && cd lines
cat > w.f90 <<'F'
module w
  integer :: a, & !< first \cone
             b
  !> enum doc \ctwo
  enum, bind(c)
    enumerator :: red = 1 !< red \cthree
  end enum
  type :: t
    integer :: c !< comp \cfour
  contains
    procedure :: b => w_b !< binding \cfive
    procedure :: d !< binding \csix
  end type t
contains
  subroutine w_b(self)
    class(t) :: self
  end subroutine w_b
  subroutine d(self)
    class(t) :: self
  end subroutine d
end module w
F
printf 'INPUT = w.f90\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\nWARN_LOGFILE = warn.log\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
expect_eq "comment warnings" "$PWD/w.f90:2: Warning: Found unknown command \`\\cone'
$PWD/w.f90:4: Warning: Found unknown command \`\\ctwo'
$PWD/w.f90:6: Warning: Found unknown command \`\\cthree'
$PWD/w.f90:9: Warning: Found unknown command \`\\cfour'
$PWD/w.f90:11: Warning: Found unknown command \`\\cfive'
$PWD/w.f90:12: Warning: Found unknown command \`\\csix'" "$(grep -F 'unknown command' warn.log | sort -u | sort -t: -k2 -n)"
cd ..

# A fypp template read as Fortran keeps its expressions as written in
# every name, type, interface and binding, with no blank before a "${"; a
# listed procedure still joins the module's procedure of its name, and a
# binding's target is one name, not a name and a binding of its own.
mkdir -p fypp/src && cd fypp
cat > src/tpl.fypp <<'F'
#:set KINDS = [("sp", "real(sp)"), ("dp", "real(dp)")]
!> Templates.
module tpl
  use iso_fortran_env, only: sp => real32, dp => real64
  implicit none
  interface assignment(=)
#:for k1, t1 in KINDS
    !> Assigns a vector.
    pure module subroutine assign_log${k1}$_large(self, v)
      integer, intent(out) :: self
      complex(${k1}$), intent(in) :: v
    end subroutine assign_log${k1}$_large
#:endfor
  end interface
  !> Reduces.
  interface reduce
#:for k1, t1 in KINDS
    module procedure stdlib${k1}$_tzrzf
#:endfor
  end interface reduce
#:for k1, t1 in KINDS
  !> A box.
  type :: box_${k1}$_type
    ${t1}$ :: v
  contains
    procedure, non_overridable :: at => at_value_${k1}$
  end type box_${k1}$_type
#:endfor
contains
#:for k1, t1 in KINDS
  !> Reduces one.
  subroutine stdlib${k1}$_tzrzf(a)
    real(${k1}$), intent(inout) :: a
  end subroutine stdlib${k1}$_tzrzf
  !> The value.
  pure ${t1}$ function at_value_${k1}$(self) result(val)
    class(box_${k1}$_type), intent(in) :: self
    val = self%v
  end function at_value_${k1}$
#:endfor
end module tpl
F
if command -v fypp >/dev/null 2>&1 && command -v gfortran >/dev/null 2>&1; then
  (mkdir -p gf && cd gf && fypp ../src/tpl.fypp tpl.f90 && gfortran -fsyntax-only tpl.f90) || fail "the template is not valid Fortran"
fi
printf 'INPUT = src\nFILE_PATTERNS = *.fypp\nEXTENSION_MAPPING = fypp=FortranFree\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nHTML_TIMESTAMP = NO\nWARN_LOGFILE = warn.log\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
[ ! -s warn.log ] || fail "warnings: $(cat warn.log)"
xml=out/xml
for want in '<name>assign_log${k1}$_large</name>' '<definition>pure subroutine tpl::assignment(=)::assign_log${k1}$_large</definition>' \
  '<definition>subroutine tpl::reduce::stdlib${k1}$_tzrzf</definition>' '<definition>subroutine tpl::stdlib${k1}$_tzrzf</definition>' \
  '<compoundname>tpl::box_${k1}$_type</compoundname>' '<definition>${t1}$ tpl::box_${k1}$_type::v</definition>' \
  '<type>pure ${t1}$ function</type>' '<argsstring>=&gt; at_value_${k1}$</argsstring>'; do
  grep -rqF "$want" $xml || fail "the XML lacks $want: $(grep -rhoE '<(name|definition|type)>[^<]*' $xml | sort -u)"
done
if grep -rE '<(name|compoundname|scope)>[^<]* \$\{' $xml; then fail "a blank inside a template's name"; fi
if grep -rF '<name>${k1}$</name>' $xml; then fail "a binding's target cut into a binding of its own"; fi
expect_eq "the listed procedure's text" 'Reduces one.' \
  "$(sed -n '/<memberdef/,/<\/memberdef>/p' $xml/interfacetpl_1_1reduce.xml | grep -o '<para>[^<]*' | sed 's/<para>//; s/ *$//')"
html=out/html
grep -qE '<a class="el" href="interfacetpl_1_1reduce.html#[^"]*">stdlib\$\{k1\}\$_tzrzf</a>' $html/interfacetpl_1_1reduce.html ||
  fail "the interface's page: $(grep -o 'stdlib[^<]*' $html/interfacetpl_1_1reduce.html | sort -u)"
grep -qF 'complex(${k1}$), intent(in)' $html/interfacetpl_1_1assignment_07_0A_08.html || fail "the argument's type"
grep -qF '<title>My Project: tpl::box_${k1}$_type Type Reference</title>' $html/typetpl_1_1box___0B_02k1_03_0B__type.html ||
  fail "the type's page: $(ls $html | grep box)"
python3 "$FIXTURES/check_site.py" "$html" > faults.txt || fail "faults in the template's pages: $(head -5 faults.txt)"
cd ..

# A call is the procedure's whose body holds it: after the END of a
# documented one, the calls of a procedure no page documents (EXTRACT_ALL
# off) are no one's.
mkdir -p owners/src && cd owners
cat > src/owners.f90 <<'F'
!> @file
!> Calls.
module owners
contains
  !> Runs.
  subroutine run()
    call done()
  end subroutine run
  subroutine undoc()
    call later()
  end subroutine undoc
  !> Done.
  subroutine done()
  end subroutine done
  !> Later.
  subroutine later()
  end subroutine later
end module owners
F
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nSOURCE_BROWSER = YES\nREFERENCES_RELATION = YES\nREFERENCED_BY_RELATION = YES\n' > Vezuzida
run
expect_eq "call owners status" 0 "$rc"
# member | what its block lists as references and referenced by
for row in "run|done" "done|run" "later|"; do
  IFS='|' read -r member want <<< "$row"
  got=$(sed -n "/<name>$member<\/name>/,/<\/memberdef>/p" out/xml/moduleowners.xml \
    | sed -n 's/.*<reference[a-z]* [^>]*>\([^<]*\)<.*/\1/p' | sort | paste -sd, -)
  expect_eq "references of $member" "$want" "$got"
done
cd ..

# An argument's comment whose first line is empty keeps its text in the
# argument's item, and a message about its text names the line it is on:
# as the first text of the subprogram's details, after one joined to it,
# and behind the declaration.
mkdir -p argtext/src && cd argtext
cat > src/args.f90 <<'F'
module args
contains
  !> Brief of s.
  subroutine s(a, b)
    !>
    !!
    !! first \qa arg
    integer, intent(in) :: a
    integer, intent(out) :: b !<
                              !! [out] second \qb arg
  end subroutine s
end module args
F
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nWARN_LOGFILE = warn.log\n' > Vezuzida
run
expect_eq "argument text status" 0 "$rc"
expect_eq "argument text lines" "$PWD/src/args.f90:7: Warning: Found unknown command \`\\qa'
$PWD/src/args.f90:10: Warning: Found unknown command \`\\qb'" "$(grep -F 'unknown command' warn.log)"
for want in 'first \qa arg' 'second \qb arg'; do
  sed -n '/<parameterdescription>/,/<\/parameterdescription>/p' out/xml/moduleargs.xml | grep -qF "$want" ||
    fail "the argument's text is not its item's: $(grep -F -e qa -e qb out/xml/moduleargs.xml)"
done
cd ..
