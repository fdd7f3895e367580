# One brace too many or too few in a file whose namespaces are not indented
# costs the declaration it is in: the indentation inside the declarations
# tells the brace mending which brace is the slip's, and the declarations
# after it stay in their namespace.

# check DIR WARNINGS MEMBERS...: the one source in DIR keeps MEMBERS, and
# warns WARNINGS only.
check() { keeps_after_slip "$1" EXTRACT_STATIC "${@:2}"; }

cat > base.hpp <<'E'
namespace Eigen {

namespace internal {

/// A.
template<> struct traits<int>
{
  typedef int type;
  enum
  {
    size = 1
  };
};

/// S.
template<int Tag> struct selector<1, Tag> { enum { ret = 1 }; };

/// F.
inline int f(int x)
{
  return x;
}

/// B.
template<> struct traits<long>
{
  typedef long type;
};

/// G.
inline int g()
{ return 2; }

} // end namespace internal

} // end namespace Eigen
E

# slip NAME SED: the case NAME is the source with the sed script SED applied
slip() { mkdir -p "$1" && sed "$2" base.hpp > "$1/t.hpp"; }

kept=("struct Eigen::internal::traits&lt; long &gt;" "function f" "function g")

# the '};' of a struct is lost: its block ends where its indentation does
slip lost_struct_end '13d'
check lost_struct_end "t.hpp:7: Warning: the '{' opened here is not closed; it is taken to close before line 14
t.hpp:14: Warning: the declaration or statement here has no ';' before \`template' at line 15; it ends there" \
  "${kept[@]}" "struct Eigen::internal::traits&lt; int &gt;"

# a stray '}' after a list's separator, and one after a line's '};'
slip list_separator_close '16s/<1, Tag>/<1, } Tag>/'
check list_separator_close "t.hpp:16: Warning: unbalanced '}': it has no '{' to close and is ignored" "${kept[@]}"
slip close_after_end '16s/};$/};}/'
check close_after_end "t.hpp:16: Warning: unbalanced '}': it has no '{' to close and is ignored" "${kept[@]}"

# a struct's '};' line and a function's '{' line written twice
slip twice_struct_end '13p'
check twice_struct_end "t.hpp:14: Warning: unbalanced '}': it has no '{' to close and is ignored" \
  "${kept[@]}" "struct Eigen::internal::traits&lt; int &gt;"
slip twice_function_open '20p'
check twice_function_open "t.hpp:20: Warning: unbalanced '{': it is never closed and is ignored" "${kept[@]}"

# a function's '{' is lost: it is put back after the function's head
slip lost_function_open '20d'
check lost_function_open "t.hpp:19: Warning: the block closed at line 21 has no '{'; it is taken to open at the end of this line" \
  "${kept[@]}"

# Java: the '}' that ends an initializer's last row and its list on one line
# is no slip; the stray '}' far after it is
mkdir -p java_initializer
cat > java_initializer/D.java <<'E'
package acme;
/** D. */
public class D {
    private static final int[][] FIELDS = {
            {1, 2},
            {3}};

    /** A. */
    public static int a() {
        return 1;
    }

    /** B. */
    public static int b() {
        return 2;
    }}

    /** C. */
    public static int c() {
        return 3;
    }
}
E
check java_initializer "D.java:16: Warning: unbalanced '}': it has no '{' to close and is ignored" \
  "class acme::D" "variable FIELDS" "function a" "function b" "function c"

# a '{' right after a template header, and a class's '{' line written twice
# where the namespace's text is indented but the class's is not
cat > base2.hpp <<'E'
namespace Eigen {
  /// F.
  int f();

/// S.
template<typename T>
class S
{
  public:
    /// A.
    int a();
};

/// G.
int g();
}
E
slip2() { mkdir -p "$1" && sed "$2" base2.hpp > "$1/t.hpp"; }
kept2=("class Eigen::S" "function a" "function f" "function g")
slip2 template_header_open '6s/$/{/'
check template_header_open "t.hpp:6: Warning: unbalanced '{': it is never closed and is ignored" "${kept2[@]}"
slip2 twice_class_open '8p'
check twice_class_open "t.hpp:8: Warning: unbalanced '{': it is never closed and is ignored" "${kept2[@]}"

# a struct's head is lost under its template header: its "};" closes no
# namespace, so it goes, and the declarations after it stay in theirs
mkdir -p lost_struct_head
cat > lost_struct_head/t.h <<'E'
namespace Eigen {
namespace internal {
template <typename Index>
  static bool run() {
    return true;
  }
};
/// B.
template <typename Index>
struct B {
  static bool run();
};
}
}
E
check lost_struct_head "t.h:7: Warning: unbalanced '}': it has no '{' to close and is ignored" \
  "struct Eigen::internal::B" "namespace Eigen::internal"

# a "/*" slipped in before a class's "};" runs into the comment of a later
# declaration: the comment ends at its opener, as it took the brace the file
# is off by
mkdir -p comment_before_end
cat > comment_before_end/t.hpp <<'E'
namespace Eigen {
namespace internal {
template<typename Lhs> struct product_type
{
  enum {
    rows = 1
  };
  /*};

/** Selects. */
template<int M> struct selector { enum { ret = 1 }; };
}
}
E
check comment_before_end "t.hpp:8: Warning: the comment opened here runs into the comment of line 10; it is taken to end here" \
  "struct Eigen::internal::product_type" "struct Eigen::internal::selector"
