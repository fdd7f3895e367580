# Java, C#, C++ and Objective-C members that the C-family reader lost: a
# plain // comment holding {@code, generic methods after a modifier, enum
# constants with a class body or before the ';', a C# static class, and the
# method definitions of an Objective-C implementation block.

# members DIR: the "kind name" of every compound and member of the XML index.
members() { sed -n 's/.*kind="\([a-z]*\)"><name>\([^<]*\)<.*/\1 \2/p' "$1/out/xml/index.xml"; }
# document DIR [LINES]: documents DIR with XML output and any extra option lines.
document() {
  printf 'INPUT = .\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n%s\n' "${2:-}" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
}

# --- a {@code in a plain // comment opens nothing, before a class or in a body
mkdir -p code_java code_cpp code_cs code_php
cat > code_java/A.java <<'E'
package p;
// {@code x}
public class A {
  /** Writes {@code value}. */
  public void write(int value) {}
}
E
cat > code_java/R.java <<'E'
package p;
/** R. */
public class R {
  private void read() { // read in as {@code long} for
  }
  /** Returns {@code n} ints. */
  public int ints(long n) { return 0; }
}
E
cat > code_cpp/r.cpp <<'E'
// see \code here
/** R. */
class R {
  void read() { // read in as {@code long} for
  }
  /** Returns {@code n} ints. */
  int ints(long n) { return 0; }
};
E
cat > code_cs/A.cs <<'E'
namespace P {
  // {@code x}
  public class A {
    /// <summary>Writes.</summary>
    public void Write(int value) {}
  }
}
E
cat > code_php/A.php <<'E'
<?php
// {@code x}
class A {
  /** Writes {@code value}. */
  public function write($value) {}
}
E
for d in code_java code_cpp code_cs code_php; do
  document "$d"
  [ -s "$d/err.txt" ] && fail "$d: unexpected messages: $(head -n 3 "$d/err.txt")"
done
expect_eq "java members" "class p::A
function write
class p::R
function read
function ints
namespace p
file A.java
file R.java" "$(members code_java)"
expect_eq "c++ members" "class R
function read
function ints
file r.cpp" "$(members code_cpp)"
members code_cs | grep_q -x 'function Write' || fail "c# member lost: $(members code_cs)"
members code_php | grep_q -x 'function write' || fail "php member lost: $(members code_php)"
# The documentation comment keeps its own code span.
grep -q 'Writes <computeroutput>value</computeroutput>' code_java/out/xml/classp_1_1A.xml ||
  fail "code span lost: $(grep -o 'Writes.*' code_java/out/xml/classp_1_1A.xml)"

# --- Java generic methods after a modifier
mkdir -p generic
cat > generic/A.java <<'E'
package p;
/** A. */
public class A {
  /** Generic. */        public <T> T get(Class<T> c) { return null; }
  /** Static generic. */ public static <T> T make(Class<T> c) { return null; }
  /** Final generic. */  public final <T> void put(T c) { }
}
E
document generic
expect_eq "generic methods" 'prot="public" static="no" <T> T p.A.get
prot="public" static="no" final <T> void p.A.put
prot="public" static="yes" static <T> T p.A.make' \
  "$(sed -n -e 's/.*kind="function".*\(prot="[a-z]*" static="[a-z]*"\).*/\1/p' -e 's/ *<definition>\(.*\)<\/definition>/\1/p' generic/out/xml/classp_1_1A.xml |
     sed -e 's/&lt;/</g' -e 's/&gt;/>/g' | paste -d' ' - -)"
# The class page lists it, the blank after "static" kept.
grep -q 'valign="top">static &lt; T &gt; T&#160;</td><td class="memItemRight" valign="bottom"><a class="el" href="[^"]*">make</a>' \
  generic/out/html/classp_1_1A.html || fail "static generic row: $(grep -o 'memItemLeft.*>make<' generic/out/html/classp_1_1A.html)"

# --- Java enum constants with a class body, and the one before the ';'
mkdir -p enums
cat > enums/P.java <<'E'
package p;
/** P. */
public enum P { A, B { public int f() { return 1; } }, C; }
E
cat > enums/Q.java <<'E'
package p;
/** Q. */
public enum Q { X(1) { int g() { return "}".length(); } }, Y(2), Z;
  private final int v;
  Q(int v) { this.v = v; }
  /** Value. */
  public int value() { return v; }
}
E
document enums
expect_eq "enum constants" "enum p::P
variable A
variable B
variable C
enum p::Q
variable X
variable Y
variable Z
variable v
function Q
function value" "$(members enums | grep -v '^file\|^namespace')"
for c in A B C; do
  grep -q "<definition>p.P.$c</definition>" enums/out/xml/enump_1_1P.xml || fail "constant $c has no entry"
done

# --- a C# static class has a page with default options
mkdir -p cs_static/src
cat > cs_static/src/Util.cs <<'E'
namespace P {
    /// <summary>Utilities.</summary>
    public static class Util { /// <summary>Does F.</summary>
        public static void F() { } }
}
E
printf 'INPUT = src\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' > cs_static/Vezuzida
(cd cs_static && run Vezuzida && echo "$rc" > rc.txt)
expect_eq "c# status" 0 "$(cat cs_static/rc.txt)"
[ -f cs_static/out/html/classP_1_1Util.html ] || fail "no page for the static class"
grep -q 'classP_1_1Util.html' cs_static/out/html/annotated.html || fail "static class not in the class list"
grep -q 'Does F' cs_static/out/html/classP_1_1Util.html || fail "static class page without its method"

# --- Objective-C method definitions in an implementation block
mkdir -p objc
cat > objc/Foo.m <<'E'
@interface Foo : NSObject
/** Bar. */
- (void)bar;
@end
@implementation Foo {
    LOCK_DECLARE(_lock);
}
- (void)bar {
}
/** Baz. */
- (void)baz:(int)x {
}
+ (instancetype)manager {
    return [[[self class] alloc] init];
}
@end
E
for local in NO YES; do
  document objc "EXTRACT_LOCAL_METHODS = $local"
  # the macro call among the instance variables declares no member: told
  # once, though both passes over the implementation's methods meet it
  expect_eq "objc messages (local methods $local)" \
    "Foo.m:6: Warning: the declaration starts with the unexpanded macro LOCK_DECLARE; see MACRO_EXPANSION" \
    "$(sed "s|^$PWD/objc/||" objc/err.txt)"
  # bar is joined to its declaration: declared at line 3, its body at 8-9.
  grep -q 'line="3" column="1" bodyfile="[^"]*Foo.m" bodystart="8" bodyend="9"' objc/out/xml/interfaceFoo.xml ||
    fail "bar not joined (local methods $local)"
done
expect_eq "local methods" "class Foo
function bar
function baz:
function manager
file Foo.m" "$(members objc)"
grep -q 'static="yes".*' objc/out/xml/interfaceFoo.xml || fail "+manager is no class method"
true

# --- The instance variables of an implementation's own block are members
# of its class, private unless a label says otherwise, with their
# comments; with the "{" on the head's line or the next, for a class
# without an @interface, and after a repeated superclass. A variable after
# the block stays the file's.
# variables XML: the "protection name" of every variable of one XML page.
variables() {
  awk '/<memberdef kind="variable"/ { match($0, /prot="[a-z]*"/); p = substr($0, RSTART + 6, RLENGTH - 7) }
       /<memberdef kind="variable"/, /<\/name>/ { if ($0 ~ /<name>/) { gsub(/ *<\/?name>/, ""); print p, $0 } }' "$1"
}
# ivars_case NAME PAGE HEAD IMPL: the class's page PAGE for the block after
# the lines HEAD and IMPL.
ivars_case() {
  mkdir -p "ivars_$1"
  cat > "ivars_$1/Foo.m" <<E
$3
$4
    /** The count. */
    int _count;
    NSString *_name;
@public
    BOOL _flag;
@package
    int _shared;
}
static int gStatic;
- (void)run {}
@end
E
  document "ivars_$1" 'EXTRACT_PRIVATE = YES'
  [ -s "ivars_$1/err.txt" ] && fail "ivars $1 messages: $(head -n 3 "ivars_$1/err.txt")"
  expect_eq "ivars $1: class variables" "private _count
private _name
public _flag
package _shared" "$(variables "ivars_$1/out/xml/$2.xml")"
  expect_eq "ivars $1: file variables" "public gStatic" "$(variables "ivars_$1/out/xml/Foo_8m.xml")"
  grep -q '<para>The count\. </para>' "ivars_$1/out/xml/$2.xml" || fail "ivars $1: _count without its comment"
}
interface='/** A foo. */
@interface Foo : NSObject
- (void)run;
@end'
ivars_case same interfaceFoo "$interface" '@implementation Foo {'
ivars_case next interfaceFoo "$interface" '@implementation Foo
{'
ivars_case bare classFoo '' '@implementation Foo {'
ivars_case super interfaceFoo "$interface" '@implementation Foo : NSObject {'

# --- C types in an Objective-C header: a struct whose head ends its line
# is the result type of the function below it, and a struct with a base
# has a body of its own; neither holds the rest of the file
mkdir -p objc_c
cat > objc_c/Zone.h <<'E'
@class NSString;
/** Statistics. */
struct Stats
Stats (int zone);
/** A derived struct. */
struct Derived : Base {
  int x;
};
/** Page size. */
unsigned PageSize (void);
@interface Zone : NSObject
- (void)recycle;
@end
E
document objc_c
grep -q 'unclosed' objc_c/err.txt && fail "objc header cut short: $(cat objc_c/err.txt)"
expect_eq "C types in objc" "class Zone
file Zone.h
function PageSize
function Stats
function recycle
struct Derived
variable x" "$(members objc_c | LC_ALL=C sort)"

# --- a Java package and a C++ namespace of one name are two scopes
mkdir -p scopes_java
printf 'package pkg;\n/** A Java class. */\npublic class Jc {}\n' > scopes_java/Jc.java
printf '/// The namespace.\nnamespace pkg {\n/// A C++ class.\nclass Cc {};\n/// A C++ function.\nvoid g();\n}\n' > scopes_java/lib.hpp
document scopes_java
x=scopes_java/out/xml
expect_eq "pkg compounds" "$(printf 'namespace pkg\nnamespace pkg')" "$(members scopes_java | grep ' pkg$')"
expect_eq "Java package pkg" '<innerclass refid="classpkg_1_1Jc"' "$(grep -o '<innerclass refid="[^"]*"' $x/namespacepkg.xml)"
expect_eq "C++ namespace pkg" '<innerclass refid="classpkg_1_1Cc"' "$(grep -o '<innerclass refid="[^"]*"' $x/namespacepkg-cpp.xml)"
grep -q '<name>g</name>' $x/namespacepkg-cpp.xml || fail "g is not a member of the C++ namespace"
if grep -q '<name>g</name>' $x/namespacepkg.xml; then fail "g is a member of the Java package"; fi
