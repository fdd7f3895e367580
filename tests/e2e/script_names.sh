# Names reach file names, links and the scripts of the search and the
# navigation tree. A specialisation whose argument list spans lines gets its
# white space folded like any other name; every script written stays valid
# JavaScript whatever the names hold; each search result is labelled by its
# own kind.

mkdir src
printf '%s\n' \
  '/** \file */' \
  '/** The primary template. */' \
  'template<typename T, typename U> struct pair_traits { int value; };' \
  '/** A specialisation over two lines. */' \
  'template<typename T> struct pair_traits<T,' \
  'int> { int value; };' \
  '/** Another, its list broken before the end. */' \
  'template<typename T> struct pair_traits<T,' \
  '	long' \
  '> { int value; };' \
  '/** First scope. */' \
  'namespace alpha {' \
  '/** Modes. */' \
  'enum Mode { OPEN_BARE /**< A mode. */ };' \
  '}' \
  '/** Second scope. */' \
  'namespace beta {' \
  '/** Opens. */' \
  'void OPEN_BARE();' \
  '}' \
  '/** Third scope. */' \
  'namespace gamma {' \
  '/** A variable. */' \
  'int OPEN_BARE;' \
  '/** A class. */' \
  'struct S { /** Compares. */ friend bool OPEN_BARE(S, S); };' \
  '}' > src/a.h
# A group title with a tab and quotes, shown in the tree and in the search.
printf '/** \\defgroup grp Group\twith "tab" and \\\\ back */\n' > src/g.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nSEARCHENGINE = YES\nGENERATE_TREEVIEW = YES\n' > Vezuzida
run
expect_eq "status" 0 "$rc"

# No file name holds a control character (the line end of the name).
bad=$(find out -name "*[[:cntrl:]]*" | wc -l)
expect_eq "file names with control characters" 0 "$bad"
[ -s "out/html/structpair__traits_3_01T_00_01int_01_4.html" ] ||
  fail "specialisation page: $(ls out/html | grep pair)"
grep -qF "pair_traits&lt; T, int &gt;" out/html/annotated.html || fail "class list name: $(grep -o 'pair_traits[^<]*' out/html/annotated.html)"
grep -qF "pair_traits&lt; T, long &gt;" out/html/annotated.html || fail "second specialisation in the class list"

# Members of several kinds share the key: only the functions show a
# parameter list.
while read -r label; do
  grep -qF "'$label'" out/html/search/all_6f.js || fail "search label $label: $(cat out/html/search/all_6f.js)"
done <<'LABELS'
alpha::OPEN_BARE
beta::OPEN_BARE()
gamma::OPEN_BARE
gamma::S::OPEN_BARE()
LABELS

if ! command -v node >/dev/null 2>&1; then
  echo "SKIP: node not found; the written scripts are not checked for syntax"
  exit 0
fi
count=0
while IFS= read -r -d '' js; do
  node --check "$js" 2>check.txt || fail "invalid script $js: $(cat check.txt)"
  count=$((count + 1))
done < <(find out/html -name '*.js' -print0)
[ "$count" -gt 10 ] || fail "only $count scripts checked"
true
