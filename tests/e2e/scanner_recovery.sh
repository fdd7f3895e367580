# One slip in a C-family source (a brace too many or too few, a quote or a
# comment opener left open, a stray '<') costs its own construct: what was
# read before it stays, the reading goes on after it, a warning names the
# line where the trouble starts, and no internal message is printed.

# members DIR: the "kind name" of every compound and member of the XML index.
members() { sed -n 's/.*kind="\([a-z]*\)"><name>\([^<]*\)<.*/\1 \2/p' "$1/out/xml/index.xml" | sort; }
# document DIR: documents the one source in DIR with XML output.
document() {
  printf 'INPUT = .\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
  grep -q '^Error' "$1/err.txt" && fail "$1: internal message: $(grep '^Error' "$1/err.txt")"
  true
}
# check DIR WARNING MEMBERS...: the warnings (file:line: text, without the
# folder; empty for none) and the members the case must keep.
check() {
  local dir=$1 warning=$2
  shift 2
  document "$dir"
  expect_eq "$dir warnings" "$warning" "$(sed "s|^$PWD/$dir/||" "$dir/err.txt")"
  local want
  want=$(printf '%s\n' "$@" | sort)
  expect_eq "$dir members" "$want" "$(members "$dir" | grep -Fx -f <(printf '%s\n' "$@") || true)"
}

mkdir -p open_class quote_java quote_cpp early_close lost_close stray_open text_block verbatim objc_string open_comment

# the last '}' of a Java class is missing: the class and its members stay
cat > open_class/J4.java <<'E'
package acme;
/** A widget. */
public class Widget {
    /** Size. */ private int size;
    /** Grow. */ public void grow() { size++; }
E
check open_class "J4.java:3: Warning: the '{' opened here is not closed; it is taken to close at the end of the file" \
  "class acme::Widget" "variable size" "function grow"

# a quote its line does not close opens no string; the members before and after it stay
cat > quote_java/Q.java <<'E'
package acme;
/** A widget. */
public class Widget {
    /** Size. */ private int size;
    /** Grow. */ public void grow() { size++; }
    /** Name. */ private String name = "abc;
    /** Shrink. */ public void shrink() { size--; }
    /** Label. */ public String label() { return "x{" + name; }
    /** Reset. */ public void reset() { name = "a\"b"; }
}
E
check quote_java "Q.java:6: Warning: string literal not closed on its line; its quote is ignored" \
  "class acme::Widget" "variable size" "function grow" "variable name" "function shrink" "function label" "function reset"

cat > quote_cpp/q.h <<'E'
/** A widget. */
class Widget {
  public:
    /** Grow. */ void grow() { puts("grow {"); }
    /** Tell. */ void tell() { puts("tell); }
    /** Size. */ int size;
    /** Shrink. */ void shrink();
};
/** After. */ int after;
E
check quote_cpp "q.h:5: Warning: string literal not closed on its line; its quote is ignored" \
  "class Widget" "function grow" "function tell" "variable size" "function shrink" "variable after"

# a '}' too many closes the class early: it is warned at its line and the
# property after it stays in the class
cat > early_close/W.cs <<'E'
namespace Acme
{
    /// <summary>A widget.</summary>
    public class Widget
    {
        /// <summary>The size.</summary>
        public int Size { get; set; }
        }
        /// <summary>The mode.</summary>
        public Mode Mode { get; set; }

        /// <summary>Grows.</summary>
        public void Grow() { }
    }
}
E
check early_close "W.cs:8: Warning: unbalanced '}': it has no '{' to close and is ignored" \
  "class Acme::Widget" "property Mode" "property Size" "function Grow"

# a method whose '}' was deleted: it ends where the next member begins
cat > lost_close/L.java <<'E'
package acme;
/** A widget. */
public class Widget {
    /** Grow. */
    public void grow() {
        if (size > 0) {
            size++;
        }

    /** Shrink. */
    public void shrink() {
        size--;
    }

    /** Size. */
    private int size;
}
E
check lost_close "L.java:5: Warning: the '{' opened here is not closed; it is taken to close before line 10" \
  "class acme::Widget" "function grow" "function shrink" "variable size"

# a stray '{' inside a line of a class
cat > stray_open/S.cs <<'E'
namespace Acme
{
    /// <summary>A widget.</summary>
    public class Widget
    {
        /// <summary>The size.</summary>
        public int {Size { get; set; }

        /// <summary>Grows.</summary>
        public void Grow() { }

        /// <summary>The count.</summary>
        public int Count;
    }
}
E
check stray_open "S.cs:7: Warning: unbalanced '{': it is never closed and is ignored" \
  "class Acme::Widget" "function Grow" "variable Count"

# literals that may hold line ends, quotes and braces are read whole
cat > text_block/T.java <<'E'
package acme;
/** A widget. */
public class Widget {
    /** Block. */ public static final String B = """
        a " { b
        """;
    /** After. */ public int after() { return 1; }
}
E
check text_block "" "class acme::Widget" "variable B" "function after"

cat > verbatim/V.cs <<'E'
namespace Acme
{
    /// <summary>A widget.</summary>
    public class Widget
    {
        /// <summary>The text.</summary>
        public const string Text = @"a "" {
 b";
        /// <summary>The other.</summary>
        public const string Other = @$"{Text} }}";
        /// <summary>After.</summary>
        public int After;
    }
}
E
check verbatim "" "class Acme::Widget" "variable Text" "variable Other" "variable After"

cat > objc_string/o.m <<'E'
/** A widget. */
@interface Widget : NSObject
/** Name. */
- (NSString *)name;
/** Grow. */
- (void)grow;
@end

@implementation Widget
- (NSString *)name { return @"a \" { b"; }
- (void)grow { }
@end
/** After. */
int after;
E
check objc_string "" "class Widget" "function name" "function grow" "variable after"

# a comment opener never closed ends at its line
cat > open_comment/C.cs <<'E'
namespace Acme
{
    /// <summary>A widget.</summary>
    public class Widget
    {
        /// <summary>The size.</summary>
        public int Size; /* left open
        /// <summary>Grows.</summary>
        public void Grow() { }
    }
}
E
document open_comment
expect_eq "comment never closed" "class Acme::Widget
function Grow
variable Size" "$(members open_comment | grep -v -e namespace -e "^file ")"

# a line without ';' before the package statement does not take it
mkdir -p before_package
printf 'FOO(x)\npackage org.acme;\n\n/** A. */\npublic class A {\n  /** F. */ public void f() {}\n}\n' > before_package/A.java
check before_package "" "class org::acme::A" "namespace org::acme" "function f"

# a misspelt package or file-scoped namespace keyword at the top of a file
# is read as the keyword, with a warning: the classes keep their scope; a
# declaration of the same shape ("int acme;") stays what it is
mkdir -p misspelt_package misspelt_namespace not_package
printf 'packge org.acme;\nimport java.util.List;\n\n/** A. */\npublic class A {\n  /** F. */ public void f() {}\n}\n' > misspelt_package/A.java
check misspelt_package "A.java:1: Warning: \`packge' is read as \`package'; the line names the file's package" \
  "class org::acme::A" "namespace org::acme" "function f"
printf 'using System;\nnamespce Acme.Util;\n\n/// <summary>A.</summary>\npublic class A\n{\n    public void F() { }\n}\n' > misspelt_namespace/A.cs
check misspelt_namespace "A.cs:2: Warning: \`namespce' is read as \`namespace'; the line names the file's namespace" \
  "class Acme::Util::A" "namespace Acme::Util" "function F"
printf 'int acme;\n/** A. */\npublic class A {\n  /** F. */ public void f() {}\n}\n' > not_package/A.java
check not_package "" "class A" "function f"

# a stray ')' in a C# primary constructor's parameters costs the rest of
# the head, not the class, its members and the classes after it
mkdir -p primary_head
cat > primary_head/P.cs <<'E'
namespace Acme;

/// <summary>A pattern.</summary>
sealed class Pattern(
    string )template,
    int mode = 0)
{
    readonly string template = template;
    /// <summary>Formats.</summary>
    public string Format(int date) { return template; }
}

/// <summary>After.</summary>
class After { public int Z; }
E
check primary_head "P.cs:5: Warning: unexpected \`template' in the head of class \`Pattern'; the head is read up to its body" \
  "class Acme::Pattern" "variable template" "function Format" "class Acme::After" "variable Z"
# a '(' too many in them ends at the class body
mkdir -p primary_open
sed 's/^    string )template,/    string( template,/' primary_head/P.cs > primary_open/P.cs
check primary_open "P.cs:4: Warning: the \`(' of class \`Pattern' is not closed; it ends at the \`{'" \
  "class Acme::Pattern" "variable template" "function Format" "class Acme::After" "variable Z"

# a stray '<' costs time in proportion to the text it spans
mkdir -p angle
cat > angle/DateUtils.java <<'E'
package org.apache.commons.lang3.time;
public class DateUtils {
    static final class DateIterator implements Iterator<Calendar> {
        public Calendar next() {
    }
    private enum ModifyType {
            {Calendar.DATE, Calendar.DAY_OF_MONTH, Calendar.AM_PM
            {Calendar.ERA}};
    public static< final int RANGE_WEEK_CENTER = 4;
        switch (rangeStyle) {
                switch (rangeStyle) {
        return new DateIterator(start, end);
    }
            for (final int element : aField) {
                if (element == field) {
                    if (modType == ModifyType.CEILING && originalMillis != val.getTimeInMillis() || modType == ModifyType.ROUND && roundUp) {
                        if (field == SEMI_MONTH) {
                    }
                }
            }
                if (aField[0] == Calendar.DATE) {
                }
            }
                roundUp = offset > (max - min) / 2;
            }
        }
    }
}
E
printf 'INPUT = DateUtils.java\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nEXTRACT_STATIC = YES\nEXTRACT_PACKAGE = YES\nEXTRACT_LOCAL_METHODS = YES\nEXTRACT_ANON_NSPACES = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' > angle/Vezuzida
started=$(date +%s%N)
(cd angle && timed_run 60 Vezuzida && echo "$rc" > rc.txt)
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
expect_eq "stray '<' status" 0 "$(cat angle/rc.txt)"
[ "$elapsed_ms" -lt 3000 ] || fail "a stray '<' took $elapsed_ms ms"
members angle | grep -qx 'class org::apache::commons::lang3::time::DateUtils' || fail "the class is lost: $(members angle)"
