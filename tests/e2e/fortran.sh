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
    area = 3.14159 * r * r; area = area + a - b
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

printf 'INPUT = src bad\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nPREDEFINED = FAST\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nHTML_TIMESTAMP = NO\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
grep -qxF "Parsing file $PWD/src/geo.f90..." out.txt || fail "geo.f90 not parsed: $(head -20 out.txt)"
grep -qxF "Prepassing fixed form of $PWD/src/old.f" out.txt || fail "no prepass for old.f"
grep -qxF "Preprocessing $PWD/src/opt.F90..." out.txt || fail "opt.F90 not preprocessed"
if grep -qF "Preprocessing $PWD/src/geo.f90" out.txt; then fail "geo.f90 preprocessed"; fi

stars='********************************************************************'
expect_eq "reports" "$stars
Error in file $PWD/bad/b1.f90 line: 4, state: 10
$stars
$stars
Error in file $PWD/bad/b2.f90 line: 6, state: 4
$stars
parse error in end <scopename>$stars
Error in file $PWD/bad/b3.f90 line: 1, state: 6
$stars" "$(grep -v 'Warning' err.txt)"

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
