# Anchors and summary links on scope pages: members that are alike but for
# their template parameters, a Python property's getter and setter, and one
# Fortran module defined in two files each get an anchor of their own; a
# summary link to the nested classes appears only when the section is
# written; the values of a private scoped enumeration are not offered by the
# member index, the search or the listing when the enumeration is not shown.
mkdir -p src
cat > src/s.h <<'C'
/// A formatter.
template <typename Char> struct S {
 private:
  enum class spec { unknown, ymd };
  struct inner { int x; };
  spec spec_ = spec::unknown;
 public:
  /// For integers.
  template <typename T, FMT_ENABLE_IF(is_a<T>::value)> void f(T v);
  /// For floats.
  template <typename T, FMT_ENABLE_IF(is_b<T>::value)> void f(T v);
  /// Plain.
  void g();
};
C
cat > src/p.py <<'P'
class C:
    """A class."""
    @property
    def x(self):
        """The x."""
        return 1
    @x.setter
    def x(self, v):
        """Set x."""
        pass
P
for n in a b; do
cat > src/$n.f90 <<F
!> module foo, from $n
module foo
contains
  !> sets a
  subroutine seta(v)
    integer :: v
  end subroutine
end module
F
done
cat > src/m.f90 <<'F'
!> a module that hides its interface
module m
  private
  public :: k
  integer :: k
  interface sw
    module procedure swi
  end interface
contains
  subroutine swi(a)
    integer :: a
  end subroutine
end module
F
cat > Vezuzida <<'V'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
SOURCE_BROWSER = YES
EXTRACT_ALL = YES
SEARCHENGINE = YES
GENERATE_TREEVIEW = YES
HTML_TIMESTAMP = NO
V
run
expect_eq "status" 0 "$rc"
html=out/html
python3 "$FIXTURES/check_site.py" $html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# each of the alike members has its own documentation block, and the page
# links to each of them
for page in structS.html classp_1_1C.html modulefoo.html; do
  [ -f $html/$page ] || fail "no page $page"
  ids=$(grep -o '<a class="anchor" id="a[0-9a-f]*"' $html/$page | sort)
  [ "$(echo "$ids" | wc -l)" -ge 2 ] || fail "$page: fewer than two member blocks"
  expect_eq "$page: anchors repeated" "" "$(echo "$ids" | uniq -d)"
done
expect_eq "blocks of f" 2 "$(grep -c 'memname">void <a class="el" href="structS.html">S</a>&lt; Char &gt;::f <' $html/structS.html)"
# an anchor no other member takes keeps the one it always had
g=$(printf '%s' 'void S< Char >::gg()' | md5sum | cut -c1-32)
grep -q "id=\"a$g\"" $html/structS.html || fail "g lost its anchor a$g"

# nothing of the private parts is offered
grep -q 'href="#nested-classes"' $html/structS.html && fail "structS.html links to a nested-classes section it lacks"
grep -q 'href="#nested-classes"' $html/modulem.html && fail "modulem.html links to a nested-classes section it lacks"
grep -rq 'ymd' $html/functions*.html $html/search && fail "a value of the private enumeration is offered"

# with the private parts extracted the section and its link are both there
echo "EXTRACT_PRIVATE = YES" >> Vezuzida
rm -rf out
run
expect_eq "status with private parts" 0 "$rc"
grep -q 'href="#nested-classes"' $html/structS.html || fail "no nested-classes link with EXTRACT_PRIVATE"
grep -q 'name="nested-classes"' $html/structS.html || fail "no nested-classes section with EXTRACT_PRIVATE"
grep -q 'ymd' $html/functions_eval.html || fail "the private enumeration's values are not indexed with EXTRACT_PRIVATE"
python3 "$FIXTURES/check_site.py" $html > faults.txt || fail "faults with private parts: $(head -5 faults.txt)"
