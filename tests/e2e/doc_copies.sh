# Copied documentation: a chain of copies gives every member the text at
# its end, however long (each copy is worked out once), and a name in a
# copied copy is looked up where that copy was written; texts that copy
# twice double with every level, and the growth of one text by copying is
# bounded with a warning at its file and line, so the run ends quickly; a
# cycle of copies is still reported.

mkdir src
python3 - <<'PY'
with open('src/chain.h', 'w') as f:
    f.write('/** \\file */\n/** The base text. */\nvoid c0();\n')
    for i in range(1, 301):
        f.write('/** \\copydoc c%d() */\nvoid c%d();\n' % (i - 1, i))
with open('src/double.h', 'w') as f:
    f.write('/** \\file */\n/** The doubled text. */\nvoid d0();\n')
    for i in range(1, 15):
        f.write('/** \\copydoc d%d()\n * \\copydoc d%d()\n */\nvoid d%d();\n' % (i - 1, i - 1, i))
with open('src/scoped.h', 'w') as f:
    f.write('/** \\file */\n/** A. */\nclass A {\npublic:\n  /** \\copydoc g() */\n  void f();\n'
            '  /** The scoped text. */\n  void g();\n};\n'
            '/** B. */\nclass B {\npublic:\n  /** \\copydoc A::f() */\n  void h();\n  /** Not this. */\n  void g();\n};\n')
with open('src/cycle.h', 'w') as f:
    f.write('/** \\file */\n/** \\copydoc y() */\nvoid x();\n/** \\copydoc x() */\nvoid y();\n')
PY
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n' > Vezuzida

run
expect_eq "status" 0 "$rc"
html=out/html
expect_eq "members with the chain's text" 301 "$(grep -o 'The base text' "$html/chain_8h.html" | wc -l)"
grep -q 'chain\.h.*nested more than' err.txt && fail "a chain of copies is taken for nesting: $(grep chain err.txt | head -n 3)"
grep -q 'The scoped text' "$html/classB.html" || fail "the copy of a copy is looked up in the wrong scope"
# the bound: named at the line of the text that grows too much, once per place
grep -q "double\.h:[0-9]*: Warning: copied documentation grows past 1000 copies or 1048576 bytes; the further \\\\copydoc commands are ignored" err.txt ||
  fail "no warning about the growth: $(grep double err.txt | head -n 3)"
grep -q 'The doubled text' "$html/double_8h.html" || fail "the doubled text is lost"
grep -q "cycle\.h:[0-9]*: Warning: recursive call chain of \\\\copydoc commands detected" err.txt ||
  fail "the cycle is not reported: $(grep cycle err.txt)"

# A copy left without its target at the end of its block costs that block's
# copy alone: the entry's next block, or a Fortran argument's text handed to
# its subprogram, is still read, and the copy is reported where it stands,
# as any command a joined text leaves waiting for its word.
mkdir -p lone/src
cat > lone/src/l.h <<'SRC'
/** \copydoc */
/** Next text of p. */
void p();
SRC
cat > lone/src/s.f90 <<'SRC'
module mm
contains
  !> \copydoc
  subroutine s(a0)
    integer, intent(in) :: a0 !< Text of argument a0.
  end subroutine s
end module mm
SRC
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n' > lone/Vezuzida
(cd lone && "$LUMENTA" Vezuzida >out.txt 2>err.txt) || fail "lone run failed"
grep -q 'Next text of p' lone/out/xml/l_8h.xml || fail "the block after a copy without target is lost"
grep -rq 'Text of argument a0' lone/out/xml || fail "the argument's text after a copy without target is lost"
for at in "l.h:1" "s.f90:3"; do
  grep -qF "$at: Warning: expected whitespace after copydetails command" lone/err.txt ||
    fail "copy without target at $at not reported: $(cat lone/err.txt)"
done
true
