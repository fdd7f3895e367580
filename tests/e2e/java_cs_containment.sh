# One slip in a Java or C# file costs the declaration it is in: a warning
# names the line of the slip, and the members before and after it, in its
# class and in the rest of the file, stay.

# check DIR WARNINGS MEMBERS...: the one source in DIR keeps MEMBERS, and
# warns WARNINGS only.
check() { keeps_after_slip "$1" EXTRACT_PRIVATE "${@:2}"; }

mkdir -p open_paren_method open_paren_cs

# a stray '(' before a method's name is dropped; the methods after it stay
# (a '(' left open ends at the '{' of its body: see open_paren_cs)
cat > open_paren_method/W.java <<'E'
package acme;
/** W. */
public class W {
    /** A. */
    public int (a() {
        return 1;
    }
    /** B. */
    public int b() {
        return 2;
    }
    /** C. */
    public void c() {}
}
E
check open_paren_method "W.java:5: Warning: a stray \`(' is ignored" \
  "class acme::W" "function a" "function b" "function c"

cat > open_paren_cs/P.cs <<'E'
namespace N
{
    /// <summary>P.</summary>
    public class P
    {
        /// <summary>M.</summary>
        public int M(int a, (int b)
        {
            return a;
        }
        /// <summary>Q.</summary>
        public int Q { get; }
        /// <summary>R.</summary>
        public void R() {}
        /// <summary>S: a stray brace in the list, which its ')' still closes.</summary>
        public int S(
            int a,{
            int b)
        {
            return a;
        }
        /// <summary>U.</summary>
        public void U() {}
    }
}
E
check open_paren_cs "P.cs:17: Warning: unbalanced '{': it is never closed and is ignored
P.cs:7: Warning: the \`(' of \`M' is not closed; it ends at the \`{'" \
  "class N::P" "function M" "property Q" "function R" "function S" "function U"

mkdir -p dup_brace macro_line
# a lone '{' written twice: the one left unclosed goes, not what follows
cat > dup_brace/M.cs <<'E'
namespace Humanizer;

/// <summary>Mode.</summary>
enum Mode
{
{
    Numeric,
    Ordinal
}

/// <summary>P.</summary>
class P
{
    /// <summary>F.</summary>
    public int F() => 1;
}
E
check dup_brace "M.cs:5: Warning: unbalanced '{': it is never closed and is ignored" \
  "enum Mode" "enumvalue Ordinal" "class Humanizer::P" "function F"

# a call without ';' before a class or a method: the call goes, the class
# and the method stay, with their comments
cat > macro_line/U.java <<'E'
package p;
/** Utils. */
FOO(x)
public class U {
    /** A. */
    public int a() { return 1; }
    /** F. @deprecated Use g. */
    FOO(x)
    public static <L> void f(final Object s) {
    }
    /** G. */
    public void g() {}
}
E
check macro_line "U.java:3: Warning: the declaration \`FOO' has no end before \`public' at line 4; it is skipped
U.java:8: Warning: the declaration \`FOO' has no end before \`public' at line 9; it is skipped" \
  "class p::U" "function a" "function f" "function g"
grep -q '<para>Utils. </para>' macro_line/out/xml/classp_1_1U.xml || fail "the class lost its comment"
grep -q 'Use g' macro_line/out/xml/deprecated.xml || fail "the method left the deprecated list"

mkdir -p import_comment
# a '/*' after an import runs into the class's comment: it ends at its
# opener, and the class keeps its package and its members
cat > import_comment/C.java <<'E'
package p;
import /*java.util.Objects;

/** C. */
public class C {
    /** X. */
    int x;
}
E
check import_comment "C.java:2: Warning: the comment opened here runs into the comment of line 4; it is taken to end here" \
  "class p::C" "variable x"

mkdir -p brace_after_close angle_after_close
# a '{' right after the '}' that ends an enum opens nothing: it goes, and
# the class after the enum stays
cat > brace_after_close/M.cs <<'E'
namespace Humanizer;

/// <summary>Mode.</summary>
enum Mode
{
    Numeric
}{

/// <summary>P.</summary>
sealed class P(int a)
{
    /// <summary>F.</summary>
    public int F() => a;
}
E
check brace_after_close "M.cs:7: Warning: unbalanced '{': it is never closed and is ignored" \
  "enum Mode" "enumvalue Numeric" "class Humanizer::P" "function F"

# a '<' there ends at the next line that starts a declaration
sed 's/^}{$/}</' brace_after_close/M.cs > angle_after_close/M.cs
check angle_after_close "M.cs:7: Warning: a \`<' is not closed; the declaration is skipped" \
  "enum Mode" "enumvalue Numeric" "class Humanizer::P" "function F"

mkdir -p brace_after_member
# ... nor one right after a member that ends its line: the members after
# it stay in the class
cat > brace_after_member/S.cs <<'E'
namespace N
{
    /// <summary>S.</summary>
    public class S
    {
        /// <summary>A.</summary>
        public int A { get; }{
        /// <summary>B.</summary>
        public int B { get; }
        /// <summary>C.</summary>
        public void C()
        {
            Run();{
        }
        /// <summary>D.</summary>
        public void D() {}
    }
}
E
check brace_after_member "S.cs:13: Warning: unbalanced '{': it is never closed and is ignored
S.cs:7: Warning: unbalanced '{': it is never closed and is ignored" \
  "class N::S" "property A" "property B" "function C" "function D"

mkdir -p enum_paren
# a '(' before an enum constant's name takes no constants after it, nor
# the members of the enum
cat > enum_paren/V.java <<'E'
package p;
/** V. */
public enum V {
    /** A. */
    A(1.1f, "1.1"),
    /** B. */
    (B(1.2f, "1.2"),
    /** C. */
    C(1.3f, "1.3");

    private final float value;

    /** Get. */
    public float get() {
        return value;
    }
}
E
check enum_paren "V.java:7: Warning: the \`(' here follows no enum constant; it is ignored" \
  "enum p::V" "variable A" "variable B" "variable C" "variable value" "function get"

mkdir -p open_paren_value
# a '(' left open in a member's value (an expression body, a field's
# initializer) ends at the ';'; a lambda's ';' inside braces ends nothing
cat > open_paren_value/T.cs <<'E'
namespace N
{
    /// <summary>T.</summary>
    public class T
    {
        /// <summary>A.</summary>
        public string A(string input) =>
            Transform(input, (CultureInfo.CurrentCulture);

        /// <summary>L.</summary>
        static readonly Action L = Run(() => { Step(); Step(); });

        /// <summary>B.</summary>
        public string B(string input)
        {
            return input;
        }

        /// <summary>C.</summary>
        public int C => 1;
    }
}
E
check open_paren_value "T.cs:8: Warning: the \`(' of the value of \`A' is not closed; it ends at the \`;'" \
  "class N::T" "function A" "variable L" "function B" "property C"

mkdir -p class_head
# a misspelt class head with a primary constructor: the body holds members,
# so it is read as the class's, and the class after it stays
cat > class_head/P.cs <<'E'
namespace Humanizer;

/// <summary>P.</summary>
sealed cls Pattern(
    string template,
    int mode = 0)
{
    const string Placeholder = "{day}";
    readonly string template = template;

    /// <summary>F.</summary>
    public string Format(int date)
    {
        return template;
    }
}

/// <summary>After.</summary>
class After
{
    public int X;
}
E
check class_head "P.cs:4: Warning: the head of \`Pattern' is broken, but its body holds members; it is read as a class" \
  "class Humanizer::Pattern" "variable Placeholder" "function Format" "class Humanizer::After" "variable X"

mkdir -p stray_in_type_head
# a '(' or '<' before a type's keyword or name opens nothing: it goes, and
# the type keeps its name and its members
cat > stray_in_type_head/P.cs <<'E'
namespace Humanizer;

/// <summary>P.</summary>
sealed (class Pattern(
    string template,
    int mode = 0)
{
    /// <summary>F.</summary>
    public string Format(int date) => template;
}

/// <summary>Q.</summary>
public class <Registry<T>
    where T : class
{
    /// <summary>G.</summary>
    public T Get() => default;
}
E
cat > stray_in_type_head/U.java <<'E'
package p;
/** U. */
public <static class U {
    /** A. */
    public static <T> T a(T t) { return t; }
}
E
cat > stray_in_type_head/V.java <<'E'
package p;
/** V. */
@FunctionalInterface
(public interface V {
    /** B. */
    boolean b(int x);
}
E
check stray_in_type_head "P.cs:4: Warning: a stray \`(' in the head of \`Pattern' is ignored
P.cs:13: Warning: a stray \`<' in the head of \`Registry' is ignored
U.java:3: Warning: a stray \`<' in the head of \`U' is ignored
V.java:4: Warning: a stray \`(' in the head of \`V' is ignored" \
  "class Humanizer::Pattern" "function Format" "class Humanizer::Registry&lt; T &gt;" "function Get" "class p::U" "function a" \
  "interface p::V" "function b"

mkdir -p stray_in_base_list
# a stray in a base list, or a base's '(' left open, costs no more than
# that base: the class and the one after it keep their members
cat > stray_in_base_list/B.cs <<'E'
namespace Humanizer;

/// <summary>P.</summary>
class Pluralized(Profile profile, CultureInfo culture) :
    >GenderedConverter
{
    /// <summary>F.</summary>
    public string F(int n) => profile.Name;
}

/// <summary>V.</summary>
class Variant(Profile profile) : (GenderedConverter
{
    /// <summary>G.</summary>
    public string G(int n) => profile.Name;
}

/// <summary>W.</summary>
class Wide(Profile profile) : GenderedConverter(profile
{
    /// <summary>H.</summary>
    public string H(int n) => profile.Name;
}

/// <summary>After.</summary>
class After*/(int a)
{
    /// <summary>X.</summary>
    public int X => a;
}
E
check stray_in_base_list "B.cs:5: Warning: a stray \`>' in the base list of \`Pluralized' is ignored
B.cs:12: Warning: a stray \`(' in the base list of \`Variant' is ignored
B.cs:19: Warning: the \`(' of base \`GenderedConverter' is not closed; it ends at the \`{'
B.cs:26: Warning: a stray \`*/' in the head of \`After' is ignored" \
  "class Humanizer::Pluralized" "class Humanizer::Variant" "class Humanizer::Wide" "class Humanizer::After" \
  "function F" "function G" "function H" "property X"

mkdir -p stray_quote
# a '"' its line does not close opens no string: the brace after it on its
# line still opens the nested class, which ends where its '}' stands
cat > stray_quote/M.java <<'E'
package p;
/** M. */
public abstract class M {
    /** C. */
    static final" class C extends M {
        /** A. */
        private final char ch;
        C(final char ch) { this.ch = ch; }
    }
    /** S. */
    static final class S extends M {
        /** B. */
        int b() { return "{".length(); }
    }
    /** T. */
    public static M t() { return null; }
}
E
check stray_quote "M.java:5: Warning: string literal not closed on its line; its quote is ignored" \
  "class p::M" "class p::M::C" "variable ch" "class p::M::S" "function b" "function t"

mkdir -p stray_quote_no_brace
# the same with no brace after the quote on its line: in a member's line,
# a method's body and a braced initializer, each is warned and ignored
cat > stray_quote_no_brace/Q.java <<'E'
package p;
/** Q. */
public class Q {
    /** A. */
    int a = 1;"
    /** F. */
    void f() {
        String s = "open;
        g(s);
    }
    /** V. */
    Object[] v = {1,
        "two,
        3};
    /** G. */
    void g(String s) { }
}
E
check stray_quote_no_brace "Q.java:5: Warning: string literal not closed on its line; its quote is ignored
Q.java:8: Warning: string literal not closed on its line; its quote is ignored
Q.java:13: Warning: string literal not closed on its line; its quote is ignored" \
  "class p::Q" "variable a" "function f" "variable v" "function g"

mkdir -p misspelt_bound
# a misspelt 'extends' in a class's type parameters: the class keeps its
# name, so its members keep their scope
cat > misspelt_bound/C.java <<'E'
package p;
/** C. */
abstract class C<K, F exends Format> {
    /** A. */
    public F a(K key) { return null; }
}
E
check misspelt_bound "C.java:3: Warning: \`exends' is read as \`extends' in the type parameters of \`C'" \
  "class p::C&lt; K, F extends Format &gt;" "function a"

mkdir -p enum_stray_close
# a stray ')' in an enum constant's arguments ends nothing but itself: the
# constants after it stay
cat > enum_stray_close/V.java <<'E'
package p;
/** V. */
public enum V {
    /** A. */
    A(1.0f, "1"),
    /** B. */
    B(2.0f,) "2"),
    /** C. */
    C(3.0f, "3");

    private final float value;

    V(final float value, final String name) { this.value = value; }
}
E
check enum_stray_close "V.java:7: Warning: a stray \`)' in the value of \`B' is ignored" \
  "enum p::V" "variable A" "variable B" "variable C" "variable value"

mkdir -p attribute_open
# a C# attribute whose '[' is not closed ends with its line: the enum it
# stands on and the declarations after it stay
cat > attribute_open/A.cs <<'E'
namespace Humanizer;

[Fl
enum Countability : byte
{
    None = 0,
    Count = 1 << 0
}

/// <summary>Q.</summary>
[Obsolete("old",
    true)]
readonly struct Quantity
{
    readonly double value;
}
E
check attribute_open "A.cs:3: Warning: the \`[' of an attribute is not closed; it ends with its line" \
  "enum Countability" "enumvalue Count" "struct Humanizer::Quantity" "variable value"

mkdir -p lost_body_brace
# a class body whose '{' is lost starts at its first member and ends before
# the first declaration less indented than that member
cat > lost_body_brace/C.cs <<'E'
namespace Humanizer;

/// <summary>P.</summary>
class Pluralized(Profile profile) :
    GenderedConverter
    /// <summary>F.</summary>
    readonly Profile profile = profile;

    /// <summary>G.</summary>
    public string G(int n) => profile.Name;
}

/// <summary>After.</summary>
sealed class After(int a)
{
    /// <summary>X.</summary>
    public int X => a;
}

/// <summary>A head written twice is no body without its brace.</summary>
public static class Two
public static class Two
{
    /// <summary>D.</summary>
    public static int D() => 2;
}
E
cat > lost_body_brace/O.java <<'E'
package p;
/** O. */
public class O {
    /** I. */
    static final class I extends O
        /** A. */
        private int a;
        /** B. */
        int b() { return a; }
    }
    /** C. */
    public void c() {}
}
E
check lost_body_brace "C.cs:11: Warning: unbalanced '}': it has no '{' to close and is ignored
C.cs:6: Warning: the body of \`Pluralized' has no '{' before the declaration at line 6; it starts there
C.cs:4: Warning: the body of \`Pluralized' is not closed before the declaration at line 13; it ends there
O.java:5: Warning: the block closed at line 10 has no '{'; it is taken to open at the end of this line" \
  "class Humanizer::Pluralized" "variable profile" "function G" "class Humanizer::After" "property X" \
  "class Humanizer::Two" "function D" \
  "class p::O" "class p::O::I" "variable a" "function b" "function c"

mkdir -p misspelt_type_keyword
# a misspelt type keyword, or 'extends', is read as the word it misspells:
# the type keeps its name and its members
cat > misspelt_type_keyword/P.cs <<'E'
namespace Humanizer;

/// <summary>P.</summary>
internal clss Pluralized(Profile profile) :
    GenderedConverter
{
    readonly Profile profile = profile;
}
E
cat > misspelt_type_keyword/B.java <<'E'
package p;
/** B. */
public abstract clas B<T> exends Base<T> {
    /** A. */
    public abstract T a();
}
E
check misspelt_type_keyword "B.java:3: Warning: \`clas' is read as \`class'
B.java:3: Warning: \`exends' is read as \`extends'
P.cs:4: Warning: \`clss' is read as \`class'" \
  "class Humanizer::Pluralized" "variable profile" "class p::B&lt; T &gt;" "function a"
grep -q '<basecompoundref prot="public" virt="non-virtual">Base&lt; T &gt;</basecompoundref>' misspelt_type_keyword/out/xml/classp_1_1B_3_01T_01_4.xml ||
  fail "B lost its base"

mkdir -p stray_in_generic_head
# strays in a generic C# head (its type parameters, its constraint, after
# it) are dropped: the type keeps its name, so its members keep their scope
cat > stray_in_generic_head/R.cs <<'E'
namespace Humanizer;

/// <summary>R.</summary>
public class Registry<TLocaliser)>*/
    FOO where (TLocaliser : class
{
    /// <summary>F.</summary>
    public TLocaliser Find() => default;
}

/// <summary>S.</summary>
public class Store<(TKey>
{
    /// <summary>G.</summary>
    public TKey Get() => default;
}

/// <summary>E.</summary>
public static class Eight<
{
    /// <summary>H.</summary>
    public static int H() => 8;
}
E
check stray_in_generic_head "R.cs:4: Warning: a stray \`)' in the head of \`Registry' is ignored
R.cs:4: Warning: a stray \`*/' in the head of \`Registry' is ignored
R.cs:5: Warning: a stray \`FOO' in the head of \`Registry' is ignored
R.cs:5: Warning: a stray \`(' in the head of \`Registry' is ignored
R.cs:12: Warning: a stray \`(' in the head of \`Store' is ignored
R.cs:19: Warning: a stray \`<' in the head of \`Eight' is ignored" \
  "class Humanizer::Registry&lt; TLocaliser &gt;" "function Find" "class Humanizer::Store&lt; TKey &gt;" "function Get" \
  "class Humanizer::Eight" "function H"

mkdir -p stray_in_package
# a stray in the name of a package or a file's namespace, or in a Java
# type's parameters or after 'extends', costs nothing: the classes keep
# their scope and names
cat > stray_in_package/F.java <<'E'
package org.apache.(commons;
/** F. */
public interface F<T, U, )E extends Throwable> extends (Base {
    /** A. */
    boolean a(T t, U u) throws E;
}
E
cat > stray_in_package/N.cs <<'E'
namespace <Humanizer;

/// <summary>T.</summary>
partial class ToTitleCase
{
    /// <summary>X.</summary>
    public int X => 1;
}
E
check stray_in_package "F.java:1: Warning: a stray \`(' in the name after \`package' is ignored
F.java:3: Warning: a stray \`)' in the head of \`F' is ignored
F.java:3: Warning: a stray \`(' in the head of \`F' is ignored
N.cs:1: Warning: a stray \`<' in the name after \`namespace' is ignored" \
  "interface org::apache::commons::F&lt; T, U, E extends Throwable &gt;" "function a" "class Humanizer::ToTitleCase" "property X"

mkdir -p primary_brace
# a '{' in a primary constructor's parameters whose ')' still follows is a
# slip's: the class keeps its name and its body
cat > primary_brace/O.cs <<'E'
namespace Humanizer;

/// <summary>O.</summary>
sealed class OrdinalPattern({
    string template,
    int mode = 0)
{
    /// <summary>F.</summary>
    public string Format(int date) => template;
}

/// <summary>Q.</summary>
sealed class Quantity(
    int count,{
    int scale)
{
    /// <summary>G.</summary>
    public int Get() => count * scale;
}
E
check primary_brace "O.cs:14: Warning: unbalanced '{': it is never closed and is ignored
O.cs:4: Warning: the '{' opened here is not closed; it is taken to close before line 7" \
  "class Humanizer::OrdinalPattern" "function Format" "class Humanizer::Quantity" "function Get"

mkdir -p stray_angle_member
# a '<' before a modifier or an annotation, or between a modifier and a
# member's name, opens no type parameters: the member and those after it stay
cat > stray_angle_member/M.java <<'E'
package p;
/** M. */
public class M {
    /** V. */
    <@Deprecated
    public int v() { return 1; }
    /** W. */
    <public M() {}
    /** X. */
    public <T> T x(T t) { return t; }
}
E
cat > stray_angle_member/R.cs <<'E'
namespace N
{
    /// <summary>R.</summary>
    public class R
    {
        /// <summary>Ctor.</summary>
        public <R(int a) { }
        /// <summary>F.</summary>
        public int F() => 1;
    }
}
E
check stray_angle_member "M.java:5: Warning: a stray \`<' is ignored
M.java:8: Warning: a stray \`<' is ignored
R.cs:7: Warning: a stray \`<' in the head of \`R' is ignored" \
  "class p::M" "function v" "function M" "function x" "class N::R" "function R" "function F"

mkdir -p stray_in_java_generics
# strays in a Java type's parameters, in its base's type arguments or before
# them keep the type's name, so its members keep their scope
cat > stray_in_java_generics/T.java <<'E'
package p;
/** T. */
public class T<<L, M>, R extends Comparable<R>> extends Triple<(L, M, R> {
    /** A. */
    public L a() { return null; }
}
E
cat > stray_in_java_generics/U.java <<'E'
package p;
/** U. */
public abstract class U(<X> implements Typed<X> {
    /** B. */
    public abstract X b();
}
E
check stray_in_java_generics "T.java:3: Warning: a stray \`<' in the head of \`T' is ignored
T.java:3: Warning: a stray \`>' in the head of \`T' is ignored
T.java:3: Warning: a stray \`(' in the head of \`T' is ignored
U.java:3: Warning: a stray \`(' in the head of \`U' is ignored" \
  "class p::T&lt; L, M, R extends Comparable&lt; R &gt; &gt;" "function a" "class p::U&lt; X &gt;" "function b"

mkdir -p lost_head_params lost_head_base
# a type head with a primary constructor deleted, leaving the end of its
# parameter list or its base list before the body: the parameters are
# skipped (no variables of the scope around it), what the body holds is read
# in the scope around it, and the class after it stays
cat > lost_head_params/P.cs <<'E'
namespace N;

/// <summary>Profile.</summary>
    int zero,
    string minus)
{
    /// <summary>Zero.</summary>
    public int Zero { get; } = zero;
    public string Minus { get; } = minus;
    public int Twice(int x) => 2 * x;
}

/// <summary>After.</summary>
class After
{
    public int X;
}
E
check lost_head_params "P.cs:4: Warning: \`zero' and what follows up to a ')' that closes no '(' are the parameters of a lost head; they are skipped
P.cs:6: Warning: a '{' that no declaration heads; what its block holds is read in the scope around it" \
  "property Zero" "property Minus" "function Twice" "class N::After" "variable X"
expect_eq "lost head's parameters" "" "$(grep -o 'kind="variable"><name>\(zero\|minus\)<' lost_head_params/out/xml/index.xml || true)"
cat > lost_head_base/B.cs <<'E'
namespace N;

/// <summary>Converter.</summary>
    : Base(profile.Gender)
{
    /// <summary>Profile.</summary>
    readonly Profile profile = profile;

    /// <inheritdoc/>
    public override string Convert(long number)
    {
        return profile.Zero;
    }
}

/// <summary>After.</summary>
class After
{
    public int X;
}
E
check lost_head_base "B.cs:5: Warning: a '{' that no declaration heads; what its block holds is read in the scope around it" \
  "variable profile" "function Convert" "class N::After" "variable X"
mkdir -p lost_head_value
# the same with the head cut after the type's name, before its "(": the type
# keeps the name it was given and its members, the rest of the parameters
# (a default among them) is skipped up to the body, and the record after it
# stays
cat > lost_head_value/V.cs <<'E'
namespace N;

/// <summary>Profile.</summary>
internal sealed class Pro
    long maximum,
    string? word = null)
{
    /// <summary>Maximum.</summary>
    public long Maximum { get; } = maximum;
    public string? Word { get; } = word;
}

/// <summary>Rec.</summary>
internal sealed record Rec(
    string A,
    string[] B);

/// <summary>After.</summary>
class After
{
    public int X;
}
E
check lost_head_value "V.cs:5: Warning: unexpected \`long' in the head of class \`Pro'; the head is read up to its body" \
  "class N::Pro" "property Maximum" "property Word" "class N::Rec" "class N::After" "variable X"

mkdir -p lost_head_bare lost_head_plain_base lost_ctor_head
# a type head deleted before its lone '{': what the block holds is read in
# the scope around it, not as a class named after an initializer; a Java
# initializer, which holds statements, stays one
cat > lost_head_bare/H.cs <<'E'
namespace N;

/// <summary>Extensions.</summary>
{
    /// <summary>Humanize.</summary>
    public static string Humanize(this int x) => "";
    public static int Count { get; }
}

/// <summary>After.</summary>
class After
{
    public int X;
}
E
cat > lost_head_bare/J.java <<'E'
package p;

/** Utilities. */
{
    /** F. */
    public int f(int x) { return x; }
    private int g;
}

/** K. */
class K {
    { int i = 0; }
    public void m() { }
}
E
check lost_head_bare "H.cs:4: Warning: a '{' that no declaration heads; what its block holds is read in the scope around it
J.java:4: Warning: a '{' that no declaration heads; what its block holds is read in the scope around it" \
  "function Humanize" "property Count" "class N::After" "variable X" "function f" "variable g" "class p::K" \
  "function [instance initializer]" "function m"
grep -q 'instance_01initializer\]\.xml' lost_head_bare/out/xml/index.xml && fail "a class is named after an initializer"
# the same after a base list whose body has no access modifier to tell it
# by: in C#, which has no bit fields, the list is a type's all the same
cat > lost_head_plain_base/B.cs <<'E'
namespace N;

/// <summary>Profile.</summary>
    : Base(profile.Gender)
{
    readonly Profile profile = profile;
    static bool Ready() => true;
}

class After
{
    public int X;
}
E
check lost_head_plain_base "B.cs:5: Warning: a '{' that no declaration heads; what its block holds is read in the scope around it" \
  "variable profile" "function Ready" "class N::After" "variable X"
# a constructor's initializer whose head is lost: the block is its body,
# skipped, not read as a bit field and a call
cat > lost_ctor_head/C.cs <<'E'
namespace N;

class K
{
    public int A;
        : base(a)
    {
        A = 1;
        Init(2);
    }
    public int B;
}
E
check lost_ctor_head "C.cs:6: Warning: a constructor's initializer with no constructor before it; the block after it is skipped as the body of a constructor whose head is lost" \
  "class N::K" "variable A" "variable B"
grep -q '__pad\|>Init<' lost_ctor_head/out/xml/classN_1_1K.xml && fail "the body was read as members"

mkdir -p stray_brace_base
# a stray '{' at the end of a primary constructor's head, or in its base
# clause on the line after it: the body after the clause stays the class's
cat > stray_brace_base/S.cs <<'E'
namespace N;

/// <summary>Converter.</summary>
class Conv(Profile profile){
    : Base(profile.Gender)
{
    readonly Profile profile = profile;
    public string Convert(long n) => "";
}

/// <summary>Other.</summary>
class Other(Profile profile)
    :{ Base(profile.Gender)
{
    public string Render(long n) => "";
}
E
check stray_brace_base "S.cs:4: Warning: unbalanced '{': it is never closed and is ignored
S.cs:13: Warning: unbalanced '{': it is never closed and is ignored" \
  "class N::Conv" "variable profile" "function Convert" "class N::Other" "function Render"

mkdir -p cs_member_slips
# slips in one C# member's or type's head cost nothing: an enum's head
# written twice, a word before a tuple type, a stray or a misspelt
# "struct" after "record", a stray "*/" after a blank, a '<' before "=" or
# "=>"; an operator "<=" stays one
cat > cs_member_slips/M.cs <<'E'
namespace N;

/// <summary>Mode.</summary>
enum Mode
enum Mode
{
    A
}

/// <summary>Scale.</summary>
readonly record strct Scale(long Value);

/// <summary>Block.</summary>
internal sealed record) Block(string A);

/// <summary>Seg.</summary>
readonly record struct*/ Seg(long V);

static class F
{
    FOO static (int A, int B) Pair(int x) => (x, x);
    sttic (int A, int B) Twice(int x) => (x, x);
    static readonly Lazy<int> Instance */= new(Build);
    static readonly object Gate <= new();
    public static int Years
        <=> 6;
    public static bool operator <=(F a, F b) => true;
    internal static Result (Inflect(
        string word)
    {
        return null;
    }
    public static int After;
}

class Prof
{
    public Prof(
        )Dictionary<string, long> digits)
    {
    }
}
E
check cs_member_slips "M.cs:11: Warning: \`strct' is read as \`struct'
M.cs:14: Warning: a stray \`)' in the head of \`Block' is ignored
M.cs:17: Warning: a stray \`*/' in the head of \`Seg' is ignored
M.cs:23: Warning: a stray \`*/' is ignored
M.cs:24: Warning: a stray \`<' is ignored
M.cs:26: Warning: a stray \`<' is ignored
M.cs:28: Warning: a stray \`(' is ignored" \
  "enum Mode" "enumvalue A" "struct N::Scale" "class N::Block" "struct N::Seg" "function Pair" "function Twice" "function Inflect" \
  "variable Instance" "variable Gate" "property Years" "function operator&lt;=" "variable After" "function Prof"

mkdir -p java_member_slips
# a '(' that no ')' closes in a type's arguments is dropped (an annotation's
# and a C# tuple's stay); a call without ';' before a field goes, and the
# field keeps its comment
cat > java_member_slips/I.java <<'E'
package p;

/** I. */
public interface I {
    /** T. */
    FOO(x)
    I TRUE = t -> true;
    List<Pair<String,( Object>> entries();
    Map<@Size(max = 3) String, Object> sized();
    static <T, U> Pred<T,( U> never() {
        return null;
    }
    int after();
}
E
cat > java_member_slips/V.java <<'E'
package p;

/** V. */
public enum V {
    A(1), B(2);
    V(int v) { }
    static V( get(final String s) {
        return A;
    }
    public int last() { return 0; }
}
E
cat > java_member_slips/T.cs <<'E'
namespace N;

class T
{
    Dictionary<string, (int A, int B)> pairs;
    Dictionary<string,( int> counts;
    public int After;
}
E
check java_member_slips "I.java:6: Warning: the declaration \`FOO' has no end before \`I' at line 7; it is skipped
I.java:8: Warning: a stray \`(' is ignored
I.java:10: Warning: a stray \`(' is ignored
T.cs:6: Warning: a stray \`(' is ignored
V.java:7: Warning: a stray \`(' is ignored" \
  "variable TRUE" "function entries" "function sized" "function never" "function after" "function get" "function last" \
  "variable pairs" "variable counts" "variable After"
grep -q '<para>T. </para>' java_member_slips/out/xml/interfacep_1_1I.xml || fail "the field lost its comment"

mkdir -p no_semi_doc
# a method's head without its ';' before the next member's comment ends
# there: each keeps its own comment
cat > no_semi_doc/I.java <<'E'
package p;
/** I. */
public interface I {
    /** First doc. */
    void g()
    /** Second doc. */
    public void h();
}
E
cat > no_semi_doc/J.cs <<'E'
namespace N;
/// <summary>J.</summary>
public interface J {
    /// <summary>First doc.</summary>
    void G()
    /// <summary>Second doc.</summary>
    public void H();
}
E
check no_semi_doc "I.java:5: Warning: the declaration \`g' has no ';' before the comment at line 6; it ends there
J.cs:5: Warning: the declaration \`G' has no ';' before the comment at line 6; it ends there" \
  "function g" "function h" "function G" "function H"
for f in interfacep_1_1I interfaceN_1_1J; do
  grep -q '<para>First doc.' no_semi_doc/out/xml/$f.xml && grep -q '<para>Second doc.' no_semi_doc/out/xml/$f.xml ||
    fail "$f: the comments of two members ran together"
done

mkdir -p enum_open_round field_open_round
# a '(' left open in an enum constant's arguments, or in a field's value,
# ends before the next documentation comment: the constants and fields
# after it stay
cat > enum_open_round/V.java <<'E'
package p;
/** V. */
public enum V {
    /** A. */
    A(1.0f, ("1"),

    /** B. */
    B(2.0f, "2"),
    /** C. */
    C(3.0f, "3");

    private final float value;

    V(final float value, final String name) { this.value = value; }
}
E
check enum_open_round "V.java:5: Warning: the \`(' of the value of \`A' is not closed; it ends before the comment at line 7" \
  "enum p::V" "variable A" "variable B" "variable C" "variable value"
cat > field_open_round/F.cs <<'E'
namespace N
{
    /// <summary>F.</summary>
    public class F
    {
        /// <summary>A.</summary>
        public static readonly int A = Compute(1,
        /// <summary>B.</summary>
        public static readonly int B = 3;
        /// <summary>G.</summary>
        public int G() => 4;
    }
}
E
check field_open_round "F.cs:7: Warning: the \`(' of the value of \`A' is not closed; it ends before the comment at line 8" \
  "class N::F" "variable A" "variable B" "function G"

mkdir -p this_statement open_value
# "this" that opens no indexer (a statement where a member should be) is
# read as a name (a variable "this.x"): the members up to the next '['
# stay
cat > this_statement/T.cs <<'E'
namespace N
{
    /// <summary>T.</summary>
    public class T
    {
        int x;
        this.x = 3;
        /// <summary>F.</summary>
        public void F() { }
        /// <summary>G.</summary>
        public int G() => x;
        /// <summary>Item.</summary>
        public int this [int i] => i;
        /// <summary>H.</summary>
        public void H(int[] a) { a[0] = 1; }
    }
}
E
check this_statement "" "class N::T" "variable x" "variable x" "function F" "function G" "property this[int i]" "function H"
# a value or expression body that lost its ';' ends before the next
# documentation comment or member head
cat > open_value/W.java <<'E'
package p;
/** W. */
public class W {
    /** V. */
    static final int V = compute
    /** B. */
    public int b() { return 2; }
    private int c = 1
    public void d() {}
}
E
cat > open_value/E.cs <<'E'
namespace N
{
    /// <summary>E.</summary>
    public static class E
    {
        /// <summary>A.</summary>
        public static string A(this int n) =>
            Format.Wor
        /// <summary>B.</summary>
        public static string B(this int n) => "b";
        /// <summary>C.</summary>
        public static string C(this int n) { return "c"; }
    }
}
E
check open_value "E.cs:7: Warning: the value begun here is not closed before the declaration at line 9; it ends there
W.java:5: Warning: the value begun here is not closed before the declaration at line 6; it ends there
W.java:8: Warning: the value begun here is not closed before the declaration at line 9; it ends there" \
  "class p::W" "variable V" "function b" "variable c" "function d" "class N::E" "function A" "function B" "function C"

mkdir -p stray_round_name
# a stray '(' before a method's name (after its type, its type's
# arguments or a modifier) is dropped: the method keeps its name; one in
# the list after the name stays there
cat > stray_round_name/S.java <<'E'
package p;
/** S. */
public interface S {
    /** a. */
    int (a();
    /** b. */
    java.util.Set<String> (b();
    /** c. */
    int c();
    /** d: the slip is in the list. */
    int d(long( n);
    /** e. */
    void e(final String (x);
}
E
cat > stray_round_name/T.cs <<'E'
namespace N
{
    /// <summary>T.</summary>
    public static class T
    {
        /// <summary>F.</summary>
        static( bool F(char c) => c == 'a';
        /// <summary>G.</summary>
        public static string( G(this int n) { return "g"; }
        /// <summary>H.</summary>
        static int H() => 1;
        /// <summary>K.</summary>
        public static string (K<U>(U u) => "k";
    }
}
E
check stray_round_name "S.java:5: Warning: a stray \`(' is ignored
S.java:7: Warning: a stray \`(' is ignored
S.java:11: Warning: the \`(' of \`d' is not closed; it ends at the \`;'
S.java:13: Warning: the \`(' of \`e' is not closed; it ends at the \`;'
T.cs:7: Warning: a stray \`(' is ignored
T.cs:9: Warning: a stray \`(' is ignored
T.cs:13: Warning: a stray \`(' is ignored" \
  "interface p::S" "function a" "function b" "function c" "function d" "function e" "class N::T" "function F" "function G" "function H" "function K&lt; U &gt;"

mkdir -p stray_close_comma
# a ')' right after a parameter's ',' is dropped: the parameters after it
# stay in the list, and a list it really closed ends at the body's '{'
cat > stray_close_comma/C.java <<'E'
package p;
/** C. */
public class C {
    /** f. */
    public int f(
        int a,)
        int b) {
        return a;
    }
    /** g. */
    public int g(int a,)
    {
        return a;
    }
    /** h. */
    public void h() {}
}
E
check stray_close_comma "C.java:6: Warning: a stray \`)' is ignored
C.java:11: Warning: a stray \`)' is ignored
C.java:11: Warning: the \`(' of \`g' is not closed; it ends at the \`{'" \
  "class p::C" "function f" "function g" "function h"

mkdir -p open_group_param
# a '(' left open inside a parameter (a cut attribute's arguments) ends
# with the list at the body's '{' or the ';': the members after it stay
cat > open_group_param/G.cs <<'E'
namespace N
{
    /// <summary>G.</summary>
    public static class G
    {
        /// <summary>A.</summary>
        public static int A(this string s, [Marker(Kinds.Pub
        {
            try { return 1; } catch (System.Exception) { return 0; }
        }
        /// <summary>B.</summary>
        static int B(int x, [Marker(Kinds.Pub;
        /// <summary>C.</summary>
        static int C() => 3;
    }
}
E
check open_group_param "G.cs:7: Warning: the \`(' of \`A' is not closed; it ends at the \`{'
G.cs:12: Warning: the \`(' of \`B' is not closed; it ends at the \`;'" \
  "class N::G" "function A" "function B" "function C"
