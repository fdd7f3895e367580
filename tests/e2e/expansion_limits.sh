# Expansions that hostile input makes huge or deep: a chain of aliases
# each using the next expands whole; aliases and macros that each
# use the previous one twice stop at the size limit of one expansion with a
# warning naming the alias or macro (and the file and line), and the run
# goes on to document what follows.

mkdir src
python3 - <<'PY'
with open('Vezuzida', 'w') as f:
    f.write('INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nMACRO_EXPANSION = YES\n')
    for i in range(2000):
        f.write('ALIASES += "deep%d=\\deep%d"\n' % (i, i + 1))
    f.write('ALIASES += "deep2000=end of the chain"\n')
    f.write('ALIASES += "a0=x"\n')
    for i in range(1, 30):
        f.write('ALIASES += "a%d=\\a%d \\a%d"\n' % (i, i - 1, i - 1))
with open('src/big.h', 'w') as f:
    f.write('/** \\file\n * Expansions.\n */\n')
    f.write('/** The deep one: \\deep0. */\nint deep;\n')
    f.write('/** The wide one: \\a29 */\nint wide;\n')
    f.write('#define A0 x\n')
    for i in range(1, 30):
        f.write('#define A%d A%d A%d\n' % (i, i - 1, i - 1))
    f.write('/** Uses the macro. */\nvoid f(void) { A29; }\n')
    f.write('/** Documented after. */\nint after;\n')
PY

run
expect_eq "status" 0 "$rc"
limit="bytes; the rest is left unexpanded"
grep -qxF "Warning: alias \`a29' of ALIASES expands to more than 65536 $limit" err.txt ||
  fail "no warning for the alias value: $(head -c 600 err.txt)"
grep -qF "src/big.h:6: Warning: alias \`a29' expands to more than 65536 $limit" err.txt ||
  fail "no warning for the comment: $(head -c 600 err.txt)"
grep -qF "src/big.h:39: Warning: macro \`A29' expands to more than 131072 $limit" err.txt ||
  fail "no warning for the macro: $(head -c 600 err.txt)"
expect_eq "macro warnings" 1 "$(grep -c "macro \`" err.txt)"
grep -q "deep" err.txt && fail "the alias chain warned: $(grep deep err.txt | head -n 3)"

page=out/html/big_8h.html
grep -q 'The deep one: end of the chain\.' "$page" || fail "the alias chain did not expand whole"
grep -q 'The wide one: x x x' "$page" || fail "the wide alias did not expand up to the limit"
grep -q 'Documented after\.' "$page" || fail "what follows the macro is lost"
size=$(wc -c < "$page")
[ "$size" -lt 8000000 ] || fail "the page grew to $size bytes"
