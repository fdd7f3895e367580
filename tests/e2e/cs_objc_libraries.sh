# C#, Objective-C and C as their libraries are written: auto-property
# initializers, a class deriving from its generic namesake, <inheritdoc/>
# on classes, properties and whole comments, <see cref> through using
# directives and with placeholder type lists, GNU attributes after a
# prototype, and a structural command's word in a comment's prose.

# document DIR [LINES]: documents DIR with XML and HTML output and any extra option lines.
document() {
  printf 'INPUT = .\nEXTRACT_ALL = YES\nEXTRACT_STATIC = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n%s\n' \
    "${2:-}" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
}
# memberdefs FILE: every member of an XML page, one a line, no blanks between tags.
memberdefs() { sed -n '/<memberdef /,/<\/memberdef>/p' "$1" | tr -d '\n' | sed -e 's/> *</></g' -e 's/<\/memberdef>/&\n/g'; }
# members FILE: "name|argsstring|initializer" of every member of an XML page.
members() {
  memberdefs "$1" |
    sed -n 's/.*<argsstring>\([^<]*\)<\/argsstring><name>\([^<]*\)<\/name>\(<initializer>\([^<]*\)<\/initializer>\)\{0,1\}.*/\2|\1|\4/p' |
    sed 's/&quot;/"/g'
}
# member FILE NAME: the XML of member NAME of a page, on one line.
member() { memberdefs "$1" | grep "<name>$2</name>"; }
# summary PAGE ANCHOR-NAME: the one-line description of a member in an HTML member table.
summary() { grep -A1 "memitem:" "$1" | grep -A1 ">$2<" | grep -o 'mdescRight">.*' | sed -e 's/^mdescRight">//' -e 's/<[^>]*>//g'; }

# --- auto-property initializers stay with their own property
mkdir -p props
cat > props/O.cs <<'E'
namespace P {
  /// <summary>Options.</summary>
  public class O {
    /// <summary>Retries.</summary>
    public int Retries { get; set; } = 3;
    /// <summary>Jitter.</summary>
    public bool Jitter { get; set; }
    /// <summary>Name.</summary>
    public string Name { get; set; } = "x";
    /// <summary>Items.</summary>
    public int[] Items { get; } = new int[] { 1, 2 };
    /// <summary>Body.</summary>
    public int Body { get { return 1; } }
    /// <summary>Last.</summary>
    public int Last { get; } = 7;
  }
}
E
document props
[ -s props/err.txt ] && fail "property messages: $(head -n 3 props/err.txt)"
expect_eq "property initializers" "Retries||= 3
Jitter||
Name||= \"x\"
Items||= new int[] { 1, 2 }
Body||
Last||= 7" "$(members props/out/xml/classP_1_1O.xml)"

# --- a class deriving from its generic namesake; <inheritdoc/> on classes
#     and overriding properties; an inherit-only comment's summary line
mkdir -p inherit
cat > inherit/Opts.cs <<'E'
namespace P {
  /// <summary>Generic options.</summary>
  /// <remarks>Read them first.</remarks>
  public class Opts<T> {
    /// <summary>The retries.</summary>
    public int Retries { get; set; }
    /// <summary>Adds one.</summary>
    /// <param name="x">The value.</param>
    /// <returns>The sum.</returns>
    public virtual int Add(int x) { return x + 1; }
    /// <summary>The name.</summary>
    public virtual string Name { get; set; }
  }
  /// <inheritdoc/>
  public class Opts : Opts<object> { }
  /// <inheritdoc/>
  public class Other : Opts<string> {
    /// <inheritdoc/>
    public override int Add(int x) { return x + 2; }
    /// <inheritdoc />
    public override string Name { get; set; }
  }
}
E
document inherit
[ -s inherit/err.txt ] && fail "inheritdoc messages: $(head -n 3 inherit/err.txt)"
x=inherit/out/xml
for c in classP_1_1Opts classP_1_1Other; do
  grep -q '<basecompoundref refid="classP_1_1Opts_3_01T_01_4"' $x/$c.xml || fail "$c has no base"
  grep -q '<member refid="classP_1_1Opts_3_01T_01_4_1[0-9a-f]*" [^>]*><scope>P::[A-Za-z]*</scope><name>Retries</name>' \
    $x/$c.xml || fail "$c inherits no Retries"
  sed -n '/^    <briefdescription>/,/^    <\/briefdescription>/p' $x/$c.xml | grep_q 'Generic options\.' ||
    fail "$c inherits no text"
  sed -n '/^    <detaileddescription>/,/^    <\/detaileddescription>/p' $x/$c.xml | grep_q 'Read them first\.' ||
    fail "$c inherits no details"
done
member $x/classP_1_1Other.xml Name | grep -q '<reimplements refid="classP_1_1Opts_3_01T_01_4_1[0-9a-f]*">Name</reimplements>' ||
  fail "the property overrides nothing: $(member $x/classP_1_1Other.xml Name)"
member $x/classP_1_1Other.xml Name | grep -q 'The name\.' || fail "the property's text is not inherited"
add=$(member $x/classP_1_1Other.xml Add)
echo "$add" | grep -q '<briefdescription><para>Adds one\.</para>' || fail "the inherited brief: $add"
echo "$add" | grep -q '<detaileddescription>.*<parameteritem>.*The value\..*The sum\.' || fail "the inherited details: $add"
expect_eq "summary line" "Adds one. More..." "$(summary inherit/out/html/classP_1_1Other.html Add | sed 's/&#160;/ /g; s/  */ /g')"

# --- {@inheritDoc} as a Java method's whole comment
mkdir -p javainherit
cat > javainherit/Shape.java <<'E'
package q;
/** Shape. */
public interface Shape {
  /**
   * Area of it.
   * @param s the scale
   * @return the area
   */
  int area(int s);
}
E
cat > javainherit/Square.java <<'E'
package q;
/** Square. */
public class Square implements Shape {
  /** {@inheritDoc} */
  public int area(int s) { return s * s; }
}
E
document javainherit "JAVADOC_AUTOBRIEF = YES
OPTIMIZE_OUTPUT_JAVA = YES"
[ -s javainherit/err.txt ] && fail "Java inheritDoc messages: $(head -n 3 javainherit/err.txt)"
expect_eq "Java summary line" "Area of it. More..." \
  "$(summary javainherit/out/html/classq_1_1Square.html area | sed 's/&#160;/ /g; s/  */ /g')"
grep -q '<td class="paramname">s</td><td>the scale' javainherit/out/html/classq_1_1Square.html ||
  fail "the inherited parameter list is not in the details"

# --- <see cref> through using directives, brace lists as placeholders
mkdir -p crefs
cat > crefs/M.cs <<'E'
namespace Acme.Breaker {
  /// <summary>Manual control.</summary>
  public class ManualControl {
    /// <summary>Isolates.</summary>
    public void Isolate() {}
  }
  /// <summary>A pipe.</summary>
  public class Pipe<T> {
    /// <summary>Runs.</summary>
    public void Run<TR>(TR x) {}
    /// <summary>Stops.</summary>
    public void Stop(T y) {}
  }
}
E
cat > crefs/U.cs <<'E'
using Acme.Breaker;
namespace Acme.Other {
  /// <summary>Uses <see cref="ManualControl"/>, <see cref="ManualControl.Isolate"/>,
  /// <see cref="ManualControl">the control</see>, <see cref="Pipe{TResult}"/>, <see cref="Pipe{T}"/>,
  /// <see cref="Pipe{X}.Run{Y}(Y)"/> and <see cref="Pipe{X}.Stop(X)"/>.</summary>
  /// <seealso cref="ManualControl"/>
  /// <seealso cref="Pipe{TResult}"/>
  public class User {}
}
E
document crefs
[ -s crefs/err.txt ] && fail "cref messages: $(head -n 3 crefs/err.txt)"
expect_eq "cref links" "ManualControl -> classAcme_1_1Breaker_1_1ManualControl
ManualControl.Isolate -> member
the control -> classAcme_1_1Breaker_1_1ManualControl
Pipe&lt;TResult&gt; -> classAcme_1_1Breaker_1_1Pipe_3_01T_01_4
Pipe&lt;T&gt; -> classAcme_1_1Breaker_1_1Pipe_3_01T_01_4
Pipe&lt;X&gt;.Run&lt;Y&gt;(Y) -> member
Pipe&lt;X&gt;.Stop(X) -> member" \
  "$(sed 's/<simplesect kind="see">.*<\/simplesect>//' crefs/out/xml/classAcme_1_1Other_1_1User.xml | grep -A3 '<briefdescription>' |
     sed -e 's/<ref /\n<ref /g' |
     sed -n 's/^<ref refid="\([^"]*\)" kindref="\([a-z]*\)">\([^<]*\)<\/ref>.*/\3 -> \1 \2/p' |
     sed -e 's/ -> [^ ]* member$/ -> member/' -e 's/ compound$//')"
expect_eq "seealso links" '<simplesect kind="see"><para><ref refid="classAcme_1_1Breaker_1_1ManualControl" kindref="compound">ManualControl</ref>, <ref refid="classAcme_1_1Breaker_1_1Pipe_3_01T_01_4" kindref="compound">Pipe&lt;TResult&gt;</ref></para></simplesect>' \
  "$(grep -o '<simplesect kind="see">.*</simplesect>' crefs/out/xml/classAcme_1_1Other_1_1User.xml)"

# --- GNU attributes after a prototype, in C, a header and an Objective-C file
mkdir -p attrs
cat > attrs/keys.h <<'E'
/// Joins the key.
extern NSString *JoinKey(NSString *key, const char *suffix) __attribute__((pure, nonnull(1, 2)));
/// Next one.
extern int Next(int a);
E
cat > attrs/keys.m <<'E'
/// Splits the key.
static NSString *SplitKey(NSString *key, const char *suffix) __attribute__((nonnull(1, 2)));
/// After.
static int After(int a);
E
cat > attrs/keys.c <<'E'
/// Compares.
extern int compare(const char *a, const char *b) __attribute__((pure, nonnull(1, 2)));
/// Old style.
int old(a, b) int a; int b; { return a + b; }
E
document attrs
[ -s attrs/err.txt ] && fail "attribute messages: $(head -n 3 attrs/err.txt)"
expect_eq "attributed prototypes" "JoinKey|(NSString *key, const char *suffix) __attribute__((pure, nonnull(1, 2)))|
Next|(int a)|
SplitKey|(NSString *key, const char *suffix) __attribute__((nonnull(1, 2)))|
After|(int a)|
compare|(const char *a, const char *b) __attribute__((pure, nonnull(1, 2)))|
old|(int a, int b)|" \
  "$(for f in keys_8h keys_8m keys_8c; do members attrs/out/xml/$f.xml; done)"

# --- a structural command's word in prose costs itself alone
mkdir -p prose
cat > prose/Model.h <<'E'
/// A model.
@interface Model : NSObject
/// Returns the keys for all @property declarations, except for `readonly`
/// properties without ivars.
+ (NSSet *)propertyKeys;
/** @property count
 *  The count, documented apart.
 */
/// The count.
@property (nonatomic) int count;
@end
/// Call it for all \fn uses.
int helper(int a);
E
document prose
expect_eq "prose command warnings" "$PWD/prose/Model.h:12: Warning: the argument of \\fn, \`uses.', is no declaration; the command is read as text
$PWD/prose/Model.h:3: Warning: the argument of @property, \`declarations, except for \`readonly\`', is no declaration; the command is read as text" \
  "$(LC_ALL=C sort prose/err.txt)"
grep -q 'Returns the keys for all @property declarations, except for <computeroutput>readonly</computeroutput> properties without ivars\.' \
  prose/out/xml/interfaceModel.xml || fail "the method's text is lost: $(member prose/out/xml/interfaceModel.xml propertyKeys)"
member prose/out/xml/interfaceModel.xml count | grep -q 'The count, documented apart\.' || fail "the real @property is lost"
grep -q 'Call it for all \\fn uses\.' prose/out/xml/Model_8h.xml || fail "the function's text is lost"

# --- attribute macros around Objective-C declarations, as Apple's headers
#     have them: a macro call on the line before "@interface" is no
#     declaration of its own, and a word or call after a method's selector,
#     its last parameter or a property's name is no part of its name
mkdir -p availability
cat > availability/Coder.h <<'E'
/** The coder. */
API_AVAILABLE(ios(14.0), tvos(14.0))
@interface Coder : NSObject
/** Shared. */
@property (nonatomic, class, readonly) Coder *sharedCoder;
/** Metrics. */
@property (nonatomic, readonly) NSURLSessionTaskMetrics *metrics API_AVAILABLE(macos(10.12), ios(10.0));
/** Options. */
@property (nonatomic) Options options API_DEPRECATED("Use x", macos(10.10, API_TO_BE_DEPRECATED));
/** Unavailable. */
- (instancetype)init NS_UNAVAILABLE;
/** New. */
+ (instancetype)new NS_UNAVAILABLE;
/** Old. */
- (void)old API_DEPRECATED("x", ios(8.0, 10.0));
/** Made. */
- (CGImageRef)make CF_RETURNS_NOT_RETAINED;
/** Query. */
- (void)query:(int)key completion:(void (^)(int))block API_DEPRECATED_WITH_REPLACEMENT("query:", macos(10.10, 10.10));
/** Keep. */
- (void)keep:(int)a NS_REQUIRES_SUPER;
@end
E
document availability
[ -s availability/err.txt ] && fail "availability messages: $(head -n 3 availability/err.txt)"
expect_eq "attribute macros around a container's members" "sharedCoder||
metrics||
options||
init|()|
old|()|
make|()|
query:completion:|(int key,[completion] void(^block)(int))|
keep:|(int a)|
new|()|" "$(members availability/out/xml/interfaceCoder.xml)"
grep -q '<para>The coder\. </para>' availability/out/xml/interfaceCoder.xml || fail "the class's text is lost"

# an attribute's "(" left open costs that method alone
mkdir -p openattr
cat > openattr/F.h <<'E'
/** F. */
@interface F : NSObject
/** Old. */
- (void)old API_DEPRECATED("x", ios(8.0, 10.0);
/** Next. */
- (void)next:(int)a;
/** Last. */
@property (nonatomic) int last;
@end
E
document openattr
expect_eq "unclosed attribute warning" "$PWD/openattr/F.h:4: Warning: the \`(' after Objective-C method \`old' is not closed; it ends at the \`;'" \
  "$(cat openattr/err.txt)"
expect_eq "members after an unclosed attribute" "last||
old|()|
next:|(int a)|" "$(members openattr/out/xml/interfaceF.xml)"

# --- a method's nullability qualifiers make no part of its signature: the
#     definition in the implementation, which leaves them out, is the
#     declaration's body, not a second method
mkdir -p nullability
cat > nullability/K.h <<'E'
/** K. */
@interface K : NSObject
/** Makes it. */
- (nonnull instancetype)initWithName:(nonnull NSString *)name other:(nullable NSString *)other;
/** Stores. */
- (void)store:(NSString * _Nullable)key;
@end
E
cat > nullability/K.m <<'E'
#import "K.h"
@implementation K
- (instancetype)initWithName:(NSString *)name other:(NSString *)other {
    return self;
}
- (void)store:(NSString *)key {
}
@end
E
document nullability "EXTRACT_LOCAL_METHODS = YES"
expect_eq "declarations with their definitions' bodies" "initWithName:other: K.h:4 K.m:3
store: K.h:6 K.m:6" \
  "$(memberdefs nullability/out/xml/interfaceK.xml |
     sed -n 's/.*<name>\([^<]*\)<\/name>.*<location file="[^"]*\/\([^"]*\)" line="\([0-9]*\)"[^>]* bodyfile="[^"]*\/\([^"]*\)" bodystart="\([0-9]*\)".*/\1 \2:\3 \4:\5/p')"
