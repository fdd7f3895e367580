# A code or verbatim block left open in a comment costs that comment alone:
# in a run of "///" or "//!" lines it ends with the run, in a "/* */"
# comment (plain ones too) at its "*/", and the preprocessor reads the
# macros and conditional sections after it as usual. {@code ...} is the
# inline tag in every comment form, and text in backticks is literal.

# members DIR: the "kind name" of every compound and member of the XML index.
members() { sed -n 's/.*kind="\([a-z]*\)"><name>\([^<]*\)<.*/\1 \2/p' "$1/out/xml/index.xml" | sort; }
# text DIR PAGE WHICH: the brief or detailed text of the compound of an XML page.
text() {
  python3 - "$1/out/xml/$2.xml" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ET
c = ET.parse(sys.argv[1]).find('compounddef')
print(' '.join(''.join(c.find(sys.argv[2] + 'description').itertext()).split()))
PY
}
# check NAME FILE WARNED MEMBERS: documents the source on standard input as
# NAME/FILE and compares its members; WARNED lists the lines of the blocks
# left open, each warned of once, or is "-" for none.
check() {
  mkdir -p "$1"
  cat > "$1/$2"
  printf 'INPUT = %s\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' \
    "$2" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
  expect_eq "$1 members" "$(printf '%s\n' "$4" | sort)" "$(members "$1")"
  local expected=""
  if [ "$3" != - ]; then
    expected=$(for l in $3; do echo "$2:$l: Warning: reached end of comment while inside a"; done)
  fi
  expect_eq "$1 messages" "$expected" \
    "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: reached end of comment while inside a\) .*/\1/' "$1/err.txt")"
}

# --- a block left open in a "///" or "//!" run ends with the run
check cs_run w.cs 4 'class Acme::Other
class Acme::Widget
file w.cs
function Grow
namespace Acme
variable Size' <<'E'
namespace Acme
{
    /// <summary>
    /// A widget. \code
    /// </summary>
    public class Widget
    {
        /// <summary>Size.</summary>
        public int Size;
        /// <summary>Grow.</summary>
        public void Grow() { }
    }
    /// <summary>Other.</summary>
    public class Other { }
}
E
check cpp_bang_run t.h '2 5' 'class T
file t.h
function f
variable after' <<'E'
//! A thing.
//! \verbatim
//! raw
class T { public: void f(); };
/// After. \code
int after;
E
check cpp_one_line o.h 1 'file o.h
variable after
variable before' <<'E'
/// A one-line comment. \code int x;
int before;
/** After. */
int after;
E

# --- {@code ...} closed on its line is the inline tag in "///" lines too
check java_run J.java - 'class acme::Widget
file J.java
namespace acme
variable size' <<'E'
package acme;
/// A widget.
/// See {@code x}.
public class Widget {
    /** Size. */ private int size;
}
E
check java_line K.java - 'class acme::Widget
file K.java
namespace acme
variable size' <<'E'
package acme;
/// See {@code x}.
public class Widget {
    /** Size. */ private int size;
}
E
expect_eq "one-line {@code} brief" "See x." "$(text java_line classacme_1_1Widget brief)"
expect_eq "one-line {@code} details" "" "$(text java_line classacme_1_1Widget detailed)"

# --- text in backticks is literal
check backticks b.h - 'class B
file b.h' <<'E'
/// Also `{@code x}` and `\code` there.
/// More.
class B {};
E
expect_eq "backtick details" 'Also {@code x} and \code there. More.' "$(text backticks classB detailed)"

# --- a block command in any "/* */" comment: the preprocessor reads on
check plain_comment p.h - 'define FOO_A
define FOO_B
file p.h
function foo
variable shown_b' <<'E'
/* plain comment \code */
#define FOO_A 1
int foo(int x);
#define FOO_B 2
/* see \code */
#if 0
int hidden_a;
#else
int shown_b;
#endif
E
check doc_comment q.h - 'define FOO_C
define FOO_D
define FOO_E
define FOO_F
file q.h
function bar
variable shown' <<'E'
/** Use {@code x}. */
int bar(int x);
#define FOO_C 1
/* \verbatim */
#define FOO_D 1
/* \dot */
#define FOO_E 1
/* \htmlonly */
#if 0
int hidden_c;
#endif
/* \latexonly */
#define FOO_F 1
#ifdef FOO_F
int shown;
#else
int hidden_d;
#endif
E

# --- a command on an \ingroup line is a command: here a block left open,
# not a group named "code" with its "@" left in the group's text
check ingroup_line g.h 5 'file g.h
function lerp
function lerp
group gtx
group gtx_compat
namespace glm' <<'E'
/// @defgroup gtx Extensions
/// @file g.h
///
/// @defgroup gtx_compat Compatibility
/// @ingroup gtx @code
///
/// Include it to use the features.

namespace glm {
/// @addtogroup gtx_compat
/// @{
/// Linear blend.
template<typename T> T lerp(T x, T y, T a);
/// @}
}
E
case "$(text ingroup_line group__gtx__compat detailed)" in
  *@*) fail "ingroup_line: the marker of the command reached the group's text" ;;
esac

# --- a stray "@" or "\" at the end of a line stays text, also where the
# brief took the lines after it out of the details
check stray_marker m.h - 'class M
class N
file m.h' <<'E'
/** Text @
 * \brief Short.
 * \return A.
 */
class M {};
/** Text \
 * \brief Short.
 * \return B.
 */
class N {};
E
expect_eq "stray @ details" 'Text @ A.' "$(text stray_marker classM detailed)"
expect_eq "stray backslash details" 'Text \ B.' "$(text stray_marker classN detailed)"

# --- a literal in code ends where its language ends it: one left open, or a
# digit separator, ends with its line; raw and verbatim strings and text
# blocks end at their own closers. A comment after any of them is read as a
# comment (its alias expanded), and a raw string keeps its text.
# literal NAME FILE CLASS TEXT: documents FILE (the source on standard input,
# an alias in the comment of CLASS) and compares CLASS's "brief || details".
literal() {
  mkdir -p "$1"
  cat > "$1/$2"
  printf 'INPUT = %s\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\nALIASES = "greet=Hello."\n' \
    "$2" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
  expect_eq "$1 unknown commands" "" "$(grep 'unknown command' "$1/err.txt" || true)"
  expect_eq "$1 text" "$4" "$(text "$1" "class$3" brief) || $(text "$1" "class$3" detailed)"
}
literal digit_separator s.h Counted ' || Hello. More.' <<'E'
const int big = 1'000;
/// \greet
/// More.
class Counted {};
E
literal open_string o.h Opened ' || Hello. More.' <<'E'
const char *open = "not closed;
/// \greet
/// More.
class Opened {};
E
literal raw_string r.h Raw ' || Hello. More.' <<'E'
const char *raw = R"x(a " /* \greet */ b)x";
/// \greet
/// More.
class Raw {};
E
expect_eq "raw string text" '= R&quot;x(a &quot; /* \greet */ b)x&quot;' \
  "$(sed -n 's/.*<initializer>\(.*\)<\/initializer>.*/\1/p' raw_string/out/xml/r_8h.xml)"
literal spliced_string p.h Spliced ' || Hello. More.' <<'E'
const char *spliced = "one \
two /* \greet */ three";
/// \greet
/// More.
class Spliced {};
E
expect_eq "spliced string text" '= &quot;one \' \
  "$(sed -n 's/.*<initializer>\(.*\)/\1/p' spliced_string/out/xml/p_8h.xml)"
literal verbatim_string v.cs Verbatim 'Hello. || ' <<'E'
class Path { string p = @"C:\dir\"; }
/// <summary>\greet</summary>
class Verbatim { }
E
literal text_block T.java After ' || Hello.' <<'E'
class Text { String t = """
    " and '
    """; }
/** \greet */
class After { }
E

# --- a block for one output that its comment leaves open is not written into
# that output: cut short, with the comment's rest in it, it broke the file
check open_xmlonly x.cs 4 'class N::C
file x.cs
function M
namespace N' <<'E'
namespace N
{
    /// <summary>
    /// A thing. \xmlonly <b>
    /// </summary>
    public class C
    {
        /// <summary>Does it.</summary>
        public void M() {}
    }
}
E
expect_eq "open xmlonly brief" 'A thing.' "$(text open_xmlonly classN_1_1C brief 2>&1)"

# --- a structural command in a comment on a declaration already read (a
# trailing "///<" comment, a docstring) is left out with a warning at its
# line: the declaration stays, with the comment's other text
# kept NAME FILE PAGE MEMBER TEXT WARNED MEMBERS: documents the source on
# standard input; MEMBER of PAGE has TEXT as "brief || details", WARNED
# lists the "line:command" pairs warned of, MEMBERS the index; KEPT_CONFIG
# is added to the configuration.
# document NAME FILE [CONFIG]: documents NAME/FILE, the source on standard
# input, into XML with CONFIG added, and checks that the run succeeded.
document() {
  mkdir -p "$1"
  cat > "$1/$2"
  printf 'INPUT = %s\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n%s\n' \
    "$2" "${3:-}" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
}
member_text() {
  python3 - "$1/out/xml/$2.xml" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).iter('memberdef'):
    if m.findtext('name') == sys.argv[2]:
        print(' || '.join(' '.join(''.join(m.find(w + 'description').itertext()).split())
                          for w in ('brief', 'detailed')))
PY
}
kept() {
  document "$1" "$2" "${KEPT_CONFIG:-}"
  expect_eq "$1 text" "$5" "$(member_text "$1" "$3" "$4")"
  expect_eq "$1 messages" "$(for w in $6; do echo "$2:${w%%:*}: ${w#*:}"; done)" \
    "$(sed -n 's/^.*\/\([^/]*:[0-9]*:\) Warning: \([\\@][a-z]*\) is ignored: .*/\1 \2/p' "$1/err.txt")"
  expect_eq "$1 members" "$(printf '%s\n' "$7" | sort)" "$(members "$1")"
}
kept trailing_cpp t.h structS a 'first || ' '3:\defgroup 4:\page 5:\class 6:\fn 7:@var' 'file t.h
struct S
variable a
variable b
variable c
variable d
variable e
variable f
variable g' <<'E'
/** A struct. */
struct S {
  int a; ///< first \defgroup gmut Mutated group
  int b; //!< second \page pmut Mutated page
  int c; ///< third \class Foo
  int d; /**< fourth \fn void g() */
  int e; /*!< fifth @var int e
              more */
  int f; ///< sixth
  int g; ///< seventh: all @var declarations, the others too.
};
E
expect_eq "trailing_cpp fifth" ' || fifth more' "$(member_text trailing_cpp structS e)"
# prose after a prototype command stays text, as anywhere
expect_eq "trailing_cpp seventh" 'seventh: all @var declarations, the others too. || ' \
  "$(member_text trailing_cpp structS g)"
kept trailing_java T.java classT size ' || The size.' '3:\defgroup' 'class T
file T.java
function grow
variable size' <<'E'
/** A class. */
public class T {
  int size; /**< The size. \defgroup gmut Mutated group */
  /** Grows. */
  void grow() {}
}
E
kept docstring_python p.py classp_1_1K f 'Does f. || More f.' '4:\page' 'class p::K
file p.py
function f
function g
namespace p' <<'E'
## A class.
class K:
    def f(self):
        """! Does f. \page pmut Mutated page
        More f."""
        pass
    def g(self):
        """! Does g."""
        pass
E
# phpDoc's "@var Type" on a promoted parameter types it: no slip to warn of
kept trailing_php c.php classC '$size' ' || The size.' '4:\page' 'class C
file c.php
function __construct
variable $size
variable $x' <<'E'
<?php
/** A class. */
class C {
    public $size; /**< The size. \page pmut Mutated page */
    /** Makes it. */
    public function __construct(
        /** @var int */
        private int $x,
    ) {}
}
E
KEPT_CONFIG='EXTENSION_MAPPING = xml=dbusxml' kept trailing_dbus d.xml interfaceorg_1_1x_1_1If P \
  'The p. || ' '6:\page' 'file d.xml
interface org::x::If
namespace org
namespace org::x
property P
signal Changed' <<'E'
<?xml version="1.0"?>
<node>
  <!--* An interface. -->
  <interface name="org.x.If">
    <property name="P" type="s" access="read"/>
    <!--*< The p. \page pmut Mutated page -->
    <!--* A signal. -->
    <signal name="Changed"/>
  </interface>
</node>
E

# --- an automatic group that a compound's body leaves open (here the "@{"
# of a dictionary literal after a \defgroup) ends with that body, warned of
# at its "@{": the bodies read after it stay out of the group
document open_group g.h <<'E'
/** A protocol. */
@protocol P <NSObject>
/**
 Encodes. \defgroup gmut Mutated group
 @param options Pass @{Key: @(1)} to set it.
 */
- (int)encode:(int)options;
/** Second. */
- (int)second;
@end

/** Other. */
@protocol Q <NSObject>
/** Third. */
- (int)third;
@end
E
expect_eq "open_group members" 'encode:
second' "$(sed -n 's/.*<name>\(.*\)<\/name>.*/\1/p' open_group/out/xml/group__gmut.xml)"
expect_eq "open_group messages" 'g.h:5: Warning: end of compound while inside a group' \
  "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' open_group/err.txt)"

# --- a style left open before {@inheritDoc} ends before the copied
# paragraphs and starts again after them: the XML page stays well formed
document open_style E.java 'OPTIMIZE_OUTPUT_JAVA = YES
JAVADOC_AUTOBRIEF = YES
EXTRACT_PACKAGE = YES' <<'E'
/** Base. */
abstract class Base {
    /**
     * Tests whether it goes. Here the logic is implemented.
     *
     * @param a The a
     * @return A flag
     */
    public abstract boolean go(int a);
}
/** Open. */
class Open extends Base {
    /** <b>
     * {@inheritDoc}
     */
    @Override
    public boolean go(int a) { return true; }
}
E
expect_eq "open_style pages" "" "$(python3 - open_style/out/xml/*.xml <<'PY'
import sys
import xml.etree.ElementTree as ET
for name in sys.argv[1:]:
    try:
        ET.parse(name)
    except ET.ParseError as err:
        print(name, err)
PY
)"
expect_eq "open_style brief" 'Tests whether it goes.Here the logic is implemented. a The a A flag' \
  "$(member_text open_style classOpen go | sed 's/ || .*//')"
expect_eq "open_style messages" 'E.java:14: Warning: end of comment block while expecting command </b>' \
  "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' open_style/err.txt)"

# --- a @param left without a name (at the end of its line or paragraph)
# names nothing, with a warning at its line: the next line's @param keeps
# its own name, and a paragraph after it is not read as its description
# params DIR PAGE MEMBER: "name=description" of each parameter entry of MEMBER.
params() {
  python3 - "$1/out/xml/$2.xml" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).iter('memberdef'):
    if m.findtext('name') == sys.argv[2]:
        for item in m.iter('parameteritem'):
            names = ','.join(n.text or '' for n in item.iter('parametername'))
            desc = ' '.join(''.join(item.find('parameterdescription').itertext()).split())
            print(names + '=' + desc)
PY
}
# noname NAME FILE PAGE MEMBER PARAMS WARNED [CONFIG]: documents the source on
# standard input; PARAMS are MEMBER's entries, WARNED its messages.
noname() {
  document "$1" "$2" "${7:-}"
  expect_eq "$1 params" "$5" "$(params "$1" "$3" "$4")"
  expect_eq "$1 messages" "$6" "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' "$1/err.txt")"
}
noname noname_cpp a.cpp a_8cpp add '=
a=first
b=second' 'a.cpp:1: Warning: Illegal command \param as the argument of a \param command' <<'E'
/// Adds numbers. @param
/// @param a first
/// @param b second
int add(int a, int b);
E
noname noname_java T.java classT go 'a=The a.
=' 'T.java:4: Warning: Illegal command \return as the argument of a \param command' \
  'OPTIMIZE_OUTPUT_JAVA = YES' <<'E'
/** A class. */
class T {
    /** Goes.
     * @param a The a. @param
     * @return A flag.
     */
    boolean go(int a) { return true; }
}
E
expect_eq "noname_java return" 'Goes. a The a. A flag.' \
  "$(member_text noname_java classT go | sed 's/ || / /;s/^ *//')"
# a command written straight after @param (no blank) is no name: it keeps
# its own meaning
noname noname_glued a.cpp a_8cpp sub '=' 'a.cpp:2: Warning: expected whitespace after param command' <<'E'
/** Subtracts.
 * @param@return the difference
 */
int sub(int a);
E
expect_eq "noname_glued return" 'Subtracts. the difference' \
  "$(member_text noname_glued a_8cpp sub | sed 's/ || / /;s/^ *//')"
# an argument's own comment in Fortran becomes its entry of the procedure's
noname noname_fortran a.f90 modulem dump 'val=The value
unit=The unit
=
error=Error handling' 'a.f90:8: Warning: expected whitespace after param command' \
  'OPTIMIZE_FOR_FORTRAN = YES' <<'E'
!> Module doc
module m
contains
  !> Dumps a thing
  subroutine dump(val, unit, error)
    !> The value
    integer, intent(in) :: val
    !> The unit @param
    integer, intent(in) :: unit
    !> Error handling
    integer, intent(out) :: error
  end subroutine dump
end module m
E

# --- a heading that skips a level, or a section command without a label,
# costs that heading alone, warned of at its line: the text after it stays
# (a skipping heading is read one level below its section)
# sections DIR PAGE: the sections of PAGE's compound (or of MEMBER of it),
# "level:title", each followed by its text.
sections() {
  python3 - "$1/out/xml/$2.xml" "${3:-}" <<'PY'
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
node = root.find('compounddef')
if sys.argv[2]:
    node = next(m for m in root.iter('memberdef') if m.findtext('name') == sys.argv[2])
def walk(e):
    for c in e:
        if c.tag.startswith('sect'):
            print(c.tag[4:] + ':' + c.findtext('title'))
            walk(c)
        elif c.tag == 'para':
            print(' '.join(''.join(c.itertext()).split()))
walk(node.find('detaileddescription'))
PY
}
document sections_cpp s.h <<'E'
/** A function.
 * \section
 * First text.
 * \section s3 Third
 * In third.
 */
void f();
/** G.
 * \section (bad) Title
 * After bad.
 */
void g();
/** H. \section s4 Sec
 * In sec.
 * \paragraph s5 Para
 * Para text.
 * \section s6 After
 * After text.
 */
void h();
E
expect_eq "sections_cpp f" 'A function.
First text.
1:Third
In third.' "$(sections sections_cpp s_8h f)"
expect_eq "sections_cpp g" 'G. bad) Title After bad.' "$(sections sections_cpp s_8h g)"
expect_eq "sections_cpp h" 'H.
1:Sec
In sec.
2:Para
Para text.
1:After
After text.' "$(sections sections_cpp s_8h h)"
expect_eq "sections_cpp messages" 's.h:2: Warning: \section command has no label
s.h:9: Warning: Invalid or missing section label
s.h:15: Warning: Unexpected paragraph command found inside section!' \
  "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' sections_cpp/err.txt)"
document sections_md page.md <<'E'
Intro.

# First {#first}

In first.

### Deep {#deep}

In deep.

## Mid {#mid}

In mid.

# Second {#second}

In second.
E
expect_eq "sections_md page" 'Intro.
1:First
In first.
2:Deep
In deep.
2:Mid
In mid.
1:Second
In second.' "$(sections sections_md md_page)"
expect_eq "sections_md messages" 'page.md:7: Warning: Unexpected subsubsection command found inside section!' \
  "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' sections_md/err.txt)"

# --- a style left open ends at the next heading, warned of there: the
# sections after it are not styled by it (a Markdown page, a comment)
# styled DIR PAGE STYLE: per section of PAGE, "title:" and whether STYLE
# holds any of its text.
styled() {
  python3 - "$1/out/xml/$2.xml" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ET
for s in ET.parse(sys.argv[1]).iter('sect1'):
    print(s.findtext('title') + ':' + ('styled' if any(''.join(b.itertext()).strip() for b in s.iter(sys.argv[2])) else 'plain'))
PY
}
document open_bold_md page.md <<'E'
Intro.

<b>Bold line with no end

# First {#first}

In first.

# Second {#second}

In second.
E
expect_eq "open_bold_md sections" 'First:plain
Second:plain' "$(styled open_bold_md md_page bold)"
expect_eq "open_bold_md messages" 'page.md:5: Warning: end of section while expecting command </b>' \
  "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' open_bold_md/err.txt)"
document open_em_cpp e.h <<'E'
/** A function.
 * \section s1 First
 * In <em>first
 *
 * Still in first.
 * \section s2 Second
 * In second.
 */
void f();
E
expect_eq "open_em_cpp sections" 'First:styled
Second:plain' "$(styled open_em_cpp e_8h emphasis)"
expect_eq "open_em_cpp messages" 'e.h:6: Warning: end of section while expecting command </em>' \
  "$(sed 's/^.*\/\([^/]*:[0-9]*: Warning: \)/\1/' open_em_cpp/err.txt)"
