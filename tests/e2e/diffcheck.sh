# The differential check (tests/scripts/diffcheck.py) on a small real
# sample read in place from installed packages and the shared corpora: it
# must run for every language and report a rate. The rates themselves are
# not pinned, only a floor the C++ reader meets on tinyxml2. A doctored
# XML output shows that a dropped entity is listed as missing.
check="$FIXTURES/../scripts/diffcheck.py"
command -v ctags >/dev/null || { echo "SKIP: universal-ctags is not installed"; exit 77; }
corpora=/work/shared/corpora
tcllib=/usr/share/tcltk/tcllib1.21
samples=(
  "python /usr/lib/python3.11/json/__init__.py /usr/lib/python3.11/json/decoder.py"
  "cpp /usr/include/tinyxml2.h"
  "tcl $tcllib/struct/queue.tcl $tcllib/struct/disjointset.tcl"
  "fortran $corpora/fortran-stdlib/src/hashmaps/stdlib_hashmap_wrappers.f90 $corpora/lapack-subset/SRC/dgesv.f"
  "vhdl $corpora/neorv32/rtl/core/neorv32_cache.vhd"
  "java $corpora/java-commons-lang/src/main/java/org/apache/commons/lang3/tuple/Pair.java"
  "csharp $corpora/csharp-humanizer/src/Humanizer/GrammaticalGender.cs"
  "objc $corpora/objc-sdwebimage/SDWebImage/Core/SDWebImageManager.h"
  "php $corpora/php-guzzle/src/Pool.php"
)
for s in "${samples[@]}"; do
  set -- $s
  for f in "${@:2}"; do
    [ -f "$f" ] || { echo "SKIP: sample source $f is missing"; exit 77; }
  done
done

for s in "${samples[@]}"; do
  set -- $s
  lang=$1; shift
  floor=()
  [ "$lang" = cpp ] && floor=(--min-rate 95)
  set +e
  python3 "$check" --lang "$lang" --binary "$LUMENTA" "${floor[@]}" "$@" > "$lang.txt" 2>&1
  status=$?
  set -e
  [ $status -eq 0 ] || fail "$lang: check exited with $status: $(tail -5 "$lang.txt")"
  grep -Eq '^overall +[0-9]+ +[1-9][0-9]* +[0-9.]+%$' "$lang.txt" \
    || fail "$lang: no overall rate: $(head -5 "$lang.txt")"
done
grep -q '^docstrings kept: [0-9]* / [1-9]' python.txt || fail "no docstring figures: $(cat python.txt)"
grep -q '^parameter lists kept: ' python.txt || fail "no parameter figures: $(cat python.txt)"

mkdir -p src
# What sits under a false #if is left out of the comparison, what sits
# under a true one is compared.
cat > src/k.h <<'M'
/** K. */
@interface K : NSObject
#if 0
- (void)gone;
#endif
#ifdef USE_MORE
- (void)more;
#endif
/** Kept. */
- (void)kept;
@end
M
python3 "$check" --lang objc --binary "$LUMENTA" --config 'PREDEFINED = USE_MORE' src/k.h > objc-if.txt 2>&1 \
  || fail "check on the #if fixture failed: $(cat objc-if.txt)"
grep -q '^overall  *3  *3 .*100.0%$' objc-if.txt || fail "#if fixture not fully matched: $(cat objc-if.txt)"
grep -q '^not compared (under a false #if): 1$' objc-if.txt || fail "false #if not left out: $(cat objc-if.txt)"
cat > src/c.h <<'M'
#ifndef C_H
#define C_H
/** Kept. */
int kept(void);
#ifdef _WIN32
/** Gone. */
int gone(void);
#else
/** Other. */
int other(void);
#endif
#define MAKE_CTOR(n) n() {}
/** S. */
struct S {
  MAKE_CTOR(S)
  /** v */
  int v;
};
/** n */
namespace n {
/** F. */
struct F {
  /** eq */
  friend bool operator==(F, F) { return true; }
};
}
/** Outer. */
inline int outer(void) { struct L { int get() { return 1; } }; return 0; }
#endif
M
python3 "$check" --lang cpp --binary "$LUMENTA" src/c.h > cpp-if.txt 2>&1 \
  || fail "check on the C #if fixture failed: $(cat cpp-if.txt)"
grep -q '^overall  *7  *7 .*100.0%$' cpp-if.txt || fail "C #if fixture not fully matched: $(cat cpp-if.txt)"
# a local class and its members are local to the body
grep -q '^not compared (local to a function body): 2$' cpp-if.txt || fail "local class compared: $(cat cpp-if.txt)"
# a friend defined in its class is the class's, on its line
grep -qF 'function n.operator==: a friend defined in its class, documented as n.F.operator==' cpp-if.txt \
  || fail "friend in its class not matched: $(cat cpp-if.txt)"
# ctags reads the macro call in the struct as a function
grep -q '^not compared (a macro call read as a function by ctags): 1$' cpp-if.txt \
  || fail "macro call compared: $(cat cpp-if.txt)"
grep -q '^not compared (under a false #if): 1$' cpp-if.txt || fail "C false #if not left out: $(cat cpp-if.txt)"

# Drop one class from a kept output: the check must name it and fall
# below a full rate.
mkdir -p src
cat > src/m.py <<'P'
"""A module."""


class Kept:
    """Stays."""


class Dropped:
    """Goes."""
P
python3 "$check" --lang python --binary "$LUMENTA" --keep out src/m.py > full.txt 2>&1 \
  || fail "check on the fixture failed: $(cat full.txt)"
grep -q '^overall .* 100.0%$' full.txt || fail "fixture not fully matched: $(cat full.txt)"
grep -l '<compoundname>m::Dropped</compoundname>' out/xml/*.xml > dropped.txt \
  || fail "no compound for Dropped: $(ls out/xml)"
rm -f $(cat dropped.txt)
python3 - out/xml/index.xml <<'X'
import sys, xml.etree.ElementTree as ET
tree = ET.parse(sys.argv[1])
root = tree.getroot()
for c in root.findall('compound'):
    if c.findtext('name') == 'm::Dropped':
        root.remove(c)
tree.write(sys.argv[1])
X
set +e
python3 "$check" --lang python --xml out/xml --min-rate 100 src/m.py > cut.txt 2>&1
status=$?
set -e
expect_eq "status below the floor" 1 "$status"
grep -q 'class m.Dropped: missing' cut.txt || fail "dropped class not listed: $(cat cut.txt)"
grep -q 'class m.Kept' cut.txt && fail "kept class listed: $(cat cut.txt)"
true
