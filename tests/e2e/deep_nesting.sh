# Deep nesting: 300 nested namespaces with a documented function at the
# bottom, a chain of 300 sub-pages and a chain of 2,000 classes read from a
# tag file ending in a class of the project, and a D-Bus interface named by
# 2,100 dotted parts with every help project on. Each run ends with its
# pages (work per level once grew with the depth of the outer scopes).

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
# its indent of blank levels is one wide spacer, not one image per level
row=$(grep -F "$last" out/html/namespaces.html)
expect_eq "spacers of the deepest row" 1 "$(grep -o 'ftv2blank.png' <<<"$row" | wc -l)"
grep -qF "width=\"$((16 * (ns_depth - 1)))\"" <<<"$row" || fail "the spacer of the deepest row spans every level"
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
# An item 2,000 levels deep costs no more than one 1,100 deep in every
# nested list: the indent stops at 1,024 levels, every item stays listed.
# row_growth FILE PATTERN: the length of the 2,000th line matching PATTERN
# less that of the 1,100th (the items are one a line, one level each).
row_growth() {
  grep -F -- "$2" "$1" | awk 'NR == 1100 { a = length($0) } NR == 2000 { b = length($0) } END { print (a && b) ? b - a : "none" }'
}
expect_small_growth() { # WHAT FILE PATTERN
  local g
  g=$(row_growth "$2" "$3")
  [ "$g" != none ] || fail "$1: fewer than 2,000 rows in $2"
  [ "$g" -lt 200 ] || fail "$1: the row 2,000 deep is $g bytes longer than the one 1,100 deep"
}
expect_small_growth "class hierarchy" out/html/hierarchy.html '<tr id="row_'
rm -rf out # a hundred megabytes of rows
cd ..

mkdir dbus && cd dbus && mkdir src
{
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<node name="/x">\n  <!--* The interface. -->\n  <interface name="'
  for ((i = 0; i < 2100; i++)); do printf 'p%d.' "$i"; done
  printf 'I">\n    <method name="M"/>\n  </interface>\n</node>\n'
} > src/deep.xml
{
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTENSION_MAPPING = xml=dbusxml\nFILE_PATTERNS = *.xml\n'
  printf 'WARNINGS = NO\nSEARCHENGINE = NO\nGENERATE_HTMLHELP = YES\nGENERATE_ECLIPSEHELP = YES\nGENERATE_DOCSET = YES\n'
  printf 'GENERATE_QHP = YES\nQHP_NAMESPACE = org.example\n'
} > Vezuzida
run Vezuzida
expect_eq "dbus: status" 0 "$rc"
h=out/html
expect_eq "dbus: rows of the class list" 2101 "$(grep -c '<tr id="row_' $h/annotated.html)"
expect_small_growth "class list" $h/annotated.html '<tr id="row_'
expect_small_growth "HTML Help contents" $h/index.hhc '<LI>'
expect_small_growth "Eclipse contents" $h/toc.xml '<topic '
expect_small_growth "Qt help contents" $h/index.qhp '<section '
expect_small_growth "docset nodes" $h/Nodes.xml '<Name>'
rm -rf out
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
