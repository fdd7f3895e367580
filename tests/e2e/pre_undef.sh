# #undef ends a macro: an undefined function-like macro no longer expands
# over the declaration of the same name, and #ifdef no longer finds it, with
# and without MACRO_EXPANSION, also when an included header defined it.
mkdir -p src
cat > src/t.c <<'C'
#define twice(x) ((x)+(x))
#undef twice
int twice(int x) { return x * 2; }
#define thrice(x) (3*(x))
#undef thrice
#ifdef thrice
int still_defined(void);
#endif
C
cat > src/h.h <<'H'
#define halve(x) ((x)/2)
#define KEEP_SIZE 4
H
cat > src/u.c <<'C'
#include "h.h"
#undef halve
int halve(int x) { return x / 2; }
#ifdef halve
int halve_defined(void);
#endif
int sized[KEEP_SIZE];
C
# the function members of FILE's XML, "definition argsstring" each
functions() {
  sed -n '/<memberdef kind="function"/,/<\/memberdef>/p' "out/xml/$1" |
    grep -o '<definition>[^<]*\|<argsstring>[^<]*' | sed 's/<[a-z]*>//' | paste -d' ' - - | tr '\n' ';'
}
for expand in YES NO; do
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\nMACRO_EXPANSION = %s\n' "$expand" > Vezuzida
  rm -rf out
  run Vezuzida
  expect_eq "status ($expand)" 0 "$rc"
  expect_eq "functions of t.c ($expand)" "int twice (int x);" "$(functions t_8c.xml)"
  expect_eq "functions of u.c ($expand)" "int halve (int x);" "$(functions u_8c.xml)"
  # the macros themselves stay documented
  expect_eq "defines of t.c ($expand)" "2" "$(grep -c '<memberdef kind="define"' out/xml/t_8c.xml)"
done
# a macro the header defined and nobody undefined still expands
expect_eq "variable of u.c" "int sized[KEEP_SIZE]" \
  "$(sed -n '/<memberdef kind="variable"/,/<\/memberdef>/p' out/xml/u_8c.xml | grep -o '<definition>[^<]*' | sed 's/<[a-z]*>//')"
