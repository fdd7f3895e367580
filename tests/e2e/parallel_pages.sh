# The page steps in worker processes: the fixture library written by one
# process and by four gives the same site, tag file, progress and messages,
# byte for byte, also with a cache too small to keep its answers (each
# process counts its own cache's hits and misses, so only that line may
# differ), also where listings make template instances; a page that
# cannot be written fails the run either way.

# site JOBS EXTRA...: documents the library in ./site with LUMENTA_JOBS=JOBS
# and the extra settings, keeping the output as ./run-JOBS.
site() {
  local jobs="$1"; shift
  rm -rf site "run-$jobs"; mkdir site
  cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" site/
  for setting in "$@"; do echo "$setting" >> site/Vezuzida; done
  # documentation errors that the pages report, some on several pages
  cat > site/src/util/oddities.h <<'EOF'
/** \file */
namespace util {
/** A helper with \unknowncommand in its text.
 *  \param missing no such parameter
 */
int helper(int value);
/** Uses ::helper and \ref nowhere. */
struct Odd { int undocumented; void method(int a); };
}
EOF
  # listings that reach a template's members through a variable of one of
  # its instances, two using the same one
  if [ -n "${LISTINGS:-}" ]; then
    mkdir site/src/use
    cat > site/src/use/first.cpp <<'EOF'
/** \file */
#include "geo/vec.h"
/** Counts the coordinates of a vector. */
int first()
{
  geo::Vec<int, 2> v;
  v[0] = 1;
  return int(v.size());
}
EOF
    cat > site/src/use/second.cpp <<'EOF'
/** \file */
#include "geo/vec.h"
/** Compares the sizes of two vectors. */
bool second()
{
  geo::Vec<int, 2> a, b;
  return a.size() == b.size();
}
EOF
  fi
  (cd site && LUMENTA_JOBS="$jobs" run Vezuzida; echo "status $rc" >> err.txt)
  mv site "run-$jobs"
}

same_runs() {
  grep -q "^lookup cache used [0-9]*/[0-9]* hits=" run-4/out.txt || fail "$1: no lookup cache report"
  diff -r -x out.txt run-1 run-4 > diff.txt || fail "$1: one worker and four differ: $(head -n 20 diff.txt)"
  diff <(grep -v "^lookup cache used" run-1/out.txt) <(grep -v "^lookup cache used" run-4/out.txt) > diff.txt ||
    fail "$1: the progress of one worker and four differs: $(head -n 20 diff.txt)"
}

# fixture_runs NAME WHAT SETTING...: documents the project ./NAME (sources
# in NAME/src) with one process and with four workers, keeping the outputs
# as ./NAME-1 and ./NAME-4; the run with workers must succeed
fixture_runs() {
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\n' > "$1/Vezuzida"
  local setting
  for setting in "${@:3}"; do echo "$setting" >> "$1/Vezuzida"; done
  runs_one_and_four "$1"
  expect_eq "$2 status" "status 0" "$(tail -n 1 "$1-4/err.txt")"
}

# as the fixture stands, and with every collector a page feeds: the tag
# file, server-side search words, help-index keywords, and warnings that
# are printed once per place
site 1
expect_eq "status" "status 0" "$(tail -n 1 run-1/err.txt)"
site 4
same_runs "the library"
grep -qxF "Generating docs for compound geo::Circle..." run-4/out.txt || fail "no progress lines from the workers"

extras=("GENERATE_TAGFILE = out/library.tag" "SERVER_BASED_SEARCH = YES"
        "EXTRACT_ALL = NO" "WARN_IF_UNDOCUMENTED = YES" "HIDE_UNDOC_MEMBERS = NO")
site 1 "${extras[@]}"
site 4 "${extras[@]}"
same_runs "the library with tag file, search and warnings"
grep -q "<compound kind=\"class\">" run-4/out/library.tag || fail "no class in the tag file"
[ -s run-4/out/html/search/search.idx ] || fail "no search index"
grep -q "Warning:" run-4/err.txt || fail "no warnings to compare"
# a lookup cache that keeps two entries once the pages are written drops
# answers all the time: the pages stay those of one process
export LUMENTA_TEST_LOOKUP_CACHE_ROOM=2
site 1 "EXTRACT_PRIVATE = YES" "SOURCE_BROWSER = YES"
site 4 "EXTRACT_PRIVATE = YES" "SOURCE_BROWSER = YES"
same_runs "the library with a lookup cache of two entries"
grep -q "^lookup cache used 2/" run-4/out.txt || fail "the cache was not shrunk: $(grep 'lookup cache' run-4/out.txt)"
unset LUMENTA_TEST_LOOKUP_CACHE_ROOM
site 1 "GENERATE_HTMLHELP = YES"
site 4 "GENERATE_HTMLHELP = YES"
same_runs "the library with a help index"
grep -q "classgeo_1_1Circle.html" run-4/out/html/index.hhk || fail "no help-index keyword of a class page"
# short file names are numbered in the order the pages first ask for them:
# four workers write the pages under the names one process gives them
site 1 "SHORT_NAMES = YES"
site 4 "SHORT_NAMES = YES"
same_runs "the library with short file names"
ls run-4/out/html | grep -q '^a00001\.html$' || fail "no short file names: $(ls run-4/out/html | head -n 5)"

# each listing makes the instance it uses on its own page, so the workers
# write those pages too, with the references they add
export LISTINGS=1
site 1 "REFERENCES_RELATION = YES" "REFERENCED_BY_RELATION = YES"
site 4 "REFERENCES_RELATION = YES" "REFERENCED_BY_RELATION = YES"
same_runs "the library with listings using one instance"
for page in first_8cpp_source.html second_8cpp_source.html; do
  grep -q 'href="classgeo_1_1Vec.html#[0-9a-f]*">size</a>' "run-4/out/html/$page" ||
    fail "$page: no link to the template's member through the instance"
done
used='Referenced by <a class="el" href="first_8cpp_source.html#l[0-9]*">first()</a>, and <a class="el" href="second_8cpp_source.html#l[0-9]*">second()</a>'
grep -q "$used" run-4/out/html/classgeo_1_1Vec.html || fail "the member does not list the functions using it"
(cd run-4 && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > workers.txt 2>&1) || fail "the run with -d workers failed"
grep -q "pages settled" run-4/workers.txt || fail "-d workers printed no step: $(head -n 5 run-4/workers.txt)"
grep -q "not replayable" run-4/workers.txt &&
  fail "a page that made a variable instance was left to the parent: $(grep 'not replayable' run-4/workers.txt)"
unset LISTINGS

# a page that cannot be written: reported, and the run fails
for jobs in 1 4; do
  rm -rf site; mkdir site
  cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" site/
  mkdir -p site/out/html/classgeo_1_1Circle.html
  (cd site && LUMENTA_JOBS="$jobs" run Vezuzida; echo "status $rc" >> err.txt)
  [ "$(tail -n 1 site/err.txt)" = "status 0" ] && fail "jobs $jobs: an unwritable page gave success"
  grep -q "classgeo_1_1Circle.html" site/err.txt || fail "jobs $jobs: the unwritable page is not named: $(cat site/err.txt)"
  mv site/err.txt "err-$jobs.txt"
done
diff err-1.txt err-4.txt > /dev/null || fail "the failure reads differently with workers: $(diff err-1.txt err-4.txt)"

# a brief that warns, asked for as a tooltip by the class diagrams of
# classes derived from it, whose pages come first and are written in
# several workers, each computing it: warned once, where one process warns
rm -rf tips; mkdir -p tips/src
cat > tips/src/warned.h <<'EOF'
/** \file */
/** A brief with \nosuchcommand in it. */
struct Warned { int value; };
EOF
for n in 1 2 3 4 5 6 7 8; do
  printf '/** \\file */\n#include "warned.h"\n/** Derived. */\nstruct Derived%s : Warned { int more; };\n' "$n" > tips/src/user$n.h
done
fixture_runs tips "tooltip"
expect_eq "warnings of the brief" 1 "$(grep -c 'nosuchcommand' tips-4/err.txt)"
grep -q 'structWarned.html' tips-4/out/html/structDerived3.html || fail "no diagram of the base class"
diff -r -x out.txt tips-1 tips-4 > diff.txt || fail "tooltips: one worker and four differ: $(head -n 20 diff.txt)"
diff <(grep -v "^lookup cache used" tips-1/out.txt) <(grep -v "^lookup cache used" tips-4/out.txt) > diff.txt ||
  fail "tooltips: the progress of one worker and four differs: $(head -n 20 diff.txt)"

# a code fragment at the top of one class's page declares a variable `x`
# of a documented class; another class's page, written in another worker,
# shows a fragment that uses the documented function `x`: each page's
# fragments start from what they declare themselves, so the second links
# it, whichever process writes it; the same for related pages and groups
rm -rf frags; mkdir -p frags/src
cat > frags/src/frags.h <<'EOF'
/** \file */
/** A thing. */
struct Widget { int size; };
/** The function the fragment calls. */
int x(int);
/** First.
 *  \code
 *  Widget x;
 *  \endcode
 */
struct Alpha { int a; };
/** Second.
 *  \code
 *  int y = x(2);
 *  \endcode
 */
struct Beta { int b; };
EOF
for kind in page defgroup; do
  printf '/** \\%s %s1 First\n *  \\code\n *  Widget x;\n *  \\endcode\n */\n' $kind $kind >> frags/src/frags.h
  printf '/** \\%s %s2 Second\n *  \\code\n *  int y = x(2);\n *  \\endcode\n */\n' $kind $kind >> frags/src/frags.h
done
fixture_runs frags "fragments"
for page in structBeta page2 group__defgroup2; do
  grep -q 'href="frags_8h.html#[^"]*">x</a>' "frags-1/out/html/$page.html" ||
    fail "the fragment of $page does not link x: $(grep -o '<div class="line">.*y = .*</div>' "frags-1/out/html/$page.html")"
done
diff -r -x out.txt frags-1 frags-4 > diff.txt || fail "fragments: one worker and four differ: $(head -n 20 diff.txt)"

# same_fixture_runs NAME WHAT: the outputs and the messages of one process
# and of four workers are the same
same_fixture_runs() {
  diff -r -x out.txt "$1-1" "$1-4" > diff.txt || fail "$2: one worker and four differ: $(head -n 20 diff.txt)"
  diff <(grep -v "^lookup cache used" "$1-1/out.txt") <(grep -v "^lookup cache used" "$1-4/out.txt") > diff.txt ||
    fail "$2: the progress of one worker and four differs: $(head -n 20 diff.txt)"
}

xrefs=("EXTRACT_ALL = YES" "SOURCE_BROWSER = YES" "REFERENCED_BY_RELATION = YES"
       "REFERENCES_RELATION = YES" "GENERATE_XML = YES")

# a Fortran listing whose subroutine ends with a bare END keeps its USE
# open; a later file's listing, written by another worker, calls the same
# subroutine without a USE: each listing sees only its own units, so the
# call is linked (and listed as a reference) the same in both runs; a type
# with attributes closes only itself
rm -rf units; mkdir -p units/src
cat > units/src/a_wrap.f90 <<'EOF'
!> Keys.
module wrap
contains
  !> Copies a key.
  subroutine copy_key(a)
    integer :: a
  end subroutine copy_key
end module wrap
EOF
cat > units/src/b_user.f90 <<'EOF'
!> Uses the keys.
subroutine user(a)
  use wrap
  integer :: a
  call copy_key(a)
end
EOF
cat > units/src/c_later.f90 <<'EOF'
!> Calls without a use.
subroutine later(a)
  integer :: a
  call copy_key(a)
end
EOF
cat > units/src/d_typed.f90 <<'EOF'
!> Uses the keys through a type with attributes.
module typed
  use wrap
  !> A base.
  type, abstract :: base
    integer :: n
  end type base
contains
  !> Calls after the type.
  subroutine after(a)
    integer :: a
    call copy_key(a)
  end subroutine after
end module typed
EOF
fixture_runs units "Fortran units" "${xrefs[@]}"
same_fixture_runs units "Fortran units"
for file in b__user d__typed; do
  grep -q 'call</highlight>.*<ref refid="[^"]*" kindref="member">copy_key</ref>' "units-1/out/xml/${file}_8f90.xml" ||
    fail "$file: the call is not linked: $(grep 'copy_key' "units-1/out/xml/${file}_8f90.xml")"
done

# functions calling others in orders that are not their names' order: the
# pages list them sorted, and the XML written later lists them in the same
# order, whichever process wrote the pages
rm -rf order; mkdir -p order/src
cat > order/src/callees.h <<'EOF'
/** \file */
/** Last by name. */
int zeta();
/** First by name. */
int alpha();
/** In between. */
int mid();
EOF
cat > order/src/callees.cpp <<'EOF'
#include "callees.h"
int zeta() { return 1; }
int alpha() { return 2; }
int mid() { return 3; }
EOF
cat > order/src/caller.cpp <<'EOF'
/** \file */
#include "callees.h"
/** Calls them out of order. */
int caller() { return zeta() + mid() + alpha(); }
EOF
cat > order/src/other.cpp <<'EOF'
/** \file */
#include "callees.h"
/** Calls them in another order. */
int other() { return mid() + zeta() + alpha(); }
EOF
fixture_runs order "reference order" "${xrefs[@]}"
same_fixture_runs order "reference order"
refs=$(sed -n '/<name>caller<\/name>/,/<\/memberdef>/p' order-1/out/xml/caller_8cpp.xml | grep -o '<references [^>]*>[a-z]*<')
expect_eq "references of caller" "alpha mid zeta" "$(echo "$refs" | sed 's/.*>\([a-z]*\)<$/\1/' | tr '\n' ' ' | sed 's/ $//')"

# VHDL keeps the blanks of a port's type as "%" until a page declares it;
# the XML written later shows the blanks, whichever process wrote the page
rm -rf vhdl; mkdir vhdl; cp -r "$FIXTURES/vhdl/src" vhdl/src
fixture_runs vhdl "VHDL blanks" "${xrefs[@]}"
same_fixture_runs vhdl "VHDL blanks"
grep -q '<argsstring>std_logic_vector ( 7   downto   0 )</argsstring>' vhdl-1/out/xml/classalu.xml ||
  fail "no blanks in the port's type: $(grep -m1 'argsstring>std_logic_vector' vhdl-1/out/xml/classalu.xml)"
if grep -rl '<type>[^<]*%' vhdl-1/out/xml > marked.txt; then fail "a type keeps its marks: $(head -n 3 marked.txt)"; fi

# a "using namespace" in a function body is the file's for every page of
# it, also for the listing's lines before it, whichever process writes them
rm -rf usings; mkdir -p usings/src
printf '%s\n' 'namespace ns {' '/** A widget. */' 'class Widget {};' '}' > usings/src/ns.h
printf '%s\n' '#include "ns.h"' 'void before() { Widget *w = 0; }' \
  'void after() { using namespace ns; Widget *v = 0; }' > usings/src/user.cpp
fixture_runs usings "body using" "${xrefs[@]}"
same_fixture_runs usings "body using"
expect_eq "links to the widget in the listing" "2" \
  "$(grep -o 'href="classns_1_1Widget.html">Widget</a>' usings-1/out/html/user_8cpp_source.html | wc -l)"
# the same where only the filter of the sources writes the directive: the
# listing's text is the filtered one
rm -rf fusings; cp -r usings fusings
printf '%s\n' '#include "ns.h"' 'void before() { Widget *w = 0; }' \
  'void after() { USE_NS Widget *v = 0; }' > fusings/src/user.cpp
printf '%s\n' "sed 's/USE_NS/using namespace ns;/' \"\$1\"" > fusings/filter.sh
fixture_runs fusings "filtered body using" "${xrefs[@]}" 'INPUT_FILTER = "sh filter.sh"' "FILTER_SOURCE_FILES = YES"
same_fixture_runs fusings "filtered body using"
expect_eq "links to the widget in the filtered listing" "2" \
  "$(grep -o 'href="classns_1_1Widget.html">Widget</a>' fusings-1/out/html/user_8cpp_source.html | wc -l)"

# unset, the pages are written by as many workers as there are processors;
# LUMENTA_JOBS=1 keeps one process
if [ "$(nproc)" -gt 1 ]; then
  (cd order-1 && env -u LUMENTA_JOBS "$LUMENTA" -d workers Vezuzida > default.txt 2>&1) || fail "the run by default failed"
  grep -q "round 1:" order-1/default.txt || fail "no workers by default: $(head -n 5 order-1/default.txt)"
  (cd order-1 && LUMENTA_JOBS=1 "$LUMENTA" -d workers Vezuzida > one.txt 2>&1) || fail "the run in one process failed"
  if grep -q "round 1:" order-1/one.txt; then fail "workers with LUMENTA_JOBS=1"; fi
fi

# without the test setting, steps too light for a worker are written by
# the parent, and the output and the messages are those of one process
rm -rf fitted; mkdir fitted; cp -r order/src order/Vezuzida fitted/
(unset LUMENTA_WORKERS_EVERY_STEP; runs_one_and_four fitted)
diff -r fitted-1 fitted-4 > diff.txt || fail "fitted steps: one worker and four differ: $(head -n 20 diff.txt)"
(cd fitted-4 && env -u LUMENTA_WORKERS_EVERY_STEP LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > workers.txt 2>&1) ||
  fail "fitted steps: the run with -d workers failed"
grep -q "pages written here, too few for a worker" fitted-4/workers.txt ||
  fail "fitted steps: a light step got workers: $(grep -m 3 'step ' fitted-4/workers.txt)"

# VHDL units whose ports and signals have blanks in their types, and a
# constraint file: the XML, the tag file and the pages show the same texts
# and names whichever process wrote the units' pages
rm -rf vhdlpins; mkdir -p vhdlpins/src
cat > vhdlpins/src/top.vhd <<'EOF'
--! \file top.vhd
--! The top unit.
entity top is
  port (
    clk  : in  std_logic; --! the clock
    data : out std_logic_vector(7 downto 0) --! the data
  );
end top;
--! Its body.
architecture rtl of top is
  signal count : std_logic_vector(3 downto 0); --! a counter
begin
end rtl;
EOF
for n in a b c; do
  printf -- '--! \\file u%s.vhd\n--! Unit %s.\nentity u%s is\n  port (x : in bit_vector(1 downto 0));\nend u%s;\n' \
    $n $n $n $n > vhdlpins/src/u$n.vhd
done
printf '#! the clock pin\nNET "clk" LOC = P12;\n#! its period\nTIMESPEC "TS_clk" = PERIOD "clk" 20 ns HIGH 50%%;\n' \
  > vhdlpins/src/pins.ucf
fixture_runs vhdlpins "VHDL" "GENERATE_XML = YES" "GENERATE_TAGFILE = out/units.tag" "OPTIMIZE_OUTPUT_VHDL = YES" \
  "FILE_PATTERNS = *.vhd *.ucf" "EXTRACT_ALL = YES"
grep -qF '<argsstring>std_logic_vector ( 7   downto   0 )</argsstring>' vhdlpins-4/out/xml/classtop.xml ||
  fail "VHDL: the port's type in the XML: $(grep argsstring vhdlpins-4/out/xml/classtop.xml)"
grep -qF 'HIGH 50%' vhdlpins-1/out/xml/pins_8ucf.xml || fail "VHDL: the constraint lost its percent sign"
diff -r -x out.txt vhdlpins-1 vhdlpins-4 > diff.txt || fail "VHDL: one worker and four differ: $(head -n 20 diff.txt)"

# man pages are named after what they document: specializations whose
# arguments differ only in punctuation write one file each; the page kept
# is the one one process writes last, whichever workers write them
rm -rf mannames; mkdir -p mannames/src
{
  printf '/** \\file */\n/** The primary template. */\ntemplate <class T> struct Pick { };\n'
  for n in 1 2 3 4 5 6; do
    printf '/** Pointer %s. */\ntemplate <class T> struct Pick<T *[%s]> { int p%s; };\n' $n $n $n
    printf '/** Reference %s. */\ntemplate <class T> struct Pick<T &[%s]> { int r%s; };\n' $n $n $n
  done
} > mannames/src/pick.h
fixture_runs mannames "man names" "GENERATE_MAN = YES" "EXTRACT_ALL = YES" "GENERATE_HTML = NO"
[ -s "mannames-1/out/man/man3/Pick__T__[3]_.3" ] || fail "man names: no page of the shared name: $(ls mannames-1/out/man/man3)"
same_fixture_runs mannames "man names"

# groups and related pages written by workers: nested groups, sub-groups
# of one title (sorted, ties and all, as many times as one process sorts
# them before the index and the XML read them), a page in a group, pages of
# their own (one a sub-page), a member documented in a group, a formula and an image
rm -rf groups; mkdir -p groups/src groups/img
printf '\211PNG\r\n\032\n' > groups/img/pic.png
cat > groups/src/groups.h <<'EOF2'
/** \file */
/** \defgroup top Top
 *  The top group, \f$ a^2 + b^2 \f$, and a picture: \image html pic.png
 */
/** \defgroup same1 Same
 *  \ingroup top
 */
/** \defgroup same2 Same
 *  \ingroup top
 */
/** \defgroup same3 Same
 *  \ingroup top
 */
/** \defgroup alpha Alpha
 *  \ingroup top
 */
/** \defgroup inner Inner
 *  \ingroup same2
 *  @{
 */
/** A function documented in a group, with \nosuchcommand in it. */
int grouped(int value);
/** @} */
/** \page guide The guide
 *  \ingroup inner
 *  A page inside a group, naming grouped() and \ref nowhere.
 */
/** \page loose A page of its own
 *  With \f$ x \f$ and \ref guide.
 */
/** \page other Another page
 *  \subpage loose
 */
EOF2
fixture_runs groups "groups" "GENERATE_XML = YES" "GENERATE_TAGFILE = out/groups.tag" "GENERATE_MAN = YES" \
  "MAN_LINKS = YES" "SORT_GROUP_NAMES = YES" "USE_MATHJAX = YES" "IMAGE_PATH = img"
same_fixture_runs groups "groups"
grep -q 'nosuchcommand' groups-4/err.txt || fail "groups: no warning of the grouped member"
grep -q '<compound kind="group">' groups-4/out/groups.tag || fail "groups: no group in the tag file"
[ -f groups-4/out/html/pic.png ] || fail "groups: the picture was not copied"
(cd groups-4 && LUMENTA_JOBS=4 "$LUMENTA" -d workers Vezuzida > workers.txt 2>&1) || fail "groups: the run with -d workers failed"
for step in "group documentation" "page documentation"; do
  grep -q "step \"Generating $step\" round 1: [0-9]* of [0-9]* pages settled" groups-4/workers.txt ||
    fail "groups: the $step was not written by workers: $(grep -m 3 'step ' groups-4/workers.txt)"
done
