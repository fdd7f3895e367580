# Typedefs of typedefs: each resolution is worked out once, so a chain of
# any length costs its length (a chain of 40 once took minutes), a class
# derived from the chain's last name derives from the class at its end,
# and a chain too deep to follow says so once, naming the typedef and its
# line, instead of running out of stack.
mkdir -p src deep
# chain N KIND FIRST: typedefs T1..T<N>, each of the one before, T0 being FIRST
chain() {
  local i
  for ((i = 1; i <= $1; i++)); do
    if [ "$2" = using ]; then echo "using T$i = T$((i - 1));"; else echo "typedef T$((i - 1)) T$i;"; fi
  done
}
{ echo '/** The end. */ struct S {};'; echo 'typedef S T0;'; chain 20 typedef; } > src/a.h
{ echo '#include "a.h"'; chain 45 using | tail -n 25; echo '/** Derived. */ struct D : T45 {};'; } > src/b.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n' > Vezuzida
timed_run 120 Vezuzida
expect_eq "status of a chain of 45" 0 "$rc"
grep_q 'basecompoundref refid="structS"' out/xml/structD.xml || fail "D does not derive from S: $(grep compoundref out/xml/structD.xml)"
expect_eq "warnings" "" "$(cat err.txt)"

# The same chain reversed and 1,100 long: resolving T0 first goes 1,100
# typedefs deep.
{ echo '/** The end. */ struct S {};'
  for ((i = 0; i < 1100; i++)); do echo "typedef T$((i + 1)) T$i;"; done
  echo 'typedef S T1100;'
  echo '/** Derived. */ struct D : T0 {};'; } > deep/a.h
printf 'INPUT = deep\nOUTPUT_DIRECTORY = deep_out\nGENERATE_LATEX = NO\n' > Vdeep
timed_run 120 Vdeep
expect_eq "status of a chain of 1,100" 0 "$rc"
grep -E 'deep/a\.h:[0-9]+: Warning: typedef .T[0-9]+. lies more than 1000 typedefs deep' err.txt > deep.txt ||
  fail "no warning for the deep chain: $(head -c 600 err.txt)"
expect_eq "warnings for the deep chain" 1 "$(wc -l < err.txt)"
line=$(sed -n 's/.*a\.h:\([0-9]*\):.*typedef .T\([0-9]*\).*/\1 \2/p' deep.txt)
read -r at name <<< "$line"
expect_eq "line of the typedef named" "$((name + 2))" "$at"
