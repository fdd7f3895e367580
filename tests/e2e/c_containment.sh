# One slip in a C or C++ file costs the construct it is in: a warning names
# the line of the slip, not an unrelated one, and the declarations before and
# after it stay.

# check DIR WARNINGS MEMBERS...: the one source in DIR keeps MEMBERS, and
# warns WARNINGS only.
check() { keeps_after_slip "$1" EXTRACT_STATIC "${@:2}"; }

mkdir -p lost_head broken_guard open_paren_template include_brace cut_comment skipped_comment define_comment open_if \
  cut_endif repeated_if directive_comment cut_guard open_guard define_brace lost_endif brace_endif define_params

# the head of a function was deleted, so its '}' closes nothing; the braces of
# an initializer before it stand off their indentation, as real ones do, and
# must not be taken for the slip
cat > lost_head/t.c <<'E'
/** A node. */
typedef struct Node { int a[2]; int b; } Node;
/** The empty node. */
static const Node empty = {
  {{0}, 1,
   2, {0}}
};
/** G. */
int g(int x) {
  return x;
}
  return 1;
}
/** H. */
int h(void) {
  return 2;
}
E
check lost_head "t.c:13: Warning: unbalanced '}': it has no '{' to close and is ignored
t.c:12: Warning: cannot place the declaration named \`return'; it is skipped" \
  "variable empty" "function g" "function h"

# a stray character after the name of an include guard
cat > broken_guard/g.h <<'E'
#ifndef G_H<
#define G_H
/** A. */
int a;
/** F. */
void f(void);
#endif
E
check broken_guard "g.h:1: Warning: extra text after the name of #ifdef or #ifndef is ignored" "variable a" "function f"

# a '(' left open in a template parameter list whose line ends with the
# list's '>' ends with its line: the struct it heads keeps its members, and
# what follows it in the namespace stays
cat > open_paren_template/t.hpp <<'E'
namespace glm
{
	template<typename T, qualifier (Q>
	struct mat
	{
		void f();
	};
	/** G. */
	void g();
	/** H. */
	struct H { int y; };
}
E
check open_paren_template "t.hpp:3: Warning: a \`(' in a template parameter list is not closed; it ends with its line" \
  "namespace glm" "struct glm::mat" "function f" "function g" "struct glm::H" "variable y"

# a stray '{' after the name of an included file opens no scope
cat > include_brace/t.hpp <<'E'
#include <cstddef>{

namespace glm
{
	/** S. */
	struct S
	{
		int x;
	};
}
E
check include_brace "t.hpp:1: Warning: extra text after the name of an included file is ignored" \
  "namespace glm" "struct glm::S" "variable x"

# a stray '/*' on a code line would run to the end of the next comment,
# taking the '}' of the function with it
cat > cut_comment/t.cpp <<'E'
namespace N
{
	/** F. */
	void f() {
		int x = 1;/*
		g();
	}
	/** B. */
	int b();
}
E
check cut_comment "t.cpp:5: Warning: the comment opened here runs into the comment of line 8; it is taken to end here" \
  "namespace N" "function f" "function b"

# a stray '/*' in a section the preprocessor skips, never closed, hides no
# more than its line
cat > skipped_comment/q.hpp <<'E'
namespace glm
{
	/// Q.
	struct qua
	{
#		ifdef GLM_FORCE_QUAT_DATA_WXYZ
			T w,/* x, y, z;
#		else
			T x, y, z, w;
#		endif
		/// L.
		int length();
	};
	/// After.
	int after;
}
E
check skipped_comment "q.hpp:7: Warning: a comment in a skipped section is never closed; it is taken to end with its line" \
  "struct glm::qua" "variable x" "variable w" "function length" "variable after"

# a '/*' that nothing closes in a macro definition takes no more than the
# definition
cat > define_comment/s.hpp <<'E'
/// Wraps f.
#define WRAP(F) \
	int F(int a)/* \
	{ return a; }
/// After.
int after;
/// Last.
struct Last { int y; };
E
check define_comment "s.hpp:3: Warning: a comment in a macro definition is never closed; its opener is ignored" \
  "define WRAP" "variable after" "struct Last" "variable y"

# an #endif lost leaves a skipped section open to the end of the file:
# what it hides is named where it began
cat > open_if/r.c <<'E'
/// Before.
int before;
#if WITH_CHECK
int check;
/// After.
int after;
E
check open_if "r.c:3: Warning: this #if has no #endif; its section runs to the end of the file" "variable before"

# an #endif lost before a blank line: the section ends there
cat > lost_endif/m.c <<'E'
#if FIGS > 64
#undef FIGS
#define FIGS 64

/** Mode. */
int mode;
/** Next. */
int next(int x);
E
check lost_endif "m.c:1: Warning: this #if has no #endif; its section is taken to end at the blank line 4" \
  "variable mode" "function next"

# where the conditionals lack an #endif, a directive line a slip damaged is
# read as what it was: an #endif cut short, an opener written twice, a
# comment opened on a directive line that hides the directives below it
cat > cut_endif/r.c <<'E'
/// Before.
int before;
#if WITH_CHECK
int check;
#en
/// After.
int after;
E
check cut_endif "r.c:5: Warning: the unknown directive #en is read as #endif: the file's conditionals lack one" \
  "variable before" "variable after"

cat > repeated_if/s.c <<'E'
#ifdef _WIN32
#ifdef _WIN32
int win;
#else
/// Posix.
int posix;
#endif
/// After.
int after;
E
check repeated_if "s.c:2: Warning: this conditional repeats the line before it and is ignored: the file's conditionals lack an #endif" \
  "variable posix" "variable after"

cat > directive_comment/s.c <<'E'
#ifdef /*_WIN32
int win;
#else
/// Posix.
int posix;
#endif /* _WIN32 */
/// After.
int after;
E
check directive_comment "s.c:1: Warning: the comment opened here hides the conditional directives below it; its opener is ignored" \
  "variable posix" "variable after"

# a stray brace before or after an #endif: the directive stays one, and the
# brace opens no scope
cat > brace_endif/w.c <<'E'
/// Before.
int before;
#ifdef _WIN32
int win;
  {#endif
/// After.
int after;
#ifdef _WIN32
int win2;
#endif{
/// Last.
int last;
#ifdef _WIN32
int win3;
#else{
/// Posix.
int posix;
#endif
E
check brace_endif "w.c:5: Warning: a stray \`{' before a directive is ignored
w.c:10: Warning: extra text after #endif is ignored
w.c:15: Warning: extra text after #else is ignored" "variable before" "variable after" "variable last" "variable posix"

# a guard whose name or ')' a slip cut still opens its header
cat > cut_guard/g.h <<'E'
#ifndef 
#define G_H
/** A. */
int a;
#endif
E
check cut_guard "g.h:1: Warning: #ifdef or #ifndef without a name: the name counts as not defined" "variable a"
cat > open_guard/g.h <<'E'
#ifndef (G_H
#define G_H
/** A. */
int a;
#endif
E
check open_guard "g.h:1: Warning: the \`(' of this condition is not closed; it is taken to close at the line end" "variable a"

# a #define's parameter list cut by its line end ends with its line
cat > define_params/c.h <<'E'
#define check_cb(exp
/** A callback. */
typedef int (*cb)(int);
/** F. */
int f(cb c);
E
check define_params "c.h:1: Warning: the parameter list of #define check_cb is not closed; it ends with its line" \
  "define check_cb" "typedef cb" "function f"

# a stray '{' before the name of a #define opens no scope
cat > define_brace/l.c <<'E'
#define {LUA_LIB
/** F. */
static int f(void) { return 0; }
/** G. */
int g(void);
E
check define_brace "l.c:1: Warning: a stray \`{' before the name of a #define is ignored" \
  "define LUA_LIB" "function f" "function g"

# the lines of a macro's value that lost their '\' (cut off, a stray
# character after it, a value line written twice, its #define line lost)
# are no declaration's: the declarations after them stay
mkdir -p define_orphans
cat > define_orphans/g.h <<'E'
#define issweep(g)
	(GCSswpall <= (g)->state && (g)->state <= GCSswpend)

/** F. */
int f(int a);
#define barrier(L,p,v) (  \)
	iscollectable(v) ? objbarrier(L,p,gcvalue(v)) : cast_void(0))

/** G. */
int g(int a);
#define SET_OP(i,o)	((i) = (((i)&MASK0(SIZE_OP,POS_OP)) | \
		((cast_Inst(o)<<POS_OP)&MASK1(SIZE_OP,POS_OP))))
		((cast_Inst(o)<<POS_OP)&MASK1(SIZE_OP,POS_OP))))
/** An opcode. */
typedef enum { OP_MOVE, OP_LOAD } OpCode;
#define CREATE_Ax(o,a)	((cast_Inst(o)<<POS_OP) \
			| (cast_Inst(a)<<POS_Ax))

			| (cast_Inst(a)<<POS_A) \
			| (cast_Inst(bc)<<POS_Bx))

/** H. */
typedef enum { OP_ADD } OpArith;
E
check define_orphans "g.h:2: Warning: a line after a #define goes on with a macro's value without its '\\'; it is ignored
g.h:7: Warning: a line after a #define goes on with a macro's value without its '\\'; it is ignored
g.h:13: Warning: a line after a #define goes on with a macro's value without its '\\'; it is ignored
g.h:19: Warning: a line after a #define goes on with a macro's value without its '\\'; it is ignored" \
  "function f" "function g" "enum OpCode" "define SET_OP" "define CREATE_Ax" "enum OpArith"

mkdir -p after_end twice lost_open empty_pair on_name quote_brace template_angle paren_head

# a '{' after a '};' shifts every pair after it, and those pairs all line up
# again: it is the one dropped, not a brace far before it
cat > after_end/t.hpp <<'E'
namespace dragonbox
{
/// A.
struct cache_accessor {
  int a;
};{
/// B.
struct cache_accessor_double {
  int b;
};
/// After.
int after();
}
E
check after_end "t.hpp:6: Warning: unbalanced '{': it is never closed and is ignored" \
  "struct dragonbox::cache_accessor" "struct dragonbox::cache_accessor_double" "variable b" "function after"

# a function head written twice: the second's '{' goes
cat > twice/t.cpp <<'E'
namespace N
{
/// F.
int f(unsigned &n) noexcept {
int f(unsigned &n) noexcept {
  if (n) {
    n = 0;
  }
  return 1;
}
/// G.
int g();
}
/// H.
int h();
E
check twice "t.cpp:5: Warning: unbalanced '{': it is never closed and is ignored" "namespace N" "function f" "function g" "function h"

# the '{' of a namespace deleted, or closed at once by a stray '}': the
# declarations stay in the namespace
cat > lost_open/t.hpp <<'E'
namespace glm
	/// M.
	struct mat
	{
		/// X.
		int x;
	};

	/// Op.
	int op(mat const &m);
}//namespace glm
/// After.
int after;
E
sed '1a{}' lost_open/t.hpp > empty_pair/t.hpp
check lost_open "t.hpp:1: Warning: the block closed at line 11 has no '{'; it is taken to open at the end of this line" \
  "struct glm::mat" "variable x" "function op" "variable after"
check empty_pair "t.hpp:2: Warning: unbalanced '}': it has no '{' to close and is ignored" \
  "struct glm::mat" "variable x" "function op" "variable after"

# a '{' that runs into a name goes, rather than the class closing before it
cat > on_name/t.hpp <<'E'
namespace glm
{
	/// M.
	struct mat
	{
		typedef int value_type;

	{private:
		int value[2];

	public:
		/// Length.
		static int length();
	};

	/// Op.
	int op(mat const &m);
}
E
check on_name "t.hpp:8: Warning: unbalanced '{': it is never closed and is ignored" \
  "struct glm::mat" "variable value" "function length" "function op"

# a quote its line does not close hides no brace
cat > quote_brace/t.cpp <<'E'
/// A.
static int a(void) {
  return 1;
}
/// B.
static bool" b(void) {
  if (x) {
    y();
  }
  return false;
}
/// C.
int c;
E
check quote_brace "t.cpp:6: Warning: string literal not closed on its line; its quote is ignored" \
  "function a" "function b" "variable c"

# a stray '<' in a template header costs the header, not the declaration it
# heads nor the template arguments read after it
cat > template_angle/t.hpp <<'E'
namespace Eigen {
/// D.
template <typename Index, <int Rank> struct DimensionList {
  /// Op.
  Index at(Index i) const { return i; }
};
/// Size.
template<typename Index, int Rank> struct array_size<DimensionList<Index, Rank> > {
  static const int value = Rank;
};
}
E
check template_angle "t.hpp:3: Warning: a template parameter list is not closed" \
  "struct Eigen::DimensionList" "function at" "struct Eigen::array_size&lt; DimensionList&lt; Index, Rank &gt; &gt;" "variable value"

# the first line of a function head deleted: its body, nested blocks and
# all, is skipped and the functions after it stay
cat > paren_head/t.c <<'E'
/// A.
int a(void);

                    int res, int event) {
  if (res) {
    switch (event) {
      case 1: {
        f();
      }
    }
  }
}

/// B.
void b(int x) {
  g();
}
/// C.
int c;
E
check paren_head "t.c:4: Warning: a ')' here closes no '('; the block after it is skipped as the body of a function whose head is lost" \
  "function a" "function b" "variable c"

mkdir -p class_keyword_stray lost_struct_open

# a stray character glued to 'struct' costs nothing of the struct
cat > class_keyword_stray/t.hpp <<'E'
namespace glm
{
	/// Q.
	struct> qua
	{
		/// P.
		typedef struct*/ pair { int a; } pair_t;
		/// X.
		int x;
	};
	/// After.
	int after();
}
E
check class_keyword_stray "t.hpp:4: Warning: stray \`>' after \`struct'; it is ignored
t.hpp:7: Warning: stray \`*/' after \`struct'; it is ignored" \
  "struct glm::qua" "struct glm::qua::pair" "variable x" "function after"

# the '{' of a struct with access labels deleted: its members stay its own
cat > lost_struct_open/t.hpp <<'E'
namespace glm
{
	template<typename T>
	struct mat

		typedef T value_type;

	private:
		int value[2];

	public:
		/// Length.
		static int length();
	};

	/// Op.
	int op(int m);
}
E
check lost_struct_open "t.hpp:4: Warning: the block closed at line 14 has no '{'; it is taken to open at the end of this line" \
  "struct glm::mat" "variable value" "function length" "function op"

mkdir -p spec_comment_end

# a stray '*/' in the template arguments of a class head keeps the class's
# name, and its members with it
cat > spec_comment_end/t.hpp <<'E'
namespace Eigen {
template<typename A, typename B>
struct ev<A, B,*/ C>
{
  typedef int Scalar;
  /// Inner.
  class InnerIterator
  {
  public:
    int index() const { return 1; }
  };
};
/// After.
int after();
}
E
check spec_comment_end "t.hpp:3: Warning: a stray \`*/' is ignored" \
  "struct Eigen::ev&lt; A, B, C &gt;" "class Eigen::ev&lt; A, B, C &gt;::InnerIterator" "function index" "function after"

mkdir -p head_comment_end

# ... nor does one between a namespace's name and its '{'
cat > head_comment_end/t.hpp <<'E'
namespace Eigen {

namespace internal */{

/// F.
inline int f()
{
  return 1;
}

/// S.
struct S {
  int a;
};

} // end namespace internal

} // end namespace Eigen
E
check head_comment_end "t.hpp:3: Warning: a stray \`*/' is ignored" \
  "namespace Eigen::internal" "function f" "struct Eigen::internal::S" "variable a"

mkdir -p template_list_stray

# a stray '<' in a class's template parameters leaves the list open: it ends
# at the line end after its nested '<...>', where the class's head follows,
# and the class keeps its name, members and lines
cat > template_list_stray/t.hpp <<'E'
namespace glm
{
	template<typename T,< qualifier Q>
	struct mat<2, 4, T, Q>
	{
		/// Column.
		typedef int col_type;
		/// Length.
		int length() const;
	};
	/// G.
	int g();
}
E
check template_list_stray "t.hpp:3: Warning: a template parameter list is not closed" \
  "struct glm::mat&lt; 2, 4, T, Q &gt;" "typedef col_type" "function length" "function g"
expect_eq "template_list_stray line of g" 'line="12"' \
  "$(sed -n '/<name>g<\/name>/,/location/p' template_list_stray/out/xml/namespaceglm.xml | grep -o 'line="[0-9]*"')"

# ... whatever angles the head on the next line holds before its '{', and
# so it does before an alias or a function; a class's head on the list's own
# line after its nested '<...>' ends it too, whatever angles its name holds
mkdir -p template_list_stray_head
cat > template_list_stray_head/t.hpp <<'E'
namespace Eigen {
template <typename Index, <std::size_t Rank>
struct lt_impl<DimensionList<Index, Rank> > {
  /// Run.
  static bool run() { return false; }
};
/// G.
int g();
}
E
cat > template_list_stray_head/u.hpp <<'E'
namespace fmt {
template <typename <R>
using maybe_const_range = conditional_t<has_const_begin_end<R>::value, const R, R>;
template <class Tuple, class F, <size_t... Is>
void for_each(Tuple&& tup, F&& f) noexcept {
  f(tup);
}
/// H.
int h();
}
E
cat > template_list_stray_head/v.hpp <<'E'
namespace Eigen {
template<typename M, int U,< typename O> struct traits<LLT<M,U,O> >
{
  /// The matrix.
  typedef M MatrixType;
};
/// K.
int k();
}
E
check template_list_stray_head "t.hpp:2: Warning: a template parameter list is not closed
u.hpp:2: Warning: a template parameter list is not closed
u.hpp:4: Warning: a template parameter list is not closed
v.hpp:2: Warning: a template parameter list is not closed" \
  "struct Eigen::lt_impl&lt; DimensionList&lt; Index, Rank &gt; &gt;" "function run" "function g" \
  "typedef maybe_const_range" "function for_each" "function h" \
  "struct Eigen::traits&lt; LLT&lt; M, U, O &gt; &gt;" "typedef MatrixType" "function k"

mkdir -p value_paren

# a macro's cut continuation leaves a line of its text at file level: right
# after the #define it is ignored; further down, the ')' that closes nothing
# ends the value it was read as, which went on over the bodies after it
cat > value_paren/a.c <<'E'
#define check(B,idx)  \
  lua_assert(B ? lua_
                            lua_touserdata(B->L, idx) == (void*)B)

/** New size. */
static int newbuffsize(int sz) {
  return sz;
}

/** L. */
typedef struct LoadF {
  int n;
} LoadF;
E
cat > value_paren/b.c <<'E'
#define check(B,idx)  \
  lua_assert(B ? lua_

                            lua_touserdata(B->L, idx) == (void*)B)

/** Old size. */
static int oldbuffsize(int sz) {
  return sz;
}
E
check value_paren "a.c:3: Warning: a line after a #define goes on with a macro's value without its '\\'; it is ignored
b.c:4: Warning: a ')' here closes no '('; the value of \`lua_touserdata' ends there" \
  "function newbuffsize" "struct LoadF" "variable n" "function oldbuffsize"

mkdir -p base_list_stray head_args_paren

# a stray '>' in a C++ base list, and a ')' that closes nothing in a class's
# template arguments, are dropped: the class keeps its name and its body,
# and the declarations after it stay in their namespace
cat > base_list_stray/t.h <<'E'
namespace fmt {
template <typename T> struct is_char;
template <> struct is_char<wchar_t> : >std::true_type {};
template <> struct is_char<char16_t> : std::true_type {};
/// F.
int f();
}
E
check base_list_stray "t.h:3: Warning: a stray \`>' in the base list of \`is_char< wchar_t >' is ignored" \
  "struct fmt::is_char&lt; wchar_t &gt;" "struct fmt::is_char&lt; char16_t &gt;" "function f"
cat > head_args_paren/t.hpp <<'E'
namespace glm
{
	template<typename T, qualifier Q>
	struct mat<2,) 4, T, Q>
	{
		/// Length.
		int length() const;
	};
	/// G.
	int g();
}
E
check head_args_paren "t.hpp:4: Warning: a stray \`)' in the head of \`mat' is ignored" \
  "struct glm::mat&lt; 2, 4, T, Q &gt;" "function length" "function g"

# ... and so does a '{' between them, which the brace mending drops
mkdir -p head_args_brace
sed 's/mat<2,) 4, T, Q>/mat<2, 4, T,{ Q>/' head_args_paren/t.hpp > head_args_brace/t.hpp
check head_args_brace "t.hpp:4: Warning: unbalanced '{': it is never closed and is ignored" \
  "struct glm::mat&lt; 2, 4, T, Q &gt;" "function length" "function g"

# a stray '(' between a C function's parameters and its body: the body is
# no part of a list, and the functions after it stay
mkdir -p open_paren_body
cat > open_paren_body/t.c <<'E'
/** Seed. */
unsigned int makeseed (lua_State *L)( {
  return 1;
}

/** New state. */
int newstate (void) {
  return 2;
}
E
check open_paren_body "t.c:2: Warning: the \`(' of \`L' is not closed; it ends at the \`{'" "function newstate"
# ... in a header of a project declared to be C too; after a struct's name
# the '(' is dropped instead, in a C source as in a header
mkdir -p open_paren_body_header
cp open_paren_body/t.c open_paren_body_header/t.h
printf '/** A blob. */\nstruct blob( {\n  void *data;\n};\n/** After. */\nint after(void);\n' > open_paren_body_header/s.c
keeps_after_slip open_paren_body_header OPTIMIZE_OUTPUT_FOR_C \
  "s.c:2: Warning: a stray \`(' after \`blob' is ignored
t.h:2: Warning: the \`(' of \`L' is not closed; it ends at the \`{'" "function newstate" "struct blob" "variable data" \
  "function after"

# a C++ function whose last parameter took the list's ')' ("Index (stride)"):
# the '{' that starts the next line is its body's, not a lambda's in the list
mkdir -p open_paren_body_cpp
cat > open_paren_body_cpp/t.hpp <<'E'
/** Scatter. */
void scatter(float *to,
    const float& from, int (stride)
{
  to[stride * 0] = f(from, 0);
}
/** Apply. */
void apply(int (*f)(int) = [](int x)
{ return x; });
/** First. */
float first(const float &a) { return a; }
E
check open_paren_body_cpp "t.hpp:2: Warning: the \`(' of \`scatter' is not closed; it ends at the \`{'" \
  "function scatter" "function apply" "function first"

# ... and so does a '<' that starts an argument, which no argument does
mkdir -p head_args_angle
sed 's/mat<2,) 4, T, Q>/mat<2, 4, T,< Q>/' head_args_paren/t.hpp > head_args_angle/t.hpp
check head_args_angle "t.hpp:4: Warning: a stray \`<' in the head of \`mat' is ignored" \
  "struct glm::mat&lt; 2, 4, T, Q &gt;" "function length" "function g"

# A block whose head was lost ("namespace glm" deleted) is read as if it were
# not there: its declarations stay, in the scope around it
mkdir -p headless_block
sed '1d' head_args_paren/t.hpp | sed 's/mat<2,) 4, T, Q>/mat<2, 4, T, Q>/' > headless_block/t.hpp
check headless_block "t.hpp:1: Warning: a '{' that no declaration heads; what its block holds is read in the scope around it" \
  "struct mat&lt; 2, 4, T, Q &gt;" "function length" "function g"

# A '(' left open in a macro's parameter list ends with the macro's line, as
# the preprocessor reads it: the struct after it keeps its fields
mkdir -p macro_params_paren
cat > macro_params_paren/t.h <<'E'
/* hooked */
#define CIST_HOOKED	(1 << 2)
/* yieldable */
#define CIST_YPCALL(	(CIST_HOOKED << 1)
/* tail */
#define CIST_TAIL	(CIST_YPCALL << 1)

/* a state */
struct lua_State {
  int status;
  int nci;
};
E
check macro_params_paren "t.h:4: Warning: a stray \`<' is ignored" \
  "define CIST_HOOKED" "define CIST_YPCALL" "define CIST_TAIL" "struct lua_State" "variable status" "variable nci"

# a stray '*/' in a declaration is dropped: the typedef stays one
mkdir -p stray_comment_end
cat > stray_comment_end/t.hpp <<'E'
namespace glm
{
	typedef*/ vec<2, unsigned, highp> highp_uvec2;
	*/typedef mat<2, 4, double, defaultp> f64mat2x4;
	/// Pointer.
	typedef int */*the pointee*/ intp;
}
E
check stray_comment_end "t.hpp:3: Warning: a stray \`*/' is ignored
t.hpp:4: Warning: a stray \`*/' is ignored" \
  "typedef highp_uvec2" "typedef f64mat2x4" "typedef intp"

# a '<' that its line's ';' finds open is dropped where no '>' follows it,
# or after a keyword that takes no arguments: the typedef stays
mkdir -p stray_angle
cat > stray_angle/t.hpp <<'E'
namespace glm
{
	typedef <vec<1, long, defaultp> i64vec1;
	typedef <int int32_t;
	/// G.
	int g();
}
E
check stray_angle "t.hpp:3: Warning: the \`<' after \`typedef' is not closed; it is ignored
t.hpp:4: Warning: the \`<' after \`typedef' is not closed; it is ignored" \
  "typedef i64vec1" "typedef int32_t" "function g"

# a stray '(' between a struct's name and its '{' is dropped, also where a
# line end parts them: the struct, its fields and its typedef stay
mkdir -p struct_round
cat > struct_round/t.h <<'E'
/** The format. */
typedef struct PixelFormat( {
    /** Info. */
    int bitmapInfo;
    /** Alignment. */
    int alignment;
} PixelFormat;

/** After. */
void after(void);
E
cat > struct_round/u.hpp <<'E'
namespace glm
{
	template<typename T, qualifier Q>
	struct qua
	({
		/// W.
		T w;
	};
	template<typename T, qualifier Q>
	struct vec(
	{
		typedef vec<T, Q> type;
		/// X.
		T x;
	};
namespace detail( {
	/// Y.
	int y;
}
namespace <inner {
	/// V.
	int v;
}
	/// Z.
	int z;
}
/// C.
struct conv {
	/// Make.
	conv(int a, char (t)
		: a_(a), t_(t) {}
	/// Op.
	void op();
	int a_;
};
E
check struct_round "t.h:2: Warning: a stray \`(' after \`PixelFormat' is ignored
u.hpp:5: Warning: a stray \`(' after \`qua' is ignored
u.hpp:10: Warning: a stray \`(' after \`vec' is ignored
u.hpp:16: Warning: a stray \`(' after \`detail' is ignored
u.hpp:20: Warning: the \`<' after \`namespace' is not closed; it is ignored
u.hpp:30: Warning: the \`(' of \`conv' is not closed; it ends at the \`:'" \
  "struct PixelFormat" "variable bitmapInfo" "variable alignment" "typedef PixelFormat" "function after" \
  "struct glm::qua" "variable w" "struct glm::vec" "typedef type" "variable x" "namespace glm::detail" \
  "variable y" "namespace glm::inner" "variable v" "variable z" "function conv" "function op" "variable a_"
expect_eq "struct_round line of qua" 'line="4"' \
  "$(grep -o '<location file="[^"]*u.hpp" line="[0-9]*"' struct_round/out/xml/structglm_1_1qua.xml | tail -1 | grep -o 'line="[0-9]*"')"

# the "#define" line of a macro that goes on over lines deleted: what is left
# of its body is an expression, which the typedefs after it do not join
mkdir -p lost_define_line
cat > lost_define_line/t.h <<'E'
/* evaluates to true if expr is a debug callback */
  (curlcheck_NULL(expr) ||                                  \
   curlcheck_cb_compatible((expr), curl_debug_callback))
typedef int (*Wcurl_debug_callback1)(CURL *,
    curl_infotype, char *, size_t, void *);
typedef int (*Wcurl_debug_callback2)(CURL *,
    curl_infotype, char *, size_t, const void *);
E
check lost_define_line "t.h:2: Warning: the declaration starts with the unexpanded macro curlcheck_NULL; see MACRO_EXPANSION" \
  "typedef Wcurl_debug_callback1" "typedef Wcurl_debug_callback2"

# a stray '(' right after "typedef" is dropped: the typedef stays
mkdir -p typedef_round
cat > typedef_round/t.h <<'E'
/** A handle. */
typedef (void *stdlib_handle;
/** A size. */
typedef( unsigned long size_type;
/** After. */
int after(void);
E
check typedef_round "t.h:2: Warning: a stray \`(' after \`typedef' is ignored
t.h:4: Warning: a stray \`(' after \`typedef' is ignored" \
  "typedef stdlib_handle" "typedef size_type" "function after"

# a function's head written twice (a line doubled): the first copy is
# skipped, and its struct keeps the members after it
mkdir -p dup_head
cat > dup_head/t.hpp <<'E'
namespace glm
{
	template<int N, typename T>
	struct base2
	{
		GLM_FUNC_QUALIFIER void operator -= (vec<N, T, Q> const& that)
		GLM_FUNC_QUALIFIER void operator -= (vec<N, T, Q> const& that)
		{
			apply(that);
		}
		/// Adds.
		GLM_FUNC_QUALIFIER void operator += (vec<N, T, Q> const& that)
		{
			apply(that);
		}
	};
	/// Begin.
	template <typename T>
	auto range_begin(T&& rng)
	auto range_begin(T&& rng)
	    -> decltype(rng.begin()) {
	  return rng.begin();
	}
	/// Formats.
	int vformat(int a,
	    int b)
	    int b)
	{
	  return a;
	}
}
E
check dup_head "t.hpp:19: Warning: the declaration \`range_begin' has no end before \`auto' at line 20; it is skipped
t.hpp:6: Warning: the declaration \`operator -=' has no end before \`GLM_FUNC_QUALIFIER' at line 7; it is skipped" \
  "struct glm::base2" "function operator-=" "function operator+=" "function range_begin" "function vformat"
# the copy keeps the template header its first took
expect_eq "dup_head template" 1 "$(grep -c '<templateparamlist>' dup_head/out/xml/namespaceglm.xml)"

# a quote after a compound's keyword opens no literal: the struct keeps its
# body and fields
mkdir -p struct_quote
cat > struct_quote/t.h <<'E'
/** The format. */
typedef struct' PixelFormat {
    /** Info. */
    int bitmapInfo;
    /** Alignment. */
    int alignment;
} PixelFormat;

/** After. */
void after(void);
E
check struct_quote "t.h:2: Warning: a stray \`'' in the head of \`PixelFormat' is ignored" \
  "struct PixelFormat" "variable bitmapInfo" "variable alignment" "typedef PixelFormat" "function after"

# an enum whose "};" was deleted: the brace mending closes it, and the
# typedef after it is the next declaration, not a name of the enum
mkdir -p enum_lost_end
cat > enum_lost_end/t.h <<'E'
/// P.
typedef enum P {
    /// a
    Pa,
    Pb

/// H.
typedef enum H {
    Ha = 0,
    Hb = 1,
};
/// Q.
struct Q { int q; } typedef QT;
/// After.
int after(void);
E
check enum_lost_end "t.h:2: Warning: the '{' opened here is not closed; it is taken to close before line 7
t.h:7: Warning: the declaration or statement here has no ';' before \`typedef' at line 8; it ends there" \
  "enum P" "enumvalue Pa" "enumvalue Pb" "enum H" "enumvalue Ha" "enumvalue Hb" "struct QT" "function after"

# a misspelt namespace or class keyword: the block after the broken head holds
# statements, so it is no brace initializer running on to the next ';' (the
# struct after the namespace); a keyword a slip away is read as it, another
# head is dropped and its block read in the scope around it; a variable's
# brace initializer stays one
mkdir -p misspelt_head
cat > misspelt_head/t.hpp <<'E'
namespace fmt {
namespce detail {
/// P.
inline bool is_printable(int x) { return x > 0; }
}  // namespace detail

nmespac other {
/// S.
struct singleton {
  unsigned char upper;
};
}
/// V.
int values{1, [] { return 2; }()};
clas Widget
{
 public:
  /// D.
  void draw();
};
/// After.
void after(int y);
}
E
check misspelt_head "t.hpp:2: Warning: \`namespce' is read as \`namespace'
t.hpp:7: Warning: \`nmespac other' before this '{' heads no declaration; what its block holds is read in the scope around it
t.hpp:15: Warning: \`clas' is read as \`class'" \
  "namespace fmt" "namespace fmt::detail" "function is_printable" "struct fmt::singleton" "variable upper" \
  "variable values" "class fmt::Widget" "function draw" "function after"
expect_eq "misspelt_head class line" 'line="15"' \
  "$(grep -o '<location file="[^"]*t.hpp" line="[0-9]*"' misspelt_head/out/xml/classfmt_1_1Widget.xml | tail -1 | grep -o 'line="[0-9]*"')"

# a stray '"' in a template or parameter list: the quote is dropped, and the
# list's '>' or ')' after it on its line still closes the list
mkdir -p list_quote
cat > list_quote/t.hpp <<'E'
namespace Eigen {
/** L. */
template<typename _MatrixType, int" _UpLo>
class SimplicialLLT
{
  public:
    /** F. */
    void f();
};
/** X. */
template<> inline int pxor<int>(const int& a," const int& b)
{ return a; }
/** H. */
void h(const char *s = "x", int n);
}
E
check list_quote "t.hpp:3: Warning: string literal not closed on its line; it is taken to end there
t.hpp:11: Warning: string literal not closed on its line; it is taken to end there" \
  "class Eigen::SimplicialLLT" "function f" "function pxor&lt; int &gt;" "function h"
expect_eq "list_quote parameters" "(const int &amp;a, const int &amp;b)" \
  "$(grep -o '<argsstring>(const int[^<]*' list_quote/out/xml/namespaceEigen.xml | sed 's/<argsstring>//')"

# a misspelt access label is ignored, not read as an unnamed bit field whose
# width takes the member after it; a bit field whose width follows on its
# line stays one
mkdir -p access_label
cat > access_label/t.hpp <<'E'
/** A class. */
class text_style {
 pubic:
  /** Ctor. */
  text_style(int em = 0) noexcept;
  /** Has fg. */
  bool has_foreground() const noexcept;
  unsigned : 4;
  /** Bits. */
  unsigned bits : 4;
};
E
check access_label "t.hpp:3: Warning: \`pubic:' is no access label; it is ignored" \
  "class text_style" "function text_style" "function has_foreground" "variable __pad0__" "variable bits"

# a stray '(' before a function's name, which the body's '{' finds open, is
# dropped: the function and the members after it stay
mkdir -p name_round
cat > name_round/t.hpp <<'E'
namespace fmt {
/** A class. */
class formatter {
 public:
  /** M1. */
  int (operator()(int value) const {
    return value;
  }
  /** M2. */
  int operator()(const char* value) {
    return 2;
  }
};
/** F. */
FMT_FUNC int (vsystem_error(int error_code,
                            const char *format_str) {
  return 1;
}
/** After. */
void after();
}
E
check name_round "t.hpp:15: Warning: a stray \`(' before \`vsystem_error' is ignored
t.hpp:6: Warning: a stray \`(' before \`operator()' is ignored" \
  "class fmt::formatter" "function vsystem_error" "function after"
expect_eq "name_round lines" 'line="6" bodystart="6" line="10" bodystart="10" line="15" bodystart="15"' \
  "$(cat name_round/out/xml/classfmt_1_1formatter.xml name_round/out/xml/namespacefmt.xml |
     grep -o '<location file="[^"]*t.hpp" line="[0-9]*" column="[0-9]*" bodyfile="[^"]*" bodystart="[0-9]*"' |
     sed 's/.* line=\("[0-9]*"\).*bodystart=\("[0-9]*"\)/line=\1 bodystart=\2/' | grep -v 'line="[13]"' | tr '\n' ' ' | sed 's/ $//')"

# a quote that opens no literal in a class's template arguments is dropped:
# the class keeps its name and members; a digit separator stays
mkdir -p args_quote
cat > args_quote/t.hpp <<'E'
namespace fmt {
template <int K, typename R>
struct range_formatter<
    K,' R, char> {
  /** U. */
  int underlying_;
};
/** A. */
template <> struct holder<1'000> {
  /** V. */
  int v;
};
}
E
check args_quote "t.hpp:4: Warning: a stray \`'' in the head of \`range_formatter' is ignored" \
  "struct fmt::range_formatter&lt; K, R, char &gt;" "variable underlying_" "struct fmt::holder&lt; 1&apos;000 &gt;" "variable v"

# a stray '(' after "template", and a stray '{' after an access label: the
# members around them stay in their class
mkdir -p template_round
cat > template_round/t.hpp <<'E'
namespace fmt {
/** A class. */
class formatter {
 public:
  /** M0. */
  template( <typename T, FMT_ENABLE_IF(is_integral<T>::value)>
  int operator()(T value) {
    return 1;
  }
  /** M1. */
  int get(const char* value);
 protected:{
  /** M2. */
  int m2;
};
/** After. */
void after();
}
E
check template_round "t.hpp:12: Warning: unbalanced '{': it is never closed and is ignored
t.hpp:6: Warning: a stray \`(' after \`template' is ignored" \
  "class fmt::formatter" "function operator()" "function get" "variable m2" "function after"
expect_eq "template_round template" 1 "$(grep -c '<templateparamlist>' template_round/out/xml/classfmt_1_1formatter.xml)"

# a '(' that nothing closes in a class's template arguments, whose angles
# close once it is gone, is dropped: the class keeps its arguments, and they
# do not take the rest of the namespace; a lambda's body there still holds
# its ';'
mkdir -p args_round
cat > args_round/t.hpp <<'E'
namespace fmt {
template <typename T>
struct has_begin<
    (T,
    void_t<decltype(std::declval<const T&>().begin())>>
    : std::true_type {};
/** L. */
template <typename T>
struct tagged<T, decltype([] { return 1; })> { int t; };
/** F. */
void after();
/** G. */
struct G { int g; };
template <typename T>
struct range<
    T, enable_if_t<conjunction<
        (is_formattable<T>>::value>> {
  int r;
};
}
E
check args_round "t.hpp:4: Warning: a stray \`(' in the head of \`has_begin' is ignored
t.hpp:17: Warning: a stray \`(' in the head of \`range' is ignored" \
  "struct fmt::has_begin&lt; T, void_t&lt; decltype(std::declval&lt; const T &amp; &gt;().begin())&gt; &gt;" \
  "variable t" "function after" "struct fmt::G" "variable g" \
  "struct fmt::range&lt; T, enable_if_t&lt; conjunction&lt; is_formattable&lt; T &gt; &gt;::value &gt; &gt;" "variable r"
expect_eq "args_round lambda" 1 "$(grep -c 'kind="struct"><name>fmt::tagged&lt; T, decltype(\[\]{return 1;})' args_round/out/xml/index.xml)"
