# The member indexes through the whole run: a small header gives the class
# and file member pages, reached from the tab row; 201 class functions split
# the functions page into one page per first letter, entered in the
# navigation tree.

cat > small.h <<'H'
/** \file
 *  The header.
 */
/** A free function. */
void openAll();
/** A global counter. */
int counter;
/** The class. */
class Foo
{
  public:
    /** Runs it. */
    void run();
    /** Runs it with a count. */
    void run(int n);
    /** The size. */
    int size;
};
H
printf 'INPUT = small.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "unexpected messages: $(head -n 5 err.txt)"
for m in 'Generating member index...' 'Generating file member index...'; do
  grep -qxF "$m" out.txt || fail "no progress line '$m'"
done
for f in functions functions_func functions_vars globals globals_func globals_vars; do
  [ -s "out/html/$f.html" ] || fail "no $f.html: $(ls out/html)"
  python3 "$FIXTURES/../unit/output/html_balance.py" "out/html/$f.html" || fail "unbalanced $f.html"
done
[ -e out/html/namespacemembers.html ] && fail "a namespace member index without namespaces"
# one entry for the two overloads, one link
expect_eq "overloads" 1 "$(grep -c '^<li>run()$' out/html/functions.html)"
expect_eq "links of run" 1 "$(grep -A2 '^<li>run()$' out/html/functions.html | grep -c 'href="classFoo.html#')"
grep -q '^<li>openAll()$' out/html/globals.html || fail "openAll not in globals.html"
grep -q 'href="small_8h.html#[^"]*">small.h</a>' out/html/globals.html || fail "globals link their file"
grep -q '<li class="current"><a href="functions_vars.html"><span>Variables</span>' out/html/functions_vars.html ||
  fail "filter tab not marked"
# the tab rows now know there are members
grep -q 'href="functions.html"><span>Class&#160;Members</span>' out/html/annotated.html || fail "no members tab"
grep -q 'navrow4' out/html/functions.html && fail "letter tabs for 5 members"

# 201 functions: a page per first letter
rm -rf out
{
  echo '/** A class with many functions. */'
  echo 'class Many'
  echo '{'
  echo '  public:'
  for i in $(seq 1 100); do echo "    /** One. */ void a$i();"; done
  for i in $(seq 1 101); do echo "    /** One. */ void b$i();"; done
  echo '};'
} > many.h
printf 'INPUT = many.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nGENERATE_TREEVIEW = YES\n' > Vezuzida
run
expect_eq "status with 201 functions" 0 "$rc"
for f in functions functions_0x62 functions_func functions_func_0x62; do
  [ -s "out/html/$f.html" ] || fail "no $f.html: $(ls out/html | grep functions)"
  python3 "$FIXTURES/../unit/output/html_balance.py" "out/html/$f.html" || fail "unbalanced $f.html"
done
[ -e out/html/functions_func_0x61.html ] && fail "the first letter's page is named like the filter"
grep -q '<div id="navrow4" class="tabs3">' out/html/functions_func.html || fail "no letter tabs"
grep -q 'href="functions_func_0x62.html#index_b"' out/html/functions_func.html || fail "tab to the b page"
grep -q '^<li>b101()$' out/html/functions_func_0x62.html || fail "b101 not on the b page"
grep -q '^<li>a1()$' out/html/functions_func_0x62.html && fail "a1 on the b page"
# the navigation tree holds the letter pages under their filter
grep -q '\[ "b", "functions_func_0x62.html", null \]' out/html/functions_func.js ||
  fail "letter page not in the navigation tree"
true
