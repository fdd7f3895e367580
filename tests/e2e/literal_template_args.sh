# Character and string literals as template arguments: the brackets, quotes
# and parentheses inside them are text, so no class is lost or merged and the
# declarations after them are read as usual.
mkdir -p src
cat > src/lits.h <<'H'
template<char C> class T {};
template<> class T<'<'> { public: void mlt(); };
template<> class T<'>'> { public: void mgt(); };
template<> class T<'@'> { public: void mat(); };
class After {};
template<char C> class Box {};
class Wrap : public Box<')'> {};
class AfterWrap {};
typedef Box<'<'> LessBox;
class AfterTypedef {};
template<const char *S> struct Str {};
struct Quoted : Str<"(\"<"> {};
struct Raw : Str<R"x(a)">)x"> {};
void takes(Box<'>'> b, const char *s = "(<\"'", char c = ')');
class Last {};
H
# a member of a specialisation defined out of line
cat > src/lits.cpp <<'C'
#include "lits.h"
void T<'>'>::mgt() {}
C
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
compounds() { grep -ho '<compoundname>[^<]*' out/xml/class*.xml out/xml/struct*.xml | sed 's/<compoundname>//' | LC_ALL=C sort | tr '\n' ' '; }
expect_eq "classes" \
  "After AfterTypedef AfterWrap Box Last Quoted Raw Str T T&lt;&apos;&gt;&apos;&gt; T&lt;&apos;&lt;&apos;&gt; T&lt;&apos;@&apos;&gt; Wrap " \
  "$(compounds)"
expect_eq "member of a specialisation" "1" "$(grep -c '<definition>void T&lt;&apos;&lt;&apos;&gt;::mlt</definition>' out/xml/*.xml | awk -F: '{s+=$2} END {print s}')"
# "@" in a literal is no anonymous scope, and a ">" in one closes no list
members() { sed -s -n "/<compoundname>$1</,\$p" out/xml/class*.xml | grep -o '<definition>[^<]*' | sed 's/<definition>//' | tr '\n' ' '; }
expect_eq "members of T<'@'>" "void T&lt;&apos;@&apos;&gt;::mat " "$(members 'T&lt;&apos;@&apos;&gt;')"
expect_eq "members of T<'>'>" "void T&lt;&apos;&gt;&apos;&gt;::mgt " "$(members 'T&lt;&apos;&gt;&apos;&gt;')"
expect_eq "body of mgt" "1" "$(grep -c 'bodyfile="[^"]*/src/lits.cpp" bodystart="2"' out/xml/classT_3_0E_4_0E_4.xml)"
expect_eq "no lost members" "" "$(grep 'not declared or defined' err.txt)"
expect_eq "typedef" "typedef Box&lt;&apos;&lt;&apos;&gt; LessBox" \
  "$(grep -ho '<definition>typedef [^<]*' out/xml/lits_8h.xml | sed 's/<definition>//')"
expect_eq "base of Wrap" "Box&lt;&apos;)&apos;&gt;" "$(grep -o '<basecompoundref[^>]*>[^<]*' out/xml/classWrap.xml | sed 's/.*>//')"
params() { sed -n '/<name>takes<\/name>/,/<\/memberdef>/p' out/xml/lits_8h.xml | grep -o '<declname>[^<]*\|<defval>[^<]*' | sed 's/<[a-z]*>//' | tr '\n' ' '; }
expect_eq "parameters" "b s &quot;(&lt;\\&quot;&apos;&quot; c &apos;)&apos; " "$(params)"
