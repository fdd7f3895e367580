# C++ definitions written apart from their declarations: each joins its
# declaration (one member, the text written at the definition on it, the
# body from the definition), whatever the definition spells otherwise:
# another name for a template parameter, a macro of the implementation
# file's own, a qualified typedef, a requires clause, a decltype type, an
# attribute, "class" for "typename" or a return type written in front for
# one written behind; and an implementation file read before its header.
# Two templates whose return types differ stay two. Then two group faults:
# a group whose title another group shares, and the "More..." link of a
# group page.

# project DIR [CONFIG LINES]: a project of the sources in DIR, run.
project() {
  printf 'INPUT = %s\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nWARN_IF_UNDOCUMENTED = YES\n%b\n' \
    "$1" "${2:-}" > "$1.cfg"
  printf 'OUTPUT_DIRECTORY = %s.out\n' "$1" >> "$1.cfg"
  run "$1.cfg"
  expect_eq "$1: status" 0 "$rc"
  expect_eq "$1: warnings" "" "$(grep -i warning err.txt || true)"
}

# members DIR NAME COMPOUND: "args | text | body start" of each member NAME.
members() { python3 "$FIXTURES/list_members.py" "$2" "$1.out/xml/$3.xml" | sed 's/^[^ ]* //'; }

# --- an implementation file that its header includes, an input too
mkdir -p inl
cat > inl/twice.hpp <<'C'
#define MYQUAL inline
#define API_DECL
#define API_INLINE
namespace ns {
/** Returns twice x. */
template<typename T>
T twice(T x);
/** Returns half x. */
template<typename T>
API_DECL T half(T x);
}
#include "twice.inl"
C
cat > inl/twice.inl <<'C'
namespace ns {
/** Adds x to itself. */
template<typename T>
MYQUAL T twice(T x) { return x + x; }
/** Divides by two. */
template<typename T>
API_INLINE T half(T x) { return x / 2; }
}
C
project inl 'MACRO_EXPANSION = YES\nEXPAND_ONLY_PREDEF = NO'
expect_eq "inl: twice" "(T x) | Returns twice x.Adds x to itself. | 4" "$(members inl twice namespacens)"
expect_eq "inl: twice declared in the header" 'file="'"$PWD"'/inl/twice.hpp" line="7"' \
  "$(grep -A40 '<name>twice</name>' inl.out/xml/namespacens.xml | grep -o 'file="[^"]*" line="[0-9]*"' | head -1)"
expect_eq "inl: no macro in the type" "<type>T</type>" \
  "$(grep -B3 '<definition>.*ns::twice<' inl.out/xml/namespacens.xml | grep -o '<type>.*</type>')"
# without expansion the two macros of one empty meaning still name one type
project inl 'MACRO_EXPANSION = NO'
expect_eq "inl: half, macros unexpanded" "(T x) | Returns half x.Divides by two. | 7" \
  "$(members inl half namespacens)"

# an implementation file read before its header (a folder sorted first)
# still leaves the function declared in the header
mkdir -p inlfirst/detail
cp inl/twice.hpp inlfirst/twice.hpp
sed -i 's|"twice.inl"|"detail/twice.inl"|' inlfirst/twice.hpp
cp inl/twice.inl inlfirst/detail/twice.inl
project inlfirst 'RECURSIVE = YES\nMACRO_EXPANSION = YES\nEXPAND_ONLY_PREDEF = NO'
expect_eq "inlfirst: twice" "(T x) | Adds x to itself.Returns twice x. | 4" "$(members inlfirst twice namespacens)"
expect_eq "inlfirst: twice declared in the header" 'file="'"$PWD"'/inlfirst/twice.hpp" line="7"' \
  "$(grep -A40 '<name>twice</name>' inlfirst.out/xml/namespacens.xml | grep -o 'file="[^"]*" line="[0-9]*"' | head -1)"

# --- other names for the template parameters at the definition
mkdir -p names
cat > names/box.h <<'C'
namespace ns {
/** A box. */
template<typename T> struct Box {
  /** Converting constructor. */
  template<typename U> Box(U const& u);
  /** Stores u. */
  template<typename U> U put(U const& u);
};
/** Converts. */
template<typename T> template<typename V> Box<T>::Box(V const& u) {}
/** Puts. */
template<typename T> template<typename V> V Box<T>::put(V const& u) { return u; }
/** Copies. */
template<typename T> T copy(T const& x);
/** Copies x. */
template<typename U> U copy(U const& x) { return x; }
/** Shows. */
template<typename genType> int show(genType const& x);
/** Shows x. */
template<class matType> int show(matType const& x) { return 0; }
/** A sack. */
template<typename T> struct Sack {
  /** Takes u. */
  template<class U> U take(U u);
};
/** Took. */
template<typename T> template<typename V> V Sack<T>::take(V u) { return u; }
}
C
project names
expect_eq "names: constructor" "(U const &u) | Converting constructor.Converts. | 10" "$(members names Box structns_1_1Box)"
expect_eq "names: member" "(U const &u) | Stores u.Puts. | 12" "$(members names put structns_1_1Box)"
expect_eq "names: free function" "(T const &x) | Copies.Copies x. | 16" "$(members names copy namespacens)"
expect_eq "names: class or typename, free" "(genType const &x) | Shows.Shows x. | 20" "$(members names show namespacens)"
expect_eq "names: class or typename, member" "(U u) | Takes u.Took. | 27" "$(members names take structns_1_1Sack)"

# --- a typedef of the class named through the class in a definition
mkdir -p typedefs
cat > typedefs/vec.h <<'C'
namespace ns {
template<int N, typename T> struct Vec;
/** Two. */
template<typename T> struct Vec<2, T> {
  /** Size. */
  typedef int size_type;
  /** Element. */
  int& operator[](size_type i);
  /** Const element. */
  int const& operator[](size_type i) const;
  /** Copy. */
  Vec(Vec const& v);
  /** Converting. */
  template<typename U> Vec(Vec<2, U> const& v);
};
}
#include "vec.inl"
C
cat > typedefs/vec.inl <<'C'
namespace ns {
/** Element i. */
template<typename T> int& Vec<2, T>::operator[](typename Vec<2, T>::size_type i) { return i; }
/** Const element i. */
template<typename T> int const& Vec<2, T>::operator[](typename Vec<2, T>::size_type i) const { return i; }
/** Copies v. */
template<typename T> Vec<2, T>::Vec(Vec<2, T> const& v) {}
/** Converts v. */
template<typename T> template<typename V> Vec<2, T>::Vec(Vec<2, V> const& v) {}
}
C
project typedefs
expect_eq "typedefs: element" "(size_type i) | Element.Element i. | 3
(size_type i) const  | Const element.Const element i. | 5" \
  "$(members typedefs 'operator[]' structns_1_1Vec_3_012_00_01T_01_4)"
expect_eq "typedefs: the class's own name" "(Vec const &v) | Copy.Copies v. | 7
(Vec< 2, U > const &v) | Converting.Converts v. | 9" "$(members typedefs Vec structns_1_1Vec_3_012_00_01T_01_4)"

# --- the newer forms of an out-of-line definition
mkdir -p forms
cat > forms/forms.h <<'C'
namespace ns {
/** C. */
template <int N> struct C {
  /** F. */
  void f(int x) requires (N == 1);
};
/** F's body. */
template <int N> void C<N>::f(int x) requires (N == 1) {}
/** E. */
template <typename T> struct E {
  /** Call. */
  template <typename F> decltype(auto) call(F&& f);
};
/** Call's body. */
template <typename T> template <typename F> decltype(auto) E<T>::call(F&& f) { return f(); }
/** D. */
struct D {
  /** Prio. */
  int prio(int p);
  /** Prio const. */
  int prio() const;
};
/** Prio's body. */
inline int D::prio([[maybe_unused]] int p) { return 0; }
/** Point. */
template <typename Char> auto point(int loc) -> Char;
/** Point's body. */
template <typename Char> Char point(int loc) { return Char(); }
/** Pick one. */
template <typename T> auto pick(T x) -> typename T::one { return x; }
/** Pick two. */
template <typename T> auto pick(T x) -> typename T::two { return x; }
}
C
project forms
expect_eq "forms: requires" "(int x) requires(N==1) | F.F's body. | 8" "$(members forms f structns_1_1C)"
expect_eq "forms: decltype(auto)" "(F &&f) | Call.Call's body. | 15" "$(members forms call structns_1_1E)"
expect_eq "forms: attribute" "(int p) | Prio.Prio's body. | 24
() const  | Prio const. | None" "$(members forms prio structns_1_1D)"
expect_eq "forms: trailing return type" "(int loc) -> Char | Point.Point's body. | 28" "$(members forms point namespacens)"
expect_eq "forms: two trailing return types, two functions" "(T x) -> typename T::one | Pick one. | 30
(T x) -> typename T::two | Pick two. | 32" "$(members forms pick namespacens)"

# --- groups: one title for two groups; "More..." on a page of no members
mkdir -p groups
cat > groups/a.h <<'C'
/** @defgroup parent Parent */
/** @defgroup grp_a Same title
 *  @ingroup parent
 */
C
cat > groups/b.h <<'C'
/** @defgroup grp_b Same title
 *  @ingroup parent
 */
/** @defgroup grp_c Brief only
 *  @brief The brief.
 *
 *  More text.
 */
C
project groups 'GENERATE_HTML = YES'
expect_eq "groups: both children" '<innergroup refid="group__grp__a">Same title</innergroup>
<innergroup refid="group__grp__b">Same title</innergroup>' "$(grep -o '<innergroup.*' groups.out/xml/group__parent.xml)"
expect_eq "groups: More... and its anchor" 'href="#details"
id="details"' "$(grep -o 'href="#details"\|id="details"' groups.out/html/group__grp__c.html)"
