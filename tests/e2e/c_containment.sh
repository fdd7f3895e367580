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

# a '(' left open in a template parameter list ends with the declaration it
# heads; what follows it in the namespace stays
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
check open_paren_template "t.hpp:3: Warning: a template parameter list is not closed" \
  "namespace glm" "function g" "struct glm::H" "variable y"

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
