# The index pages, the search files and the navigation tree's data written
# by worker processes: a project with a member index of a page per letter,
# many search letters and a tree with files of their own gives the same
# site, help projects, progress and messages with one process and with
# four, with every help format on; and a tree file that cannot be made
# leaves its children out of the navigation index either way.

mkdir -p proj/src
python3 - <<'EOF'
letters = 'abcdefghijklmnopqrstuvwxyz'
lines = ['/** \\file', ' *  The shapes.', ' */', 'namespace geo {', '/** A base. */',
         'class Base { public: /** Runs. */ void run(); };', '/** The wide class. */',
         'class Wide : public Base', '{', '  public:']
# more than 200 functions, some overloaded (entries that sort alike)
for i in range(230):
    name = letters[i % 26] + letters[(i * 7) % 26] + 'op' + str(i % 9)
    lines.append('    /** Does %s. */ void %s(int a);' % (name, name))
    if i % 10 == 0:
        lines.append('    /** Does %s with two. */ void %s(int a, int b);' % (name, name))
lines += ['    /** A value. */ int value;', '};']
for k in range(4):
    lines.append('/** Derived %d. */ class Derived%d : public Wide { public: /** Its own. */ void own%d(); };' % (k, k, k))
for i in range(220):
    name = 'n' + letters[(i * 5) % 26] + letters[i % 26] + str(i % 7)
    lines.append('/** Free %s. */ int %s(int);' % (name, name))
lines += ['/** A type. */ typedef int Length;', '/** Kinds. */ enum Kind { /** one */ KindOne, /** two */ KindTwo };', '}']
for i in range(210):
    name = 'g' + letters[(i * 3) % 26] + letters[i % 26] + str(i % 5)
    lines.append('/** Global %s. */ void %s();' % (name, name))
lines += ['/** \\def SHAPE_MAX', ' *  The limit. */', '#define SHAPE_MAX 10']
open('proj/src/shapes.h', 'w').write('\n'.join(lines) + '\n')
# sections out of order: the page index reports them
open('proj/src/guide.md', 'w').write('# The guide {#guide}\n\nSee geo::Wide.\n\n## Part one {#partone}\n\n'
                                     'Text.\n\n### Deeper {#deeper}\n\nMore.\n')
EOF

# project SETTING...: the project's configuration with these settings
project() {
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\n' > proj/Vezuzida
  local setting
  for setting in "$@"; do echo "$setting" >> proj/Vezuzida; done
}

# same_runs WHAT: the outputs and the messages of one process and four agree
same_runs() {
  expect_eq "$1: status" "status 0" "$(tail -n 1 proj-4/err.txt)"
  diff -r -x out.txt proj-1 proj-4 > diff.txt || fail "$1: one worker and four differ: $(head -n 20 diff.txt)"
  diff <(grep -v "^lookup cache used" proj-1/out.txt) <(grep -v "^lookup cache used" proj-4/out.txt) > diff.txt ||
    fail "$1: the progress of one worker and four differs: $(head -n 20 diff.txt)"
}

project "GENERATE_QHP = YES" "QHP_NAMESPACE = org.example.shapes" "GENERATE_DOCSET = YES" \
  "GENERATE_ECLIPSEHELP = YES" "GENERATE_TREEVIEW = YES" "SEARCHENGINE = YES"
runs_one_and_four proj
same_runs "tree, search, Qt help, docset and Eclipse help"
grep -q "subsection command outside of section context" proj-4/err.txt || fail "no messages to compare"
[ -s proj-4/out/html/functions_0x7a.html ] || fail "no member index page per letter: $(ls proj-4/out/html | head)"
grep -q 'functions_0x7a' proj-4/out/html/index.qhp || fail "the letter pages are not in the Qt help contents"
grep -q 'functions_0x7a' proj-4/out/html/toc.xml || fail "the letter pages are not in the Eclipse contents"
grep -q 'functions_0x7a' proj-4/out/html/Nodes.xml || fail "the letter pages are not in the docset"
[ -s proj-4/out/html/search/all_7a.js ] || fail "no search file of a letter: $(ls proj-4/out/html/search | head)"
[ -s proj-4/out/html/classgeo_1_1Wide.js ] || fail "no tree file of the wide class"
(cd proj-4 && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > workers.txt 2>&1) || fail "the run with -d workers failed"
grep -q 'step "Generating search indices" round 1' proj-4/workers.txt ||
  fail "the search results had no workers: $(grep 'round 1' proj-4/workers.txt)"
# the index pages are written by the workers of the class pages, with
# those, and replayed in their own place: no step, and no worker, of
# their own
grep -q 'step "Generating namespace index" round 1: .*, [0-9]* held for their place' proj-4/workers.txt ||
  fail "the index pages were not written with the namespace pages: $(grep 'round 1\|index pages' proj-4/workers.txt)"
! grep -q 'step "index pages"' proj-4/workers.txt ||
  fail "the index pages had a step of their own: $(grep -A 3 'step "index pages"' proj-4/workers.txt)"
# the search results are the first step of the pool, whose workers go
# on to the pages: it opens before them (its runs of index pages are built
# then); not where an example page is written between them
search_in_pool() {
  awk '/^Generating search indices/ { inside = 1 } /^Generating example documentation/ { inside = 0 }
       inside && /^index pages: member index filed/ { found = 1 } END { exit !found }' "$1"
}
search_in_pool proj-4/workers.txt ||
  fail "the pool did not open for the search results: $(grep -A 8 'Generating search indices' proj-4/workers.txt)"
cp proj/src/shapes.h shapes.h.kept
printf '/** \\example use.cpp\n * Using a wide one.\n */\n' >> proj/src/shapes.h
printf 'int main() { geo::Wide w; w.run(); }\n' > proj/src/use.cpp
echo "EXAMPLE_PATH = src" >> proj/Vezuzida
(cd proj && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > workers.txt 2>&1) || fail "the run with an example failed"
[ -s proj/out/html/use_8cpp-example.html ] || fail "no example page: $(ls proj/out/html | grep -i use)"
! search_in_pool proj/workers.txt || fail "the search results went to the pool before an example page"
rm -rf proj/out proj/workers.txt proj/src/use.cpp
mv shapes.h.kept proj/src/shapes.h

project "GENERATE_HTMLHELP = YES"
runs_one_and_four proj
same_runs "HTML Help"
grep -q 'functions_0x7a' proj-4/out/html/index.hhc || fail "the letter pages are not in the HTML Help contents"

# a directory where the wide class's tree file goes: reported where it is
# met, and its members are not in the navigation index, with one process
# and with four
project "GENERATE_TREEVIEW = YES" "SEARCHENGINE = YES"
mkdir -p proj/out/html/classgeo_1_1Wide.js
runs_one_and_four proj
for jobs in 1 4; do
  expect_eq "jobs $jobs: status" "status 1" "$(tail -n 1 "proj-$jobs/err.txt")"
  grep -q "classgeo_1_1Wide.js: it is not a regular file" "proj-$jobs/err.txt" || fail "jobs $jobs: the tree file is not named"
  expect_eq "jobs $jobs: members of the wide class in the index" 0 \
    "$(cat "proj-$jobs"/out/html/navtreeindex*.js | grep -c 'classgeo_1_1Wide.html#')"
  grep -q '"classgeo_1_1Derived0.html#' "proj-$jobs"/out/html/navtreeindex*.js || fail "jobs $jobs: other members lost"
done
diff -r -x out.txt proj-1 proj-4 > diff.txt || fail "an unwritable tree file: one worker and four differ: $(head -n 20 diff.txt)"

# a directory where the second file of the navigation index goes: the
# index ends before it, and navtree.js names only the first, with one
# process and with four
project "GENERATE_TREEVIEW = YES"
rm -rf proj/out
mkdir -p proj/out/html/navtreeindex1.js
runs_one_and_four proj
for jobs in 1 4; do
  html="proj-$jobs/out/html"
  expect_eq "jobs $jobs: status" "status 1" "$(tail -n 1 "proj-$jobs/err.txt")"
  grep -q "navtreeindex1.js: it is not a regular file" "proj-$jobs/err.txt" || fail "jobs $jobs: the index file is not named"
  [ -s "$html/navtreeindex0.js" ] && [ ! -e "$html/navtreeindex2.js" ] || fail "jobs $jobs: index files: $(ls "$html" | grep navtreeindex)"
  expect_eq "jobs $jobs: index files navtree.js names" 1 \
    "$(sed -n '/^var NAVTREEINDEX =/,/^];/p' "$html/navtree.js" | grep -c '^"')"
  tail -n 2 "$html/navtreeindex0.js" | head -n 1 | grep -q '\]$' || fail "jobs $jobs: the first file ends with a comma"
done
diff -r -x out.txt proj-1 proj-4 > diff.txt || fail "an unwritable index file: one worker and four differ: $(head -n 20 diff.txt)"
