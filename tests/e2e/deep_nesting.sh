# Deep nesting: 300 nested namespaces with a documented function at the
# bottom, a chain of 300 sub-pages and a chain of 2,000 classes read from a
# tag file ending in a class of the project. Each run ends with its pages
# (work per level once grew with the depth of the outer scopes).

ns_depth=300
mkdir ns && cd ns && mkdir src
{
  for ((i = 0; i < ns_depth; i++)); do printf 'namespace n%d {\n' "$i"; done
  printf '/** The function at the bottom. */\nvoid bottom();\n'
  for ((i = 0; i < ns_depth; i++)); do printf '}\n'; done
} > src/deep.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\nGENERATE_TREEVIEW = YES\n' > Vezuzida
run Vezuzida
expect_eq "namespaces: status" 0 "$rc"
pages=$(ls out/html/namespacen0*.html | wc -l)
expect_eq "one page per namespace" "$ns_depth" "$pages"
grep -lF 'bottom' out/html/namespacen0*.html >/dev/null || fail "the function at the bottom is documented nowhere"
# every level of the directory table indents once more than its parent
last=$(grep -o '<tr id="row_[0-9_]*"' out/html/namespaces.html | tail -1)
expect_eq "the deepest row" "$ns_depth" "$(grep -o '[0-9][0-9]*_' <<<"$last" | wc -l)"
# the deepest page names its whole path
most=0
for f in out/html/namespacen0*.html; do
  n=$(grep -o '<li class="navelem">' "$f" | wc -l)
  [ "$n" -le "$most" ] || most=$n
done
expect_eq "navigation path of the deepest namespace" "$ns_depth" "$most"
cd ..

mkdir pages && cd pages && mkdir src
{
  for ((i = 0; i < 300; i++)); do printf '/** \\page p%d Page %d\n \\subpage p%d\n */\n' "$i" "$i" $((i + 1)); done
  printf '/** \\page p300 Page 300\n The end.\n */\n'
} > src/pages.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n' > Vezuzida
run Vezuzida
expect_eq "pages: status" 0 "$rc"
[ -f out/html/p300.html ] || fail "the last page of the chain"
expect_eq "rows of the page index" 301 "$(grep -o '<tr id="row_' out/html/pages.html | wc -l)"
cd ..

chain=2000
mkdir tag && cd tag && mkdir src
{
  printf '<?xml version="1.0"?>\n<tagfile>\n'
  printf '  <compound kind="class">\n    <name>C0</name>\n    <filename>classC0.html</filename>\n  </compound>\n'
  for ((i = 1; i < chain; i++)); do
    printf '  <compound kind="class">\n    <name>C%d</name>\n    <filename>classC%d.html</filename>\n    <base>C%d</base>\n  </compound>\n' "$i" "$i" $((i - 1))
  done
  printf '</tagfile>\n'
} > ext.tag
printf '/** A class of this project. */\nclass Local : public C%d {};\n' $((chain - 1)) > src/local.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nTAGFILES = ext.tag=http://ext\n' > Vezuzida
run Vezuzida
expect_eq "tag chain: status" 0 "$rc"
[ -f out/html/classLocal.html ] || fail "the page of the local class"
# the whole chain leads to the local class, so all of it is shown
expect_eq "hierarchy rows" $((chain + 1)) "$(grep -o '<tr id="row_' out/html/hierarchy.html | wc -l)"
grep -qF 'href="http://ext/classC0.html"' out/html/hierarchy.html || fail "the root of the chain links outside"
cd ..

# Without a class of the project at the end nothing of the chain is shown.
mkdir tagonly && cd tagonly && mkdir src
cp ../tag/ext.tag .
printf '/** A lone function. */\nvoid lone();\n' > src/lone.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nTAGFILES = ext.tag=http://ext\n' > Vezuzida
run Vezuzida
expect_eq "tag only: status" 0 "$rc"
[ ! -f out/html/hierarchy.html ] || ! grep -q '<tr id="row_' out/html/hierarchy.html || fail "an external chain shown"
cd ..
