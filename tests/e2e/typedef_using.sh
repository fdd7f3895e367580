# A using directive of a file changes what a typedef stands for there: a
# word naming an undocumented typedef links to the class its value names as
# seen from the page's own file, whichever page resolved the typedef first,
# and pages written by workers are those of one process.
mkdir -p src
cat > src/types.h <<'H'
/** @file types.h The types. */
/** The global one. */
struct W {};
/** The library. */
namespace lib
{
/** The library's one. */
struct W {};
}
typedef W Alias;
H
# a page whose file imports the library, written before the one that does not
for f in importing plain; do
  {
    echo "/** @file $f.h Takes one. */"
    echo '#include "types.h"'
    [ $f = importing ] && echo 'using namespace lib;'
    echo '/** Takes one. */'
    echo "void take_$f(Alias a);"
  } > src/$f.h
done
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nSOURCE_BROWSER = YES\n' > Vezuzida

# the class each page's declaration of take_* links the word Alias to
target() { grep -o "href=\"[a-zA-Z_0-9]*\.html\">Alias</a> a)" "$1/html/$2_8h.html" | sed 's/href="\(.*\)\.html".*/\1/' | sort -u | tr '\n' ' '; }
for jobs in 1 4; do
  rm -rf out
  LUMENTA_JOBS=$jobs run Vezuzida
  expect_eq "status with $jobs" 0 "$rc"
  expect_eq "link from the file with the using directive, $jobs" "structlib_1_1W " "$(target out importing)"
  expect_eq "link from the file without, $jobs" "structW " "$(target out plain)"
  mv out out-$jobs
done
diff -r out-1 out-4 > diff.txt || fail "one process and four differ: $(head -n 20 diff.txt)"
