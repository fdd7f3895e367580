# Declaration shapes of real C and C++ libraries: GNU attributes before a
# declaration (written or from an export macro), calling-convention macros
# in function-pointer declarators, unexpanded macros at the head of a
# declaration or after array bounds, typename in a decltype return type and ">=" in template
# arguments. Nothing is invented or lost, and what the reader cannot place
# is named with its file and line.
mkdir -p src
cat > src/w.h <<'C'
#define MYLIB_API __attribute__((visibility("default")))
/// A widget
class MYLIB_API Widget {
public:
    /// do it
    MYLIB_API void run();
    __attribute__((deprecated("why (not)"))) int m2();
};
/// free function
MYLIB_API int g(int x);
__attribute__((noreturn)) void f2(int);
C
cat > src/t.h <<'C'
/** @file t.h */
typedef int (CCONV *fp_t)
                (void *ctx,
                 int len);
/** Uses int. */
struct s { void *data; /**< data */ int count; /**< count */
  void *(CCONV *alloc_fn)(unsigned long size);
  void (CCONV *free_fn)(void *p);
};
C
cat > src/m.c <<'C'
#define API(type) type
API(double) third(int *object, double number) { if (number >= 1) { object = 0; } return number; }
int after(void);
C
cat > src/k.h <<'C'
/// K
class K {
  /// f1
  template <typename T> static typename std::enable_if<sizeof(T) >= 4, int>::type f1(T);
  /// c3
  static decltype(g(typename t<I>::type{})) c3(int);
};
C
cat > src/p.h <<'C'
PUSH_WARNINGS(
    4251 MAYBE_5046 /* dll interface
                       of class B */)

namespace lib {
/// in the library
class Inside {};
}
POP_WARNINGS()
C
cat > src/d.h <<'C'
/** @file d.h */
/** Adds. */
int CURL_DEPRECATED(7.56.0, "Use other()") curl_formadd(int a, int b);
/** Prints. */
void logit(const char *fmt, ...) G_GNUC_PRINTF(1, 2);
/** Level names. */
static const char *names[] LEVEL_NAMES;
C
# "kind argsstring name" of every member of compound XML file $1
members() {
  sed -n '/<memberdef kind="[ftv][a-z]*"/,/<\/memberdef>/p' "out/xml/$1" |
    grep -o '<memberdef kind="[a-z]*"\|<name>[^<]*\|<argsstring>[^<]*' |
    sed 's/<memberdef kind="//; s/"$//; s/<[a-z]*>//' | paste -d' ' - - - | tr '\n' ';'
}
for expand in YES NO; do
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = YES\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nQUIET = YES\nMACRO_EXPANSION = %s\n' "$expand" > Vezuzida
  rm -rf out
  run Vezuzida
  expect_eq "status ($expand)" 0 "$rc"
  # attributes before a declaration are skipped as [[...]] is
  expect_eq "class Widget ($expand)" "function () run;function () m2;" "$(members classWidget.xml)"
  expect_eq "functions of w.h ($expand)" "function (int x) g;function (int) f2;" "$(members w_8h.xml)"
  # a macro in a function-pointer declarator, the list on the next line
  expect_eq "typedef of t.h ($expand)" "typedef )(void *ctx, int len) fp_t;" "$(members t_8h.xml)"
  expect_eq "members of s ($expand)" \
    "variable  data;variable  count;variable )(unsigned long size) alloc_fn;variable )(void *p) free_fn;" \
    "$(members structs.xml)"
  # no function named after a type, so "int" links nowhere
  grep -q '>int</a>' out/html/*.html && fail "int is a link ($expand)"
  expect_eq "type with >= ($expand)" "static std::enable_if&lt;sizeof(T) &gt;= 4, int&gt;::type K::f1" \
    "$(grep -o '<definition>[^<]*K::f1' out/xml/classK.xml | sed 's/<[a-z]*>//')"
  expect_eq "template argument with >= ($expand)" "function (T) f1;function (int) c3;" "$(members classK.xml)"
  expect_eq "namespace after an unexpanded call ($expand)" "1" "$(grep -c '<compoundname>lib::Inside<' out/xml/classlib_1_1Inside.xml)"
  grep -q 'was not declared or defined' err.txt && fail "false warning ($expand): $(cat err.txt)"
  # a call of literals between type and name is a macro; a call after the
  # parameters is kept whole; a word after array bounds is a macro too
  expect_eq "members of d.h ($expand)" \
    "variable [] names;function (int a, int b) curl_formadd;function (const char *fmt,...) G_GNUC_PRINTF(1, 2) logit;" \
    "$(members d_8h.xml)"
  for at in "3:.*CURL_DEPRECATED" "7:.*LEVEL_NAMES"; do
    grep_q "/src/d.h:$at; see MACRO_EXPANSION" err.txt ||
      fail "no warning for the macro inside the declaration at $at ($expand): $(cat err.txt)"
  done
  # the body after an unexpanded macro head is skipped, the function kept
  expect_eq "functions of m.c ($expand)" "function (int *object, double number) third;function (void) after;" \
    "$(members m_8c.xml)"
done
# without expansion the reader says which macro it could not read
expect_eq "macro warnings" \
  "src/m.c:2: Warning: the declaration starts with the unexpanded macro API; see MACRO_EXPANSION
src/p.h:1: Warning: the declaration starts with the unexpanded macro PUSH_WARNINGS; see MACRO_EXPANSION" \
  "$(grep -o 'src/[a-z.]*:[0-9]*: Warning: the declaration starts.*' err.txt)"

# a statement the reader meets where declarations stand is named, not kept
mkdir -p stray && printf 'int good(void);\nif (x) { y = 1; }\n' > stray/s.c
printf 'INPUT = stray\nOUTPUT_DIRECTORY = out2\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\n' > Vezuzida2
run Vezuzida2
expect_eq "stray status" 0 "$rc"
expect_eq "stray warning" "stray/s.c:2: Warning: cannot place the declaration named \`if'; it is skipped" \
  "$(grep -o 'stray/s.c:.*' err.txt)"
expect_eq "stray members" "1" "$(grep -c '<memberdef ' out2/xml/s_8c.xml)"

# A block command left open in a comment (a gtk-doc parameter named "code")
# ends with the comment, as the compiler ends it: the declarations after it
# stay, and the open block is reported at the command that opened it.
mkdir -p gtk && cat > gtk/e.h <<'C'
/**
 * GError:
 * @domain: error domain
 * @code: error code
 *
 * The error struct.
 */
struct _GError
{
  int domain;
};
/** After. */
int after(void);
C
printf 'INPUT = gtk\nOUTPUT_DIRECTORY = out3\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\n' > Vezuzida3
run Vezuzida3
expect_eq "open block status" 0 "$rc"
expect_eq "after an open block" "_GError;after;" \
  "$(grep -o 'kind="\(struct\|function\)"><name>[^<]*' out3/xml/index.xml | sed 's/.*<name>//' | tr '\n' ';')"
grep -q 'gtk/e.h:4: Warning: reached end of comment while inside a @code block' err.txt ||
  fail "open block not reported at its command: $(cat err.txt)"
# A friend the reader finds outside any class (the class head an unexpanded
# macro, a friend written in a namespace) is named with its line and left
# out; the message is the usual warning, never one about the model itself.
mkdir -p friends && cat > friends/a.h <<'C'
#define BEGIN_CLASS(n) class n {
#define END_CLASS };
BEGIN_CLASS(Widget)
  friend class Helper;
  int x;
END_CLASS
/** Kept. */ int kept;
C
printf 'namespace n { friend class F; /** In n. */ int v; }\n' > friends/b.h
printf 'INPUT = friends\nOUTPUT_DIRECTORY = out4\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\n' > Vezuzida4
run Vezuzida4
expect_eq "friends status" 0 "$rc"
grep -q 'insertMembers\|Error' err.txt && fail "internal diagnostic for a stray friend: $(cat err.txt)"
expect_eq "stray friends" \
  "friends/a.h:4: Warning: friend declaration of 'Helper' outside a class; it is ignored
friends/b.h:1: Warning: friend declaration of 'F' outside a class; it is ignored" \
  "$(grep -o 'friends/[a-z.]*:[0-9]*: Warning: friend.*' err.txt)"
expect_eq "after stray friends" "v;x;kept;" \
  "$(grep -o 'kind="variable"><name>[^<]*' out4/xml/index.xml | sed 's/.*<name>//' | tr '\n' ';')"

# Enumerators written through a macro the reader does not expand: a call
# after a value's name only decorates it, and a value written wholly as a
# call keeps the call as its name; each value stays apart, with its line.
mkdir -p enums && cat > enums/e.h <<'C'
/** \file */
#define DEPR(v)
#define DEPR2(v, m)
#define OPT(na, nu) na = (nu)
#define MARK(m)
/** Backends. */
typedef enum { B_NONE = 0, B_NSS DEPR(8) = 3, B_GSKIT DEPR(8) = 5 } backend;
/** Options. */
typedef enum { OPT(O_A, 1), OPT(O_B, 2) } option;
/** Kinds. */
enum kind {
  K_ONE __attribute__((deprecated("no (more)"))) = 1,
  K_TWO DEPR2(7, "use K_ONE (or not)")
        = 2,
  MARK(x) K_THREE,
  OPT(K_FOUR,
      4),
  K_FIVE
};
C
# "name initializer" of every value of enums/e.h
values() {
  python3 - out5/xml/e_8h.xml <<'P'
import sys
import xml.etree.ElementTree as ET
for v in ET.parse(sys.argv[1]).iter("enumvalue"):
    print(("%s %s" % (v.findtext("name"), v.findtext("initializer") or "")).strip())
P
}
for expand in NO YES; do
  printf 'INPUT = enums\nOUTPUT_DIRECTORY = out5\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\nMACRO_EXPANSION = %s\n' "$expand" > Vezuzida5
  rm -rf out5
  run Vezuzida5
  expect_eq "enumerators status ($expand)" 0 "$rc"
  if [ "$expand" = NO ]; then
    expect_eq "unexpanded enumerators" "B_NONE = 0
B_NSS = 3
B_GSKIT = 5
OPT(O_A, 1)
OPT(O_B, 2)
K_ONE = 1
K_TWO = 2
K_THREE
OPT(K_FOUR, 4)
K_FIVE" "$(values)"
    expect_eq "unexpanded enumerator warnings" \
      "enums/e.h:7: Warning: the declaration holds the unexpanded macro DEPR; see MACRO_EXPANSION
enums/e.h:9: Warning: the declaration starts with the unexpanded macro OPT; see MACRO_EXPANSION
enums/e.h:13: Warning: the declaration holds the unexpanded macro DEPR2; see MACRO_EXPANSION
enums/e.h:15: Warning: the declaration starts with the unexpanded macro MARK; see MACRO_EXPANSION
enums/e.h:16: Warning: the declaration starts with the unexpanded macro OPT; see MACRO_EXPANSION" \
      "$(grep -o 'enums/e.h:.*' err.txt)"
  else
    expect_eq "expanded enumerators" "B_NONE = 0
B_NSS = 3
B_GSKIT = 5
O_A = ( 1 )
O_B = ( 2 )
K_ONE = 1
K_TWO = 2
K_THREE
K_FOUR = ( 4 )
K_FIVE" "$(values)"
    expect_eq "expanded enumerator warnings" "" "$(grep -o 'enums/e.h:.*' err.txt)"
  fi
done
