# Every link that a page, an index or a help project writes leads to an
# anchor that some page of the same output carries, in every format at once
# (check_targets.py for XML, DocBook, LaTeX and the help indexes,
# check_site.py for the HTML pages).
all_formats='GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nGENERATE_LATEX = YES\nGENERATE_RTF = YES\nGENERATE_MAN = YES\nGENERATE_HTMLHELP = YES\nSEARCHENGINE = NO\nHHC_LOCATION =\nGENERATE_QHP = YES\nQCH_FILE =\nQHG_LOCATION =\nQUIET = YES\n'
# check_all NAME: documents the folder NAME (its sources in NAME/src) with
# every format on and the extra options of $extra, then checks the links
# and the DocBook and XML schemas.
check_all() {
  (cd "$1" && printf "INPUT = src\nEXTRACT_ALL = YES\nRECURSIVE = YES\n$all_formats${extra:-}" > Vezuzida &&
    run Vezuzida && { [ "$rc" = 0 ] || fail "$1: status $rc: $(cat err.txt)"; } &&
    { python3 "$FIXTURES/check_targets.py" . > targets.txt || fail "$1: $(cat targets.txt)"; } &&
    { python3 "$FIXTURES/check_site.py" html > site.txt || fail "$1: $(cat site.txt)"; } &&
    check_docbook "$1" && check_xml_schema "$1")
}
# check_xml_schema NAME: the XML files are valid by the schemas written beside them.
check_xml_schema() {
  [ -f xml/compound.xsd ] || return 0
  xmllint --noout --schema xml/index.xsd xml/index.xml 2>xsd.txt || fail "$1: xml/index.xml: $(head -5 xsd.txt)"
  find xml -name '*.xml' ! -name index.xml -print0 | xargs -0 xmllint --noout --schema xml/compound.xsd 2>xsd.txt >/dev/null ||
    fail "$1: the XML is not valid: $(grep -v ' validates$' xsd.txt | head -5)"
}
# check_docbook NAME: the book is valid DocBook 5, where the schema is there.
docbook_rng=/usr/share/xml/docbook/schema/rng/5.0/docbook.rng
check_docbook() {
  [ -f "$docbook_rng" ] || return 0
  xmllint --xinclude docbook/index.xml > book.xml 2>/dev/null || fail "$1: merging the book"
  xmllint --noout --relaxng "$docbook_rng" book.xml 2>rng.txt || fail "$1: the book is not valid: $(head -5 rng.txt)"
}

# Member groups whose text holds a list item: the list links to the group,
# whose header carries the anchor in every format; with sub-grouping on (the
# group inside its section) and off (a block of its own), and for a group of
# namespace members that the file page also lists.
mkdir -p groups/src
cat > groups/src/c.hpp <<'C'
/** @file c.hpp */
/** A class. */
class C {
public:
    /** @name Old API
     *  These are old. @deprecated Use the new API.
     */
    /** @{ */
    /** Old. */
    void f();
    /** @} */
    /** @name Mixed
     *  @todo mixed group @{ */
    /** a */ void a();
    /** b */ int b;
    /** @} */
};
/** @name Old free functions
 *  @deprecated gone
 *  @{ */
/** Old free. */
void h();
/** @} */
/** N. */
namespace ns {
/** @name Old ns
 *  @bug gone too
 *  @{ */
/** Old ns free. */
void g();
/** @} */
}
C
for sub in YES NO; do
  rm -rf "groups-$sub"; cp -r groups "groups-$sub"
  extra="SUBGROUPING = $sub\n" check_all "groups-$sub"
  grep_q 'href="classC.html#amgrp' "groups-$sub/html/deprecated.html" || fail "no link to the group (sub-grouping $sub)"
  expect_eq "bug items (sub-grouping $sub)" 1 "$(grep -c '<dt>' "groups-$sub/html/bug.html")"
done

# Qt help keywords: overloaded namespace members that their file page lists
# lead to the namespace page that documents them, each keyword with an id of
# its own, so that the help generator keeps every one of them; the fields of
# an anonymous struct lead to the page of the struct around it.
mkdir -p qhp/src
cat > qhp/src/q.hpp <<'C'
/** @file q.hpp */
/** NS */
namespace ns { /** F one. */ void f(int); /** F two. */ void f(double); }
/** A class. */
class A { public: /** g1 */ void g(int); /** g2 */ void g(char); };
/** A struct whose fields sit in an anonymous struct, which has no page. */
struct Info { /** The names. */ struct { char *user; char *group; } strings; };
C
check_all qhp
keywords=$(grep -c '<keyword ' qhp/html/index.qhp)
[ "$keywords" -ge 8 ] || fail "Qt keywords: $keywords"
if command -v qhelpgenerator >/dev/null 2>&1; then
  (cd qhp/html && XDG_RUNTIME_DIR="$PWD" qhelpgenerator index.qhp -o ../index.qch > ../qhg.txt 2>&1) ||
    fail "qhelpgenerator: $(cat qhp/qhg.txt)"
  kept=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("select count(*) from IndexTable").fetchone()[0])' qhp/index.qch)
  expect_eq "keywords the help collection keeps" "$keywords" "$kept"
else
  echo "qhelpgenerator is not installed: the help collection is not built"
fi

# An include names the file of its path: with include/ stripped from the
# include paths, include/event.h including <event2/event.h> includes the
# other file, not itself, in the XML, the include list and the graph.
mkdir -p incs/include/event2
printf '/** @file */\n#include <event2/event.h>\n/** a */ int a;\n' > incs/include/event.h
printf '/** @file */\n/** b */ int b;\n' > incs/include/event2/event.h
(cd incs && printf 'INPUT = include\nRECURSIVE = YES\nFULL_PATH_NAMES = YES\nSTRIP_FROM_PATH = .\nSTRIP_FROM_INC_PATH = include\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n' > Vezuzida && run Vezuzida &&
  expect_eq "status of the include case" 0 "$rc")
expect_eq "includes of event.h" '<includes refid="event2_2event_8h" local="no">event2/event.h</includes>' \
  "$(grep -h '<includes ' incs/xml/event_8h.xml | sed 's/^ *//')"
grep -q '<includes ' incs/xml/event2_2event_8h.xml && fail "event2/event.h includes: $(grep '<includes ' incs/xml/event2_2event_8h.xml)"
grep -q 'href="event2_2event_8h[_a-z]*.html">event2/event.h' incs/html/event_8h.html || fail "the include list does not lead to event2/event.h"

# Java: a link to a class the project lacks is its text alone, an inherited
# text copied into a paragraph and code inside preformatted text stay valid
# DocBook, XML and HTML, a member whose text writes nothing still has an entry, and a
# private class has no entry whose links lead to items that no list has.
mkdir -p java/src
cat > java/src/Base.java <<'J'
/** Base. */
public abstract class Base {
  /** Checks the state.
   * <p>More text.</p>
   * @return whether it is closed */
  public abstract boolean check();
  /** {@inheritDoc} */
  public abstract String name();
}
J
cat > java/src/Sub.java <<'J'
/** Sub, an {@link java.lang.annotation.Annotation} holder and {@link Missing#run()}.
 * <pre>{@code
 * int x = 1;
 * }</pre>
 */
public class Sub extends Base {
  /** Without a page (private): its deprecated item is on no list.
   * @deprecated gone */
  private static final class Old {}
  /** {@inheritDoc} */
  @Override public boolean check() { return true; }
  /** {@inheritDoc} */
  @Override public String name() { return ""; }
}
J
check_all java

# Objective-C: a class extension in the source file is part of its class;
# no list (the file's classes, a protocol's adopters) leads to a compound of
# the extension, which has none.
mkdir -p objc/src
cat > objc/src/Player.h <<'M'
#import <Foundation/Foundation.h>
/** Plays. */
@protocol Playing
/** Starts. */
- (void)start;
@end
/** A player. */
@interface Player : NSObject <Playing>
/** Stops. */
- (void)stop;
@end
M
cat > objc/src/Player.m <<'M'
#import "Player.h"
@interface Player () <Playing>
@property (nonatomic, assign) int frame;
- (void)step;
@end
@implementation Player
- (void)start {}
- (void)stop {}
- (void)step {}
@end
M
check_all objc

# Fortran whose listing ends in a preprocessor line: the highlight the
# highlighter opens after the last line stands in no code line, which the
# XML schema refuses; it is left out.
mkdir -p fortran/src
printf '#ifdef X\n!> A module.\nmodule m\nend module\n#endif\n' > fortran/src/m.F90
check_all fortran
true
