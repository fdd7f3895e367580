# Listings link the overloads of one member through the index of a name's
# members by class and by the length of their argument lists: with the
# lookup check on, every answer is the one a walk of every member gives
# (a difference ends the run), across bases, "(void)" and empty lists,
# members without a list and many overloads of one name.
mkdir -p src
cat > src/over.h <<'H'
/** @file over.h Overloads. */
/** A base. */
class Base
{
public:
  /** Base f, a char. */ void f(char c);
  /** Base f, none. */ void f();
  /** Base k. */ int k;
};
/** A derived class. */
class Derived : public Base
{
public:
  /** f, void. */ void f(void);
  /** f, an int. */ void f(int a);
  /** f, two ints. */ void f(int a, int b);
  /** g, void. */ void g(void);
  /** g, none. */ void g();
  /** h. */ void h();
  /** k, a member without a list. */ int k;
  /** p, an int. */ void p(int a);
  /** p, none. */ void p();
};
/** @file over.h
 * See Derived::f(int), Derived::f(int, int), Derived::p(), Derived::p(void), Many::m(int, int) and Many::m(void).
 */
H
{
  printf '/** @file many.h Many. */\n/** One name, many lists. */\nclass Many\n{\npublic:\n'
  for i in $(seq 0 60); do
    args=""
    for j in $(seq 0 $((i % 5))); do args="$args${args:+, }int a$j"; done
    printf '  /** m%d. */ void m(%s);\n' "$i" "$args"
  done
  printf '  /** m, void. */ void m(void);\n  /** uses. */ void use();\n};\n'
} > src/many.h
cat > src/over.cpp <<'C'
#include "over.h"
#include "many.h"
/** @file over.cpp Calls. */
void Derived::h()
{
  f();
  f(1);
  f(1, 2);
  f('c');
  g();
  p();
  k = 1;
  Base::f();
}
void Many::use()
{
  m();
  m(1);
  m(1, 2, 3);
}
C
cat > Vezuzida <<'CFG'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
SOURCE_BROWSER = YES
QUIET = YES
HTML_TIMESTAMP = NO
CFG
run -d lookup Vezuzida
expect_eq "status" 0 "$rc"
grep -q "differs" err.txt && fail "a lookup differs: $(grep differs err.txt | head -n 3)"
page=out/html/over_8cpp_source.html
[ -f "$page" ] || fail "no listing of over.cpp"
# the calls are linked to members of the classes
for name in f g k m; do
  grep -q "classDerived.html#[0-9a-f]*\">$name</a>\|classMany.html#[0-9a-f]*\">$name</a>\|classBase.html#[0-9a-f]*\">$name</a>" "$page" ||
    fail "no link for $name in the listing"
done
# the same links without the check
mv out checked
run Vezuzida
expect_eq "status" 0 "$rc"
diff -r checked out > /dev/null || fail "the check changed the output"
