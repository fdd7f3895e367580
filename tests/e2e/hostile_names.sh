# Names that break file names, links, RTF fields and dot values: files
# whose names hold a double quote, a single quote and "#" and include each
# other, a class named with quote characters, a brief full of quotes and
# backslashes as a tooltip, and a VHDL extended identifier. They run through
# HTML, RTF and dot: status 0, no message, every local link of the site
# names a written file, one merged refman.rtf, and every graph drawn.
skip() { echo "SKIP: $*"; exit 77; }
command -v dot >/dev/null 2>&1 || skip "graphviz (dot) is not installed"

# A double quote closes an include name whichever delimiter opened it, so
# the files with one include the others and are shown in their
# included-by graphs; a function of such a file is in a call graph.
mkdir src
header() { printf '/** \\file\n * Header %s.\n */\n%s\n/** Function %s. */\nvoid func%s();\n' "$2" "$3" "$2" "$2" > "src/$1"; }
header 'a#b.h' 1 "#include <a'b.h>"
header "a'b.h" 2 '#include "a#b.h"'
header 'a"b.h' 3 $'#include "a#b.h"\n#include "a\'b.h"'
header 'dq"uote.h' 4 $'#include "a\'b.h"\n/** \\brief A "quoted" helper \\\\ with a backslash at the end \\\\ */\ninline void helper() {}'
cat > src/calls.c <<'SRC'
/** \file */
/** Calls the helper. */
void caller(void) { helper(); }
SRC
cat > src/t.h <<'SRC'
/** \file */
/** The primary template. */
template<char C> class T {};
/** \brief The quote: a "specialisation" \ of T. */
template<> class T<'"'> : public T<'x'> {};
/** Uses the quote. */
class User : public T<'"'> {};
SRC
cat > src/ent.vhd <<'SRC'
--! @file
--! An entity with an extended identifier.
entity \a#b\ is
end entity;
SRC

cat > Vezuzida <<'CFG'
INPUT = src
FILE_PATTERNS = *.h *.c *.vhd
OUTPUT_DIRECTORY = out
EXTRACT_ALL = YES
GENERATE_LATEX = NO
GENERATE_RTF = YES
HAVE_DOT = YES
CALL_GRAPH = YES
CALLER_GRAPH = YES
SOURCE_BROWSER = YES
CFG
run
expect_eq "status" 0 "$rc"
[ ! -s err.txt ] || fail "messages: $(head -5 err.txt)"

# Every page of a file with such a name, and no link that names a file
# which was not written.
for f in a_0Db_8h a_0Fb_8h a_0Eb_8h dq_0Duote_8h classT_3_0E_0D_0E_4 class_0Ca_0Fb_0C; do
  [ -s "out/html/$f.html" ] || fail "no page $f.html: $(ls out/html)"
done
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# The graphs were drawn: every include graph has its image and map.
for f in a_0Db_8h a_0Fb_8h a_0Eb_8h dq_0Duote_8h; do
  [ -s "out/html/${f}__incl.png" ] || fail "no include graph for $f"
done
for f in a_0Fb_8h a_0Eb_8h; do
  [ -s "out/html/${f}__dep__incl.png" ] || fail "no included-by graph for $f"
  grep -qF 'href="dq_0Duote_8h.html"' "out/html/$f.html" || fail "the graph of $f links no dq\"uote.h"
done
ls out/html/calls_8c*_cgraph.png > /dev/null 2>&1 || fail "no call graph"
# A brief with quotes and backslashes is the tooltip as it was written.
grep -qF 'title="A &quot;quoted&quot; helper \ with a backslash at the end \.' out/html/calls_8c*_cgraph.map ||
  fail "the tooltip was changed: $(grep -h title= out/html/calls_8c*_cgraph.map)"

# One merged document, which unrtf reads through; no chapter is left over
# (a directory's page is no chapter of the manual in any project).
(cd out/rtf && ls *.rtf | grep -v '^dir_') > rtf.txt
expect_eq "rtf files" "refman.rtf" "$(cat rtf.txt)"
if command -v unrtf >/dev/null 2>&1; then
  unrtf --text out/rtf/refman.rtf > manual.txt 2>unrtf.txt || fail "unrtf: $(cat unrtf.txt)"
  grep -q 'Header 4\.' manual.txt || fail "a chapter is missing from the manual"
else
  echo "unrtf is not installed: the merged manual is not read back"
fi
