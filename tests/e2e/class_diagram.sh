# The built-in class diagram without dot: a PNG picture with an image map on
# the class pages, sound pictures and escaped tooltips.
command -v pngcheck >/dev/null 2>&1 || { echo "SKIP: pngcheck is not installed"; exit 77; }

mkdir src
cat > src/a.h <<'SRC'
class Base {};

/** A Foo. */
class Foo : public Base {};
SRC
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
h=out/html
grep -qF '<img src="classFoo.png" usemap="#Foo_map" alt=""/>' $h/classFoo.html || fail "no diagram image on classFoo.html"
grep -qF '<map id="Foo_map" name="Foo_map">' $h/classFoo.html || fail "no map on classFoo.html"
area=$(grep -o '<area [^>]*>' $h/classFoo.html)
w=$(echo "$area" | sed -n 's/.*coords="0,0,\([0-9]*\),24".*/\1/p')
[ -n "$w" ] || fail "unexpected area: $area"
expect_eq "area" "<area href=\"classBase.html\" alt=\"Base\" shape=\"rect\" coords=\"0,0,$w,24\"/>" "$area"
grep -A1 '<area href="classBase.html"' $h/classFoo.html | grep -qF '</map>' || fail "the map is not closed after its area"
pngcheck -q $h/classFoo.png >/dev/null || fail "classFoo.png: $(pngcheck $h/classFoo.png)"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' $h/classFoo.png)
expect_eq "picture size" "${w}x80" "$size"
grep -q '<area' $h/classBase.html || fail "Base shows no derived class"
for f in $h/*.png; do pngcheck -q "$f" >/dev/null || fail "$f: $(pngcheck "$f")"; done

# A brief with quotes and markup characters as the area's tooltip.
rm -rf out
cat > src/a.h <<'SRC'
/** @brief uses "x" & y < z */
class Base {};

/** A Foo. */
class Foo : public Base {};
SRC
run Vezuzida
expect_eq "status" 0 "$rc"
grep -qE '<area href="classBase.html" title="uses &quot;x&quot; &amp; y &lt; z ?" alt="Base"' $h/classFoo.html \
  || fail "tooltip: $(grep '<area' $h/classFoo.html)"
exit 0
