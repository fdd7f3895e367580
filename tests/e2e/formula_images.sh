# Formula images through the real latex, dvips and Ghostscript, several
# pages at a time: a formula LaTeX stops on ends the images at its page,
# with the messages in page order and the work files kept in the output
# folder; once it is mended the rest are made and nothing is left over.
skip() { echo "SKIP: $*"; exit 77; }
for tool in latex dvips gs; do
  command -v $tool >/dev/null 2>&1 || skip "$tool is not installed"
done

mkdir -p src
write_header() {
  printf '/** @file f.h Formulas: \\f$a^2\\f$, \\f$\\sqrt{x}\\f$, \\f$\\frac{1}{n}\\f$,\n' > src/f.h
  printf ' *  \\f$%s{y}\\f$, \\f$b_1\\f$, \\f$\\sum_k k\\f$ and \\f$e^{i\\pi}\\f$. */\n' "$1" >> src/f.h
}
write_header '\nosuchmacro'
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\n' > Vezuzida
run Vezuzida < /dev/null
expect_eq "status" 0 "$rc"
h=out/html
expect_eq "images said" "$(printf 'Generating image form_%d.png for formula\n' 0 1 2 3)" \
  "$(grep '^Generating image' out.txt)"
expect_eq "errors" "Error: Problems running latex. Check your installation or look for typos in _formulas.tex and check _formulas.log!
dvips: ! End of document before first specified page
Error: Problems running dvips. Check your installation!" "$(cat err.txt)"
expect_eq "files" "_formulas.aux _formulas.dvi _formulas.log _formulas.tex form_0.png form_1.png form_2.png" \
  "$(ls $h | grep -E '^_|^form_' | tr '\n' ' ' | sed 's/ $//')"

# the repository would bring the stopping text back under its id
write_header '\alpha'
rm $h/formula.repository
run Vezuzida < /dev/null
expect_eq "status (mended)" 0 "$rc"
expect_eq "errors (mended)" "" "$(cat err.txt)"
expect_eq "images said (mended)" "$(printf 'Generating image form_%d.png for formula\n' 3 4 5 6)" \
  "$(grep '^Generating image' out.txt)"
expect_eq "files (mended)" "form_0.png form_1.png form_2.png form_3.png form_4.png form_5.png form_6.png" \
  "$(ls $h | grep -E '^_|^form_' | tr '\n' ' ' | sed 's/ $//')"
if command -v pngcheck >/dev/null 2>&1; then
  pngcheck -q $h/form_*.png >/dev/null || fail "unsound images: $(pngcheck $h/form_*.png)"
fi
