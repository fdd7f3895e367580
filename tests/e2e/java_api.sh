# Java libraries as they are written: annotated enum constants, overrides of
# methods with a body (Java and PHP), "import p.*;", the links of an
# inherited comment, records and sealed classes, and the tag file of a
# Java project read by a second one.

# document DIR [LINES]: documents DIR as Java with XML output and any extra
# option lines; the run must succeed without a warning.
document() {
  printf 'INPUT = .\nRECURSIVE = YES\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nOPTIMIZE_OUTPUT_JAVA = YES\nJAVADOC_AUTOBRIEF = YES\nOUTPUT_DIRECTORY = out\n%s\n' "${2:-}" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
  if grep_q 'Warning' "$1/err.txt"; then fail "$1 warns: $(grep Warning "$1/err.txt" | head -n 3)"; fi
}
# members DIR: the "kind name" of every compound and member of the XML index.
members() { sed -n 's/.*kind="\([a-z]*\)"><name>\([^<]*\)<.*/\1 \2/p' "$1/out/xml/index.xml" | grep -v '^file\|^dir\|^namespace'; }
# memberdefs FILE: every member of an XML page, one a line.
memberdefs() { sed -n '/<memberdef /,/<\/memberdef>/p' "$1" | tr -d '\n' | sed 's/<\/memberdef>/&\n/g'; }
# summary FILE: "name: brief / reimplemented refid" of every member of an XML page.
summary() {
  memberdefs "$1" | sed -n 's/.*<name>\([^<]*\)<\/name>\(.*\)/\1 \2/p' | while read -r name rest; do
    brief=$(printf '%s' "$rest" | sed -n 's/.*<briefdescription>\(.*\)<\/briefdescription>.*/\1/p' |
      sed 's/<[^>]*>//g; s/^ *//; s/ *$//')
    over=$(printf '%s' "$rest" | sed -n 's/.*<reimplements refid="\([^"]*\)".*/\1/p')
    echo "$name: $brief / $over"
  done
}
# refs FILE: "text -> refid" of every reference of an XML page.
refs() { sed -e 's/<ref /\n<ref /g' "$1" | sed -n 's/^<ref refid="\([^"]*\)"[^>]*>\([^<]*\)<\/ref>.*/\2 -> \1/p'; }

# --- 1. an annotation before an enum constant, with arguments or not,
#        qualified or not, names no constant
mkdir -p enums
cat > enums/Color.java <<'E'
public enum Color { /** a. */ @SuppressWarnings("x)") A, /** b. */ @java.lang.Deprecated B, /** c. */ @Deprecated C { int f() { return 1; } }, /** d. */ @SuppressWarnings(value = {"a", "b"}) D(1), /** e. */ E; Color() {} Color(int x) {} }
E
document enums
expect_eq "annotated constants" "A: a. / 
B: b. / 
C: c. / 
D: d. / 
E: e. / " "$(summary enums/out/xml/enumColor.xml | grep -v '^Color')"

# --- 2. an override of a method with a body carries the relation and the
#        base's text; a static method hides and overrides nothing, nor
#        does a method of a base's final one's name
mkdir -p over
cat > over/A.java <<'E'
public abstract class A { /** a1 doc. */ public abstract void a1(); /** a2 doc. */ public void a2() {} /** a3 doc. */ protected void a3() {} /** a5 doc. */ public String toString() { return ""; } /** s doc. */ public static void s() {} /** f doc. */ public final void f() {} }
E
cat > over/C.java <<'E'
public class C extends A { @Override public void a1() {} /** {@inheritDoc} */ @Override public void a2() {} @Override protected void a3() {} @Override public String toString() { return "c"; } public static void s() {} public void f() {} }
E
cat > over/P.php <<'E'
<?php
/** PA. */
class PA {
  /** pa doc. */
  public function pa() {}
  /** ps doc. */
  public static function ps() {}
}
/** PC. */
class PC extends PA {
  public function pa() {}
  public static function ps() {}
}
E
document over
expect_eq "Java overrides" "a1: a1 doc. / classA_1ab2a98ccbb53c54c21a2ee57a14cabf0e
a2: a2 doc. / classA_1a0f814b212fcc610c49f1c13f5aa62fcf
toString: a5 doc. / classA_1aea8afb2250592cd5b5119e147d227ecd
f:  / 
a3: a3 doc. / classA_1ab91c30b83cc0d90f8468171c6822b858
s:  / " "$(summary over/out/xml/classC.xml)"
expect_eq "overridden members listed once" "" \
  "$(grep -o '<member refid="classA_[^>]*><scope>C</scope><name>a[1-3]<' over/out/xml/classC.xml)"
expect_eq "PHP overrides" "pa: pa doc. / classPA_1ada178f8ced232341a2abda9b1147311f
ps:  / " "$(summary over/out/xml/classPC.xml)"

# --- a parameter's "final" and annotations make no part of a signature: an
#     override that adds or drops them keeps the relation, in a nested class
#     deriving from its outer one too
mkdir -p finals
cat > finals/S.java <<'E'
public abstract class S {
  /** Ci. */
  public static final class Ci extends S {
    @Override public int compare(final String a, final String b) { return 0; }
    @Override public boolean check(@SuppressWarnings("unused") final String a) { return true; }
  }
  /** Compare doc. */
  public abstract int compare(String a, String b);
  /** Check doc. */
  public boolean check(@Deprecated String a) { return false; }
  /** Take doc. */
  public void take(final Object... all) {}
}
E
cat > finals/T.java <<'E'
public class T extends S {
  @Override public int compare(String a, final String b) { return 1; }
  @Override public boolean check(final @Deprecated String a) { return false; }
  @Override public void take(Object... all) {}
}
E
document finals
# base NAME: the id of S's member NAME.
base() { memberdefs finals/out/xml/classS.xml | grep "<name>$1</name>" | sed 's/.*<memberdef [^>]* id="\([^"]*\)".*/\1/'; }
expect_eq "nested override with final parameters" "compare: Compare doc. / $(base compare)
check: Check doc. / $(base check)" "$(summary finals/out/xml/classS_1_1Ci.xml)"
expect_eq "override with final and annotated parameters" "compare: Compare doc. / $(base compare)
check: Check doc. / $(base check)
take: Take doc. / $(base take)" "$(summary finals/out/xml/classT.xml)"

# --- a nested class's base may be a nested class its outer class inherits,
#     whatever the order the classes are read in, and though another
#     package has a class of that name
mkdir -p nestedbase/p nestedbase/q
cat > nestedbase/p/AbstractInitializer.java <<'E'
package p;
/** AbstractInitializer. */
public abstract class AbstractInitializer<T> {
  /** The builder. */
  public abstract static class AbstractBuilder<I extends AbstractInitializer<T>, T, B extends AbstractBuilder<I, T, B>> {
    /** Gets it. */
    public abstract I get();
  }
}
E
cat > nestedbase/p/AtomicSafeInitializer.java <<'E'
package p;
/** AtomicSafeInitializer. */
public class AtomicSafeInitializer<T> extends AbstractInitializer<T> {
  /** Its builder. */
  public static class Builder<I extends AtomicSafeInitializer<T>, T> extends AbstractBuilder<I, T, Builder<I, T>> {
    @Override public I get() { return null; }
  }
}
E
cat > nestedbase/q/Other.java <<'E'
package q;
/** Other. */
public class Other {
  /** Another builder. */
  public abstract static class AbstractBuilder<B extends AbstractBuilder<B>> {}
}
E
document nestedbase
expect_eq "nested base through the outer class's base" "p::AbstractInitializer&lt; T &gt;::AbstractBuilder&lt; I extends AbstractInitializer&lt; T &gt;, T, B extends AbstractBuilder&lt; I, T, B &gt; &gt;" \
  "$(sed -n 's/.*<basecompoundref refid="[^"]*"[^>]*>\(.*\)<\/basecompoundref>/\1/p' nestedbase/out/xml/classp_1_1AtomicSafeInitializer_3_01T_01_4_1_1Builder*.xml)"
expect_eq "override through the nested base" "get" \
  "$(memberdefs nestedbase/out/xml/classp_1_1AtomicSafeInitializer_3_01T_01_4_1_1Builder*.xml | grep '<reimplements' | sed 's/.*<name>\([^<]*\)<.*/\1/')"

# --- 3, 4. "import p.*;" resolves the base, the types and the links; a nested
#        type named through its class is the type named alone; the links of
#        an inherited comment resolve where it was written
mkdir -p star/src/p star/src/q
cat > star/src/p/Gen.java <<'E'
package p;
/** Gen. */
public class Gen {
  /** Features. */
  public enum Feature { ONE, TWO }
  /**
   * Enables.
   * Enables a feature: check {@link Feature} for the list.
   */
  public Gen enable(Feature f) { return this; }
}
E
cat > star/src/q/GenDelegate.java <<'E'
package q;
import p.*;
/** Delegate. See {@link Gen}, {@link Gen#enable(Gen.Feature)} and its {@link Feature}. */
public class GenDelegate extends Gen {
  @Override
  public Gen enable(Gen.Feature f) { return this; }
}
E
mkdir -p star/src/r
cat > star/src/r/GenOther.java <<'E'
package r;
import p.Gen;
/** Other. */
public class GenOther extends Gen {
  @Override
  public Gen enable(Gen.Feature f) { return this; }
}
E
cat > star/src/p/Flow.java <<'E'
package p;
/** Flow. */
public final class Flow {
  /** Sub. */
  public static interface Subscriber<T> { }
  /** Pub. */
  public static interface Publisher<T> {
    /** Subscribes. */
    public void subscribe(Subscriber<? super T> subscriber);
  }
}
E
cat > star/src/r/Tube.java <<'E'
package r;
import p.Flow;
import java.util.List;
/** Tube. */
public class Tube implements Flow.Publisher<List<String>> {
  @Override
  public void subscribe(Flow.Subscriber<? super List<String>> s) {}
}
E
document star
expect_eq "override of a generic parameter" "subscribe: Subscribes. / interfacep_1_1Flow_1_1Publisher_3_01T_01_4_1a05abac175b18d8b9dd0f55623677b2d2" \
  "$(summary star/out/xml/classr_1_1Tube.xml)"
expect_eq "override through a class import" "enable: Enables. / classp_1_1Gen_1a5bcca65ca49e0b6fb051204712a6fa7d" \
  "$(summary star/out/xml/classr_1_1GenOther.xml)"
page=star/out/xml/classq_1_1GenDelegate.xml
grep_q '<basecompoundref refid="classp_1_1Gen"' "$page" || fail "base unlinked: $(grep basecompoundref "$page")"
expect_eq "links through the package import" "Gen -> classp_1_1Gen
Gen.Feature -> enump_1_1Gen_1_1Feature
Feature -> enump_1_1Gen_1_1Feature
Gen -> classp_1_1Gen
Gen#enable(Gen.Feature) -> classp_1_1Gen_1a5bcca65ca49e0b6fb051204712a6fa7d
Feature -> enump_1_1Gen_1_1Feature" "$(refs "$page")"
expect_eq "override through a nested type's class" "enable: Enables. / classp_1_1Gen_1a5bcca65ca49e0b6fb051204712a6fa7d" \
  "$(summary "$page")"

# --- 5. a record is a class of its components and its body; sealed,
#        non-sealed and permits change no name
mkdir -p records
cat > records/R.java <<'E'
package r;
/** Pair doc. */
public record Pair(String a, @Deprecated java.util.Map<String, Integer> b) {}
/** Item doc. */
public record Item<T>(T name, String... rest) implements Comparable<Item<T>> {
  /** Checks. */
  public Item { }
  /** Upper. */
  public String upper() { return ""; }
}
/** Base doc. */
public sealed class Base permits Left, Right { /** Base member. */ public void m() {} }
/** Left doc. */
final class Left extends Base {}
/** Right doc. */
non-sealed class Right extends Base {}
/** Shape doc. */
sealed interface Shape extends Comparable<Shape> permits Sq, Tri { /** Area. */ double area(); }
/** After doc. */
class After { boolean sealed; int record; }
E
document records
expect_eq "records and sealed classes" "class r::After
variable sealed
variable record
class r::Base
function m
class r::Item&lt; T &gt;
variable name
variable rest
function Item
function upper
class r::Left
class r::Pair
variable a
variable b
class r::Right
interface r::Shape
function area" "$(members records)"
grep_q '<para>Right doc. </para>    </briefdescription>' records/out/xml/classr_1_1Right.xml ||
  fail "Right's text: $(grep -A1 '<briefdescription>' records/out/xml/classr_1_1Right.xml | tail -n 2)"
grep_q '<type>java.util.Map&lt; String, Integer &gt;</type>' records/out/xml/classr_1_1Pair.xml ||
  fail "component type: $(grep '<type>' records/out/xml/classr_1_1Pair.xml)"

# --- 6. what links within a project links through its tag file, and the
#        tag file reads without a warning
mkdir -p lib/lib app/app
cat > lib/lib/Box.java <<'E'
package lib;
/** A box. */
public class Box<T> {
  /** Puts. */
  public void put(T v) {}
}
E
cat > lib/lib/Bag.java <<'E'
package lib;
/** A bag: its page, written before Box's, lists put as inherited. */
public class Bag<T> extends Box<T> {}
E
cat > lib/lib/Mode.java <<'E'
package lib;
/** Modes. */
public enum Mode { /** On. */ ON, /** Off. */ OFF }
E
cat > app/app/Use.java <<'E'
package app;
import lib.Box;
import lib.Mode;
/** Uses {@link Box}, {@link lib.Box}, {@link Box#put(Object)} and {@link Mode#ON}. */
public class Use extends Box<String> {
  /** A field. */
  public Box<Integer> field;
  /** A mode. */
  public Mode mode;
}
E
document lib 'GENERATE_TAGFILE = lib.tag'
document app 'TAGFILES = ../lib/lib.tag=../../lib/out/html'
expect_eq "members under their own class in the tag file" "lib::Bag&lt; T &gt;:
lib::Box&lt; T &gt;: put" \
  "$(awk '/<compound kind="class">/ { getline; sub(/^ *<name>/, ""); sub(/<.name>$/, ""); printf "%s%s:", sep, $0; sep = "\n"; inside = 1; next }
          /<compound/ { inside = 0 } inside && /^      <name>/ { sub(/^ *<name>/, ""); sub(/<.name>$/, ""); printf " %s", $0 }
          END { print "" }' lib/lib.tag)"
page=app/out/xml/classapp_1_1Use.xml
grep_q '<basecompoundref refid="classlib_1_1Box_3_01T_01_4"' "$page" || fail "tag base: $(grep basecompoundref "$page")"
expect_eq "links through the tag file" "Box -> classlib_1_1Box_3_01T_01_4
Mode -> enumlib_1_1Mode
Box -> classlib_1_1Box_3_01T_01_4
lib.Box -> classlib_1_1Box_3_01T_01_4
Box#put(Object) -> classlib_1_1Box_3_01T_01_4_1aa2ec20959f62bc33e27c1c31149dfcc9
Mode#ON -> enumlib_1_1Mode_1a442eaae12f186f45a96243ba485cd2bd" "$(refs "$page")"

# --- a slip in these forms costs its own construct, with a warning naming
#     its line: an annotation's "(" left open, a record's "(" left open
mkdir -p slips
cat > slips/E.java <<'E'
package s;
/** E. */
public enum E {
  /** a. */ @Foo("x;" A,
  /** b. */ B,
  @Bar(c = ';' C;
  /** m. */
  void m() {}
}
/** K. */
class K {
  @Foo(value = "x"
  /** k. */
  void k() {}
}
/** R. */
record R(int a, int b {
  /** r. */ void r() {}
}
/** After. */
class After { /** f. */ void f() {} }
E
printf 'INPUT = .\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' > slips/Vezuzida
(cd slips && run Vezuzida)
expect_eq "slip messages" "E.java:4: Warning: the \`(' of an annotation is not closed; it ends at the \`/**'
E.java:6: Warning: the \`(' of an annotation is not closed; it ends at the \`;'
E.java:12: Warning: the \`(' of an annotation is not closed; it ends at the \`/**'
E.java:17: Warning: the \`(' of record \`R' is not closed; it ends at the \`{'" \
  "$(sed -n 's|^.*/\(E.java:[0-9]*: Warning: .*\)|\1|p' slips/err.txt | sort -t: -k2,2n)"
expect_eq "what the slips leave" "class s::After
function f
enum s::E
variable B
function m
class s::K
function k
class s::R
variable a
variable b
function r" "$(members slips)"
