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

# What ctags misreads in C#, Objective-C and fypp templates is set right:
# a byte order mark before an #if, an explicit interface implementation
# beside an overload of its name, the scopes after a "where T : class"
# constraint and after "@protocol P;", a C function after a struct, a name
# a template writes, and a procedure internal to a template's procedure.
printf '\xef\xbb\xbf#if UNITY_EDITOR\nnamespace Gone { class G {} }\n#endif\n' > src/w.cs
cat >> src/w.cs <<'M'
namespace N
{
    interface IShow { string Show(int x); }
    public partial struct W : IShow
    {
        public string Show(int x, int y) { return ""; }
        string IShow.Show(int x) { return ""; }
        public int Count => 0;
        public int Twice
            => 2;
        System.Func<int, int> inc = x => x + 1;
        public static int Until<T>(T target)
          where T : class
        {
            var isObject = target is object;
            return 0;
        }

        sealed class Promise
        {
            int pool;
        }
    }
}
M
cat > src/fwd.h <<'M'
typedef struct _R { int a; } R;
int RMax(R r);
@protocol P;
/** Q. */
@interface Q : NSObject
- (void)take:(id<P>)p;
@end
/** P. */
@protocol P
- (void)ping;
@end
M
cat > src/t.fypp <<'M'
module t
contains
#:for k in ['sp', 'dp']
  pure function f_${k}$(x) result(y)
    real, intent(in) :: x
    real :: y
    y = g(x)
  contains
    pure function g(z)
      real, intent(in) :: z
      real :: g
      g = z
    end function g
  end function f_${k}$
#:endfor
end module t
M
python3 "$check" --lang csharp --binary "$LUMENTA" src/w.cs > cs-misread.txt 2>&1 || fail "C# fixture: $(cat cs-misread.txt)"
grep -q '^overall  *11  *11 .*100.0%$' cs-misread.txt || fail "C# fixture not fully matched: $(cat cs-misread.txt)"
grep -q '^property  *2  *2 ' cs-misread.txt || fail "expression-bodied properties not compared as properties: $(cat cs-misread.txt)"
grep -q '^field  *2  *2 ' cs-misread.txt || fail "lambda field not compared as a field: $(cat cs-misread.txt)"
grep -q '^method  *3  *3 ' cs-misread.txt || fail "explicit implementation not compared apart: $(cat cs-misread.txt)"
grep -q '^not compared (under a false #if): 2$' cs-misread.txt || fail "#if after a byte order mark compared: $(cat cs-misread.txt)"
grep -q 'class N.Promise: matched N.W.Promise; ctags lost' cs-misread.txt || fail "scope after a constraint: $(cat cs-misread.txt)"
python3 "$check" --lang objc --binary "$LUMENTA" src/fwd.h > objc-misread.txt 2>&1 || fail "objc fixture: $(cat objc-misread.txt)"
grep -q '^overall  *4  *4 .*100.0%$' objc-misread.txt || fail "objc fixture not fully matched: $(cat objc-misread.txt)"
grep -q 'method P.take:: matched Q.take:; ctags lost' objc-misread.txt || fail "scope after a forward protocol: $(cat objc-misread.txt)"
python3 "$check" --lang fortran --binary "$LUMENTA" src/t.fypp > fypp.txt 2>&1 || fail "fypp fixture: $(cat fypp.txt)"
grep -q '^overall  *2  *2 .*100.0%$' fypp.txt || fail "fypp fixture not fully matched: $(cat fypp.txt)"
grep -q '^not compared (internal to a procedure): 1$' fypp.txt || fail "internal procedure compared: $(cat fypp.txt)"
# javadoc as the Java reference: the constructor, the enum and its
# constants are compared, the anonymous class's method is not.
if command -v javadoc >/dev/null && command -v javac >/dev/null; then
  cat > src/J.java <<'M'
package p;
/** J. */
public class J {
  /** Kinds. */
  public enum Kind { A, B }
  private int n;
  /** Makes one. */
  public J(int n) { this.n = n; }
  Runnable r = new Runnable() { public void run() {} };
}
M
  python3 "$check" --lang java --javadoc --binary "$LUMENTA" src/J.java > javadoc.txt 2>&1 || fail "javadoc reference: $(cat javadoc.txt)"
  grep -q '^overall  *8  *8 .*100.0%$' javadoc.txt || fail "javadoc reference not fully matched: $(cat javadoc.txt)"
  grep -q '^enumConstant  *2  *2 ' javadoc.txt || fail "enum constants not compared: $(cat javadoc.txt)"
else
  echo "javadoc reference not checked: javac or javadoc is not installed"
fi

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
