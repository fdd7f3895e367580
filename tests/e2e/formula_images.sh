# Formula images through the real latex, dvips and Ghostscript. A formula
# LaTeX stops on (here one that tries to write outside its folder) costs
# only its own image: the others are drawn, the bad one is reported with
# its file and line, its page shows its text, the run says the image is
# missing and ends with status 2, and no work file is left in the output
# folder, whether the formulas are typeset ahead of their step or in it.
# A formula that ends the document early loses nothing either. A formula
# that reads a file outside its folder (the reader's own files) or runs a
# command fails the same way, and what it would read is in no image.
skip() { echo "SKIP: $*"; exit 77; }
for tool in latex dvips gs pngcheck; do
  command -v $tool >/dev/null 2>&1 || skip "$tool is not installed"
done

mkdir -p src
write_header() {
  printf '/** @file f.h Formulas.\n *  First \\f$a^2\\f$ and \\f$\\sqrt{x}\\f$,\n *  then \\f$\\frac{1}{n}\\f$.\n' > src/f.h
  printf ' *  Then \\f$%s\\f$\n' "$1" >> src/f.h
  printf ' *  and after it \\f$a^2 + b^2\\f$, \\f$\\sum_k k\\f$ and \\f$e^{i\\pi}\\f$.\n */\n' >> src/f.h
}
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\n' > Vezuzida
h=out/html
work_files() { ls -a $h | grep '^_' | tr '\n' ' '; }
images() { ls $h | grep '^form_' | tr '\n' ' ' | sed 's/ $//'; }
# every image a page names exists, but for the ids given
check_pages() {
  for src in $(cat $h/*.html | grep -o 'class="formula[^>]* src="form_[0-9]*\.png"' | sed 's/.*src="//; s/"$//' | sort -u); do
    case " $* " in *" $src "*) continue ;; esac
    [ -f "$h/$src" ] || fail "a page shows $src, which is not there"
  done
}
said_images() { grep '^Generating image' out.txt | sed 's/Generating image //; s/ for formula//' | tr '\n' ' ' | sed 's/ $//'; }

bad='\immediate\openout5=../../x.tex \immediate\write5{outside}\immediate\closeout5 y'
write_header "$bad"
# ahead of the step, then in it (a run that echoes its commands)
for how in ahead step; do
  rm -rf out
  if [ $how = ahead ]; then run Vezuzida < /dev/null; else run -d extcmd Vezuzida < /dev/null; fi
  expect_eq "status ($how)" 2 "$rc"
  expect_eq "last line ($how)" "Error: 1 part of the output is missing: 1 formula (latex failed)" "$(tail -n 1 err.txt)"
  expect_eq "images said ($how)" "form_0.png form_1.png form_2.png form_3.png form_4.png form_5.png form_6.png" \
    "$(said_images)"
  expect_eq "images ($how)" "form_0.png form_1.png form_2.png form_4.png form_5.png form_6.png" "$(images)"
  pngcheck -q $h/form_*.png >/dev/null || fail "unsound images ($how): $(pngcheck $h/form_*.png)"
  expect_eq "errors ($how)" \
    "Error: $PWD/src/f.h:4: no image form_3.png for the formula \$$bad\$: LaTeX says ! I can't write on file \`../../x.tex'. (at \$\\immediate\\openout5=../../x.tex)" \
    "$(grep '^Error' err.txt | grep -v 'of the output is missing')"
  [ ! -e out/x.tex ] && [ ! -e x.tex ] || fail "latex wrote outside its folder ($how)"
  expect_eq "work files ($how)" "" "$(work_files)"
  check_pages form_3.png
  grep -qF "alt=\"\$$bad\$\" src=\"form_3.png\"" $h/f_8h.html || fail "the bad formula's text is not on its page"
done

# again, the formula now read back from the repository: still found by its place
run Vezuzida < /dev/null
expect_eq "status (again)" 2 "$rc"
expect_eq "images said (again)" "form_3.png" "$(said_images)"
expect_eq "errors (again)" \
  "Error: $PWD/src/f.h:4: no image form_3.png for the formula \$$bad\$: LaTeX says ! I can't write on file \`../../x.tex'. (at \$\\immediate\\openout5=../../x.tex)" \
  "$(grep '^Error' err.txt | grep -v 'of the output is missing')"
expect_eq "work files (again)" "" "$(work_files)"

# mended, with the ids given afresh: every image, nothing said, nothing left
write_header '\alpha'
rm $h/formula.repository
run Vezuzida < /dev/null
expect_eq "status (mended)" 0 "$rc"
expect_eq "errors (mended)" "" "$(cat err.txt)"
expect_eq "images said (mended)" "form_3.png" "$(said_images)"
expect_eq "images (mended)" "form_0.png form_1.png form_2.png form_3.png form_4.png form_5.png form_6.png" "$(images)"
pngcheck -q $h/form_*.png >/dev/null || fail "unsound images: $(pngcheck $h/form_*.png)"
expect_eq "work files (mended)" "" "$(work_files)"
check_pages

# a formula that ends the document: LaTeX succeeds, yet the formulas after
# it would have had no page
rm -rf out
printf '/** @file f.h \\f$x_1\\f$, \\f$a$\\end{document}\\f$ and \\f$x_2\\f$. */\n' > src/f.h
run Vezuzida < /dev/null
expect_eq "status (early end)" 0 "$rc"
expect_eq "images (early end)" "form_0.png form_1.png form_2.png" "$(images)"
pngcheck -q $h/form_*.png >/dev/null || fail "unsound images: $(pngcheck $h/form_*.png)"
expect_eq "work files (early end)" "" "$(work_files)"

# a formula LaTeX never finishes: it is stopped at the time limit, both in
# the run over all formulas and alone, and only its own image is lost
rm -rf out
printf '/** @file f.h \\f$x_1\\f$, \\f$\\def\\x{\\x}\\x\\f$ and \\f$x_2\\f$. */\n' > src/f.h
LUMENTA_TOOL_TIME_LIMIT=2 run Vezuzida < /dev/null
expect_eq "status (endless)" 2 "$rc"
expect_eq "images (endless)" "form_0.png form_2.png" "$(images)"
grep -q "^Error: $PWD/src/f.h:1: no image form_1.png for the formula .*: LaTeX stopped after 2 seconds" err.txt ||
  fail "the endless formula is not reported: $(cat err.txt)"
expect_eq "work files (endless)" "" "$(work_files)"

# Formulas that read a file of the reader's: by its absolute path, from
# above the folder LaTeX runs in (out/html/_formulas_*), or by \openin;
# each fails alone, by its place, and the file's text is in no image. One
# that runs a command, where the environment allows every command, runs
# none. A figure special naming the file gets as far as dvips, which
# refuses it.
rm -rf out
marker="secret-marker-$$"
echo "$marker" > "$PWD/secret.txt"
reads=("\\input{$PWD/secret.txt}" '\input{../../../secret.txt}'
       "\\openin3=$PWD/secret.txt \\read3 to\\x \\x"
       "\\immediate\\write18{touch $PWD/PWNEDTEX}y"
       "x\\special{psfile=$PWD/secret.txt}" 'y\special{psfile=../../../secret.txt}')
{
  printf '/** @file f.h Formulas.\n *  First \\f$a^2\\f$.\n'
  for r in "${reads[@]}"; do printf ' *  Then \\f$%s\\f$\n' "$r"; done
  printf ' */\n'
} > src/f.h
shell_escape=t run Vezuzida < /dev/null
expect_eq "status (reads)" 2 "$rc"
expect_eq "images (reads)" "form_0.png form_4.png" "$(images)"
for n in 1 2 3; do
  grep -q "^Error: $PWD/src/f.h:$((n + 2)): no image form_$n.png for the formula " err.txt ||
    fail "formula $n is not reported by its place: $(cat err.txt)"
done
for n in 5 6; do
  grep -q "^Error: $PWD/src/f.h:$((n + 2)): no image form_$n.png for the formula .*dvips" err.txt ||
    fail "figure special $n is not reported by its place: $(cat err.txt)"
done
expect_eq "last line (reads)" "Error: 5 parts of the output are missing: 3 formulas (latex failed), 2 formulas (dvips failed)" "$(tail -n 1 err.txt)"
[ -z "$(find . -name 'PWNED*')" ] || fail "a formula ran a command"
if grep -rqF "$marker" out; then fail "the file's text is in the output"; fi
expect_eq "work files (reads)" "" "$(work_files)"

# Formulas LaTeX rejects among good ones (packages the document lacks, an
# undefined command): each is reported in the words its run alone gives,
# in order, and the others get their images, from a few LaTeX runs rather
# than one per stretch and per rejected formula: the whole, the formulas
# not stopped on, the ones stopped on together, and the one whose error
# text TeX shortens (by a length that follows the line number) alone.
rm -rf out bin
mkdir bin
cat > src/f.h <<'SRC'
/** @file f.h Formulas.
 *  First \f$a^2\f$ and \f$x \leqslant y\f$,
 *  then \f$\frac{1}{n}\f$ and \f$\sqrt{x}\f$.
 *  A matrix \f$\begin{bmatrix} a & b \\ c & d \end{bmatrix}\f$ and \f$e^{i\pi}\f$.
 *  \f{align*}{ a &= b \\ c &= d \f}
 *  and \f$\sum_k k\f$ with a long one \f$x + y + z + w + v + u + t + s + r + q + p + o + n + m + \undefinedmacro\f$ last \f$z\f$.
 */
SRC
printf '#!/bin/sh\necho "$*" >> "%s/latex.runs"\nexec "%s" "$@"\n' "$PWD" "$(command -v latex)" > bin/latex
chmod +x bin/latex
rm -f latex.runs
PATH="$PWD/bin:$PATH" run Vezuzida < /dev/null
expect_eq "status (rejected)" 2 "$rc"
expect_eq "errors (rejected)" \
"Error: $PWD/src/f.h:2: no image form_1.png for the formula \$x \\leqslant y\$: LaTeX says ! Undefined control sequence. (at \$x \\leqslant)
Error: $PWD/src/f.h:4: no image form_4.png for the formula \$\\begin{bmatrix} a & b \\\\ c & d \\end{bmatrix}\$: LaTeX says ! LaTeX Error: Environment bmatrix undefined. (at \$\\begin{bmatrix})
Error: $PWD/src/f.h:5: no image form_6.png for the formula \\begin{align*} a &= b \\\\ c &= d \\end{align*}: LaTeX says ! LaTeX Error: Environment align* undefined. (at \\begin{align*})
Error: $PWD/src/f.h:6: no image form_8.png for the formula \$x + y + z + w + v + u + t + s + r + q + p + o + n + m + \\undefinedmacro\$: LaTeX says ! Undefined control sequence. (at ...s + r + q + p + o + n + m + \\undefinedmacro)
Error: 4 parts of the output are missing: 4 formulas (latex failed)" "$(cat err.txt)"
expect_eq "images (rejected)" "form_0.png form_2.png form_3.png form_5.png form_7.png form_9.png" "$(images)"
pngcheck -q $h/form_*.png >/dev/null || fail "unsound images: $(pngcheck $h/form_*.png)"
expect_eq "LaTeX runs (rejected)" 4 "$(wc -l < latex.runs)"
expect_eq "work files (rejected)" "" "$(work_files)"

# Many formulas typeset ahead of their step, their rasters reduced a few at
# a time while the page workers leave time to spare: the images and what
# the run says are those of one process.
rm -rf many
mkdir -p many/src
{
  printf '/** @file f.h Formulas.\n'
  for i in $(seq 1 14); do printf ' *  \\f$x_{%d} + \\sqrt{y^{%d}}\\f$\n' "$i" "$i"; done
  printf ' */\n'
} > many/src/f.h
cp Vezuzida many/
runs_one_and_four many
expect_eq "status (many)" "status 0" "$(tail -n 1 many-4/err.txt)"
expect_eq "messages (many)" "$(cat many-1/err.txt)" "$(cat many-4/err.txt)"
expect_eq "images said (many)" "$(grep '^Generating image' many-1/out.txt)" "$(grep '^Generating image' many-4/out.txt)"
expect_eq "image count (many)" 14 "$(ls many-4/$h | grep -c '^form_')"
for f in many-1/$h/form_*.png; do
  cmp -s "$f" "many-4/$h/$(basename "$f")" || fail "$(basename "$f") differs with workers"
done
expect_eq "work files (many)" "" "$(ls -a many-4/$h | grep '^_' | tr '\n' ' ')"
