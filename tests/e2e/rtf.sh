# The RTF manual: the library fixture and a fixture with every kind of
# text merge into one balanced refman.rtf that unrtf reads back, the HTML
# pages do not change when RTF is written beside them, and the templates
# of -w rtf and -e rtf are written.

if ! command -v unrtf >/dev/null 2>&1; then
  echo "unrtf not installed; RTF case skipped"
  exit 77
fi

# check_manual DIR: one balanced refman.rtf with every include spliced in
# and no chapter file left that it included.
check_manual() {
  local rtf="$1/rtf"
  [ -f "$rtf/refman.rtf" ] || fail "no refman.rtf in $rtf"
  [ ! -e "$rtf/combined.rtf" ] || fail "combined.rtf left in $rtf"
  ! grep -q 'INCLUDETEXT "[^"]*\.rtf" \\\\\*MERGEFORMAT' "$rtf/refman.rtf" || fail "an include field was not expanded"
  expect_eq "prologue" '{\rtf1\ansi\ansicpg1252\uc1 \deff0\deflang1033\deflangfe1033' "$(head -n 1 "$rtf/refman.rtf")"
  python3 - "$rtf/refman.rtf" <<'PY' || fail "unbalanced braces in $rtf/refman.rtf"
import sys
s = open(sys.argv[1], 'rb').read()
depth, i = 0, 0
while i < len(s):
    c = s[i]
    if c == 0x5c: i += 1
    elif c == 0x7b: depth += 1
    elif c == 0x7d:
        depth -= 1
        if depth < 0: sys.exit(1)
    i += 1
sys.exit(0 if depth == 0 else 1)
PY
  local left
  left="$(cd "$rtf" && ls *.rtf | grep -v -e '^refman\.rtf$' -e '^x\.rtf$' || true)"
  [ -z "$left" ] || fail "chapter files left: $left"
  ! grep -q 'RTF integrity test failed' err.txt || fail "integrity test failed: $(cat err.txt)"
  unrtf --text "$rtf/refman.rtf" 2>/dev/null | iconv -f CP1252 -t UTF-8 > manual.txt || fail "unrtf failed on $rtf/refman.rtf"
}

# (a) The library fixture, with and without RTF.
cp -r "$FIXTURES/library" lib
cd lib
run Vezuzida
expect_eq "HTML-only status" 0 "$rc"
mv out/html ../html-only
rm -rf out
printf 'GENERATE_RTF = YES\n' >> Vezuzida
run Vezuzida
expect_eq "status with RTF" 0 "$rc"
check_manual out
diff -r ../html-only out/html >/dev/null || fail "HTML output changed by the RTF output"
# every class and page the HTML shows is in the manual
n=0
for page in ../html-only/{class,struct,group__,namespace,dir_}*.html ../html-only/*_8h.html \
            ../html-only/{guide,design,todo,deprecated}.html; do
  [ -f "$page" ] || continue
  case "$page" in *-members.html | */namespacemembers*) continue ;; esac
  title="$(sed -n 's:.*<title>Tide\: \(.*\)</title>.*:\1:p' "$page" | sed 's/&amp;/\&/g; s/&lt;/</g; s/&gt;/>/g')"
  [ -n "$title" ] || continue
  grep -qF -- "$title" manual.txt || fail "'$title' missing from the manual"
  n=$((n + 1))
done
[ "$n" -gt 5 ] || fail "only $n titles checked"
# the directories' chapter follows the groups' and comes before the classes'
chapters="$(grep -o '{\\tc \\v [A-Za-z]* Documentation}' out/rtf/refman.rtf | cut -d' ' -f3 | tr '\n' ' ')"
expect_eq "documentation chapters" "Module Directory Class File " "$chapters"
cd ..

# (b) Every kind of text; x.rtf stands in the output directory and a
# comment quotes an include field naming it.
cp -r "$FIXTURES/rtf" kinds
cd kinds
mkdir -p img out/rtf
python3 - <<'PY'
import struct, zlib
def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 0, 0, 0, 0)) + \
      chunk(b'IDAT', zlib.compress(b'\x00\x00')) + chunk(b'IEND', b'')
open('img/pic.png', 'wb').write(png)
PY
printf 'X\n' > out/rtf/x.rtf
run Vezuzida
expect_eq "status" 0 "$rc"
check_manual out
expect_eq "x.rtf untouched" "X" "$(cat out/rtf/x.rtf)"
[ -f out/rtf/pic.png ] || fail "the picture was not copied"
m=out/rtf/refman.rtf
for text in "caf\\'E9" '\u8804?' "Stra\\'DFe" 'HYPERLINK "http://example.com/menu?a=1"' '}}Caf\{e}' \
            '{\xe \v a\}' 'INCLUDEPICTURE "pic.png"' 'INCLUDETEXT "x.rtf" stays text'; do
  grep -qF -- "$text" "$m" || fail "'$text' missing from refman.rtf"
done
! grep -qF '\\l "http' "$m" || fail "a URL is linked as a bookmark"
for text in 'A café with a rule' 'Straße & Co' '$\alpha + \beta$' 'int f(int x) { return x; }' \
            'int snippetBody = 3;' 'Parameters:' 'Return values:' 'Head	More'; do
  grep -qF -- "$text" manual.txt || fail "'$text' missing from the manual's text"
done
# preformatted lines stay lines
grep -qx ' int a;' manual.txt && grep -qx ' int b;' manual.txt || fail "the <pre> lines ran together"
cd ..

# (b2) Without SHOW_NAMESPACES the namespace list is not written, and
# neither manual has a chapter that would include it.
mkdir nons && cd nons
printf '/** \\file */\n/** A namespace. */\nnamespace ns {\n/** A function. */\nvoid f();\n}\n' > a.h
printf 'INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_RTF = YES\nSHOW_NAMESPACES = NO\n' > Vezuzida
run
expect_eq "status without SHOW_NAMESPACES: $(head -n 3 err.txt)" 0 "$rc"
check_manual out
grep -qF 'A function.' manual.txt || fail "the namespace's chapter is missing from the manual"
for f in $(sed -n 's/.*\\input{\([^}]*\)}.*/\1/p' out/latex/refman.tex); do
  [ -f "out/latex/$f.tex" ] || fail "refman.tex includes $f, which is not written"
done
cd ..

# (c) The templates.
run -w rtf s.rtf
expect_eq "-w rtf status" 0 "$rc"
expect_eq "-w rtf head" "# Generated by lumenta" "$(head -n 1 s.rtf | cut -d' ' -f1-4)"
expect_eq "-w rtf styles" 72 "$(grep -c '^# [A-Za-z0-9]* = \\s[0-9]' s.rtf)"
run -e rtf e.txt
expect_eq "-e rtf status" 0 "$rc"
expect_eq "-e rtf end" "$(printf '#Keywords        = \n\n' | od -c)" "$(tail -c 21 e.txt | od -c)"
mkdir taken
run -w rtf taken
expect_eq "-w rtf onto a directory" 1 "$rc"
for args in "-e" "-e pdf" "-e rtf"; do
  run $args
  expect_eq "$args status" 1 "$rc"
done
run -e
grep -qF 'option -e is missing format specifier rtf.' err.txt || fail "-e: $(cat err.txt)"
run -e pdf
grep -qF 'option "-e" has invalid format specifier.' err.txt || fail "-e pdf: $(cat err.txt)"
run -e rtf
grep -qF 'option "-e rtf" is missing an extensions file name' err.txt || fail "-e rtf: $(cat err.txt)"
