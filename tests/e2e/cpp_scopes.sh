# C++ scopes of real libraries: out-of-class definitions of static member
# templates, of overloaded members of class templates taking
# "typename C<T>::X" parameters and of member templates of a partial
# specialisation whose parameters the definition names otherwise join
# their declarations; names reach the
# members of inline namespaces through the enclosing namespace; a
# brief-only enumeration is linked only where its anchor stands; a
# template recursion that a specialisation ends is no cycle.
mkdir -p src
cat > src/c.h <<'C'
/// C
class C {
public:
  /// static template
  template <typename T> static int a();
  /// plain template
  template <typename T> int b();
};
template <typename T> int C::a() { return 1; }
template <typename T> int C::b() { return 2; }

/// L
template <typename T> class L {
public:
  /// iter
  class iterator {};
  /// one
  iterator erase(iterator pos);
  iterator erase(iterator first, iterator last);
};
/// Erases [afirst, alast).
template <typename T>
typename L<T>::iterator L<T>::erase(typename L<T>::iterator afirst, typename L<T>::iterator alast) { return afirst; }
C
cat > src/i.h <<'C'
namespace E {
/// B
template<typename D> class B {
public:
  class It;
};
/// the iterator
template<typename D>
class B<D>::It
{
  public:
    /// ctor
    It() {}
    /// next
    int next() { return 1; }
};
}
C
for op in '<=' '>='; do
  name=$([ "$op" = '<=' ] && echo le || echo ge)
  cat > "src/$name.h" <<C
namespace $name {
template <bool B> struct bool_constant {};
/// compares
template <typename T> struct cmp : bool_constant<sizeof(T) $op sizeof(double)> {};
/// after it
int after_it();
}
C
done
cat > src/n.h <<'C'
/// lib
namespace lib {
/// v1
inline namespace v1 {
/// ptr
class ptr {};
/// base
class base {};
}
/// derived, see @ref lib::ptr
class derived : public ::lib::base {};
/// derived2
class derived2 : public base {};
/// brief only
enum e1 { a1, a2 };
/// brief fn
int fbrief();
}
/// outer
namespace outer {
/// abi
inline namespace abi {
/// v2
inline namespace v2 {
/// deep
class deep {};
/// make one
int make(int);
} }
/// uses @ref outer::make
void use(outer::deep d);
}
C
cat > src/ni.h <<'C'
/// ni
namespace ni::inline v1 {
/// base
class base {};
}
namespace ni {
/// derived, see @ref ni::base
class derived : public base {};
}
C
cat > src/p.h <<'C'
/// tag
template<unsigned N> struct priority_tag : priority_tag<N-1> {};
/// end
template<> struct priority_tag<0> {};
namespace d {
/// tag
template<unsigned N> struct ptag : ptag<N-1> {};
/// end
template<> struct ptag<0> {};
/// a template without an end
template<unsigned N> struct endless : endless<N-1> {};
}
/// a class that names itself
struct selfish : selfish {};
namespace t {
template<typename D, int A> class TB;
/// read-only
template<typename D> class TB<D, 0> {};
/// writable, read-only through its partial specialisation
template<typename D, int A> class TB : public TB<D, 0> {};
/// an expression
class Op : public TB<Op, 1> {};
}
C
cat > src/v.h <<'C'
template<typename M> class Base {};
struct Dense {};
template<typename M, unsigned int Mode, typename K> class View;
/// dense view
template<typename _M, unsigned int _Mode> class View<_M, _Mode, Dense> : public Base<_M>
{
  public:
    typedef View<_M, _Mode, Dense> ViewType;
    /// assigns
    template<typename O> ViewType& operator=(const Base<O>& other);
    /// swaps
    template<typename O> void swap(Base<O>& other);
};
/// Assigns in detail.
template<typename M, unsigned int Mode> template<typename O>
View<M, Mode, Dense>& View<M, Mode, Dense>::operator=(const Base<O>& other) { return *this; }
/// Swaps in detail.
template<typename M, unsigned int Mode> template<typename O>
void View<M, Mode, Dense>::swap(Base<O>& other) { }
C
# "static name|brief;" of every function of compound XML file $1
functions() {
  sed -n '/<memberdef kind="function"/,/<\/briefdescription>/p' "out/xml/$1" |
    grep -o 'static="[a-z]*"\|<name>[^<]*\|<para>[^<]*' |
    sed 's/static="\([a-z]*\)"/\1/; s/<name>//; s/<para>//; s/ *$//' | paste -d'|' - - - | tr '\n' ';'
}
for extract in YES NO; do
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = YES\nGENERATE_XML = YES\nEXTRACT_ALL = %s\nQUIET = YES\n' \
    "$extract" > Vezuzida
  rm -rf out
  run Vezuzida
  expect_eq "status ($extract)" 0 "$rc"
  grep -q 'no matching\|unable to resolve' err.txt && fail "unmatched ($extract): $(cat err.txt)"
  # the definitions are those of the declarations, once each
  expect_eq "members of C ($extract)" "yes|a|static template;no|b|plain template;" "$(functions classC.xml)"
  # a nested class of a template defined outside it is that nested class
  expect_eq "nested class ($extract)" "E::B::It" "$(grep -o '<innerclass refid="classE_1_1B_1_1It"[^<]*' out/xml/classE_1_1B.xml | sed 's/.*>//')"
  expect_eq "members of B::It ($extract)" "no|It|ctor;no|next|next;" "$(functions classE_1_1B_1_1It.xml)"
  expect_eq "members of L ($extract)" "no|erase|one;no|erase|Erases [afirst, alast).;" "$(functions classL.xml)"
  view=out/xml/classView_3_01__M_00_01__Mode_00_01Dense_01_4.xml
  expect_eq "members of the partial specialisation ($extract)" "no|operator=|assigns;no|swap|swaps;" "$(functions "${view#out/xml/}")"
  expect_eq "definitions' documentation ($extract)" "Assigns in detail.;Swaps in detail.;" \
    "$(grep -o '<para>[A-Z][a-z]* in detail.' "$view" | sed 's/<para>//' | tr '\n' ';')"
  # "<=" and ">=" in a base's template arguments compare, they do not nest
  for name in le ge; do
    expect_eq "after $name in a base ($extract)" "1 1" \
      "$(grep -c "refid=\"struct${name}_1_1cmp\"" "out/xml/namespace$name.xml") $(grep -c '<name>after_it</name>' "out/xml/namespace$name.xml")"
    expect_eq "base with $name ($extract)" "struct${name}_1_1bool__constant" \
      "$(grep -o '<basecompoundref refid="[^"]*' "out/xml/struct${name}_1_1cmp.xml" | sed 's/.*refid="//')"
  done
  # the names that leave the inline namespaces out are linked
  for f in derived derived2; do
    expect_eq "base of $f ($extract)" "classlib_1_1v1_1_1base" \
      "$(grep -o '<basecompoundref refid="[^"]*' "out/xml/classlib_1_1$f.xml" | sed 's/.*refid="//')"
  done
  expect_eq "reference to lib::ptr ($extract)" "1" "$(grep -c 'refid="classlib_1_1v1_1_1ptr"' out/xml/classlib_1_1derived.xml)"
  expect_eq "links in outer ($extract)" \
    "classouter_1_1abi_1_1v2_1_1deep namespaceouter_1_1abi_1_1v2_1a36f5d40851411add16ddb8a82772c0d8" \
    "$(grep -o '<ref refid="[^"]*' out/xml/namespaceouter.xml | sed 's/.*refid="//' | sort -u | tr '\n' ' ' | sed 's/ $//')"
  # an inline namespace in a nested name is the inner one, found through the outer
  expect_eq "nested inline namespace ($extract)" "classni_1_1v1_1_1base 1" \
    "$(grep -o '<basecompoundref refid="[^"]*' out/xml/classni_1_1derived.xml | sed 's/.*refid="//') $(grep -c '<ref refid="classni_1_1v1_1_1base"' out/xml/classni_1_1derived.xml)"
  # every link has its anchor, the brief-only enumeration's too
  python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages ($extract): $(head -5 faults.txt)"
  # a recursion that a specialisation ends is no cycle; any other is told once
  expect_eq "recursion warnings ($extract)" \
    "src/p.h:11: Warning: Detected potential recursive class relation between class d::endless and base class d::endless< N-1 >!
src/p.h:14: Warning: Detected potential recursive class relation between class selfish and base class selfish!" \
    "$(grep -o 'src/p.h:.*' err.txt | sort)"
done

# A definition that matches no member (of a specialisation that is not
# declared) names its class with the class's template parameters, not with
# the member's own.
mkdir -p unmatched
cat > unmatched/u.h <<'C'
struct Dense {};
template<typename M, typename K> class V;
/// dense
template<typename _M> class V<_M, Dense> {
public:
  /// g
  template<typename U> void g(U u);
};
/// of no class
template<typename M> template<typename U> void V<M, int>::g(U u, int) {}
C
printf 'INPUT = unmatched\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nQUIET = YES\n' > Vezuzida
rm -rf out
run Vezuzida
expect_eq "status (unmatched)" 0 "$rc"
expect_eq "unmatched definition" "  void V< M >::g(U u, int)" "$(grep -A3 'u.h:10: Warning: no .*matching class member found' err.txt | sed -n 4p)"
