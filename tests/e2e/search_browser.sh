# The client-side search box in a real browser (headless chromium driven by
# the pinned driver of tests/e2e/browser), on pages served from 127.0.0.1:
# a class whose name begins with a non-ASCII capital is found whatever the
# case of what is typed.
. "$FIXTURES/browser/common.sh"

cp "$FIXTURES/search/shapes.h" .
printf 'INPUT = shapes.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nSEARCHENGINE = YES\n' > Vezuzida
run
expect_eq "status" 0 "$rc"

serve out/html

drive search_names.js index.html \
  'Ärger=class_xC3_x84rger.html' 'ärger=class_xC3_x84rger.html' 'ÄRG=class_xC3_x84rger.html' \
  'squ=classgeo_1_1Square.html'
true
