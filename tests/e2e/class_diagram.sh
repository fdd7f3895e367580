# The built-in class diagram without dot: a PNG picture with an image map on
# the class pages, sound pictures and escaped tooltips; the EPS figure of
# the LaTeX output and the RTF output's picture.
command -v pngcheck >/dev/null 2>&1 || { echo "SKIP: pngcheck is not installed"; exit 77; }

mkdir src
cat > src/a.h <<'SRC'
class Base {};

/** A Foo. */
class Foo : public Base {};
SRC
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = YES\nUSE_PDFLATEX = NO\nGENERATE_RTF = YES\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
h=out/html
grep -qF '<img src="classFoo.png" usemap="#Foo_map" alt=""/>' $h/classFoo.html || fail "no diagram image on classFoo.html"
grep -qF '<map id="Foo_map" name="Foo_map">' $h/classFoo.html || fail "no map on classFoo.html"
area=$(grep -o '<area [^>]*>' $h/classFoo.html)
w=$(echo "$area" | sed -n 's/.*coords="0,0,\([0-9]*\),24".*/\1/p')
[ -n "$w" ] || fail "unexpected area: $area"
expect_eq "area" "<area href=\"classBase.html\" alt=\"Base\" shape=\"rect\" coords=\"0,0,$w,24\"/>" "$area"
grep -A1 '<area href="classBase.html"' $h/classFoo.html | grep_q -F '</map>' || fail "the map is not closed after its area"
pngcheck -q $h/classFoo.png >/dev/null || fail "classFoo.png: $(pngcheck $h/classFoo.png)"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' $h/classFoo.png)
expect_eq "picture size" "${w}x80" "$size"
grep -q '<area' $h/classBase.html || fail "Base shows no derived class"
for f in $h/*.png out/rtf/*.png; do pngcheck -q "$f" >/dev/null || fail "$f: $(pngcheck "$f")"; done
[ -s out/rtf/classFoo.png ] || fail "no RTF picture"
grep -qF 'INCLUDEPICTURE "classFoo.png"' out/rtf/refman.rtf || fail "no picture field in the RTF output"
# a reader that shows field results would print a text beside the picture
grep -qF 'fldrslt IMAGE' out/rtf/refman.rtf && fail "a picture field has a text result"
grep -qF '\includegraphics[height=2.000000cm]{classFoo}' out/latex/classFoo.tex || fail "no figure in classFoo.tex"
grep -qxF ' (Base) 0.000000 1.000000 box' out/latex/classFoo.eps || fail "classFoo.eps: $(head -c 300 out/latex/classFoo.eps)"
if command -v gs >/dev/null 2>&1; then
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox out/latex/classFoo.eps >gs.txt 2>&1 || fail "gs: $(cat gs.txt)"
else
  echo "ghostscript is not installed: classFoo.eps is not rendered"
fi
# The PDF form for pdflatex is written without epstopdf (none on PATH).
rm -rf out
sed -i 's/USE_PDFLATEX = NO/USE_PDFLATEX = YES/' Vezuzida
mkdir -p nobin
for t in sh sed; do ln -sf "$(command -v $t)" nobin/$t; done
set +e; PATH="$PWD/nobin" "$LUMENTA" Vezuzida >out.txt 2>err.txt; rc=$?; set -e
expect_eq "pdflatex status" 0 "$rc"
expect_eq "pdflatex messages" "" "$(grep -v '^warning: ' err.txt)"
head -c 9 out/latex/classFoo.pdf | grep_q '^%PDF-1.4' || fail "classFoo.pdf is no PDF"
if command -v qpdf >/dev/null 2>&1; then
  qpdf --check out/latex/classFoo.pdf >qpdf.txt 2>&1 || fail "classFoo.pdf: $(cat qpdf.txt)"
else
  echo "qpdf is not installed: the PDF of the figure is not checked"
fi
sed -i 's/USE_PDFLATEX = YES/USE_PDFLATEX = NO/' Vezuzida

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

# A line of 2,000 bases read from a tag file: the picture reaches as far as
# the graphs do (DOT_GRAPH_MAX_NODES levels, 50 by default, or fewer when
# MAX_DOT_GRAPH_DEPTH says so), not the whole line. A picture of r box rows
# is r * 24 + (r - 1) * 32 high.
mkdir deep && cd deep && mkdir src
{
  printf '<?xml version="1.0"?>\n<tagfile>\n'
  printf '  <compound kind="class">\n    <name>C0</name>\n    <filename>classC0.html</filename>\n  </compound>\n'
  for ((i = 1; i < 2000; i++)); do
    printf '  <compound kind="class">\n    <name>C%d</name>\n    <filename>classC%d.html</filename>\n    <base>C%d</base>\n  </compound>\n' "$i" "$i" $((i - 1))
  done
  printf '</tagfile>\n'
} > ext.tag
printf '/** A class of this project. */\nclass Local : public C1999 {};\n' > src/local.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nTAGFILES = ext.tag=http://ext\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\n' > Vezuzida
png_height() { python3 -c 'import struct,sys; print(struct.unpack(">I", open(sys.argv[1],"rb").read(24)[20:24])[0])' "$1"; }
# depth, node limit, box rows
for limits in '0 50 51' '3 50 4' '0 7 8' '1000 0 1001'; do
  set -- $limits
  depth=$1
  rm -rf out
  printf 'MAX_DOT_GRAPH_DEPTH = %d\nDOT_GRAPH_MAX_NODES = %d\n' $1 $2 | cat Vezuzida - > V$depth
  run V$depth
  expect_eq "deep line ($limits): status" 0 "$rc"
  pngcheck -q out/html/classLocal.png >/dev/null || fail "deep line ($limits): $(pngcheck out/html/classLocal.png)"
  rows=$3
  expect_eq "deep line ($depth): picture height" $((rows * 24 + (rows - 1) * 32)) "$(png_height out/html/classLocal.png)"
  expect_eq "deep line ($depth): areas" $((rows - 1)) "$(grep -c '<area ' out/html/classLocal.html)"
done
cd ..

# Pictures that cannot be written: reported in the order of the pages, in the
# same words by one process and by two workers, and the run fails; the
# pages and the other formats' pictures are still written.
for jobs in 1 2; do
  rm -rf out
  mkdir -p $h/classBase.png $h/classFoo.png
  LUMENTA_JOBS=$jobs run Vezuzida
  expect_eq "status with unwritable pictures ($jobs)" 1 "$rc"
  expect_eq "messages ($jobs)" "Error: Cannot write $PWD/$h/classBase.png: it is not a regular file
Error: Cannot write $PWD/$h/classFoo.png: it is not a regular file" "$(grep -F '.png' err.txt)"
  [ -s $h/classFoo.html ] && [ -s out/rtf/classFoo.png ] || fail "the rest of the output is missing ($jobs)"
done
exit 0
