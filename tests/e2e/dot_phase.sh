# The dot phase of a run: the font dot draws with is written into the HTML
# output, stays there with DOT_CLEANUP=NO and is gone afterwards otherwise;
# "Running dot..." is announced and the run ends well.
skip() { echo "SKIP: $*"; exit 77; }

mkdir src
printf '/** A class. */\nclass A {};\n' > src/a.h
config() { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = YES\n%s\n' "$@" > Vezuzida; }

config "DOT_CLEANUP = NO"
run Vezuzida
expect_eq "status" 0 "$rc"
grep -qxF "Running dot..." out.txt || fail "no Running dot...: $(cat out.txt)"
[ -f out/html/FreeSans.ttf ] || skip "this build carries no font for dot (run scripts/install-deps.sh and rebuild)"
expect_eq "TrueType signature" "00010000" "$(head -c 4 out/html/FreeSans.ttf | od -An -tx1 | tr -d ' \n')"
if command -v ttx >/dev/null 2>&1; then
  ttx -l out/html/FreeSans.ttf > ttx.txt 2>&1 || fail "ttx cannot read the font: $(cat ttx.txt)"
  grep -q ' name ' ttx.txt || fail "the font has no name table (its licence notice)"
fi

config "DOT_CLEANUP = YES"
run Vezuzida
expect_eq "status with clean-up" 0 "$rc"
[ -e out/html/FreeSans.ttf ] && fail "the font stays with DOT_CLEANUP"
[ -z "$(find out -name '*.tmp')" ] || fail "temporary files left"
true
