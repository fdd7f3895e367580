# Comment text as users write it: every message names the line its text
# stands on (in each block of a text joined from a declaration's and a
# definition's comments in two files, the second brief leading the
# details; after a brief paragraph, in a page with a brief, after an
# indented code block, a ruler, a quote, an HTML comment, in a page
# without a title; a group left open is named where it was opened), a
# Markdown code span is literal (a group marker in it opens no group), the
# automatic brief ends at a period before a blank or a line end only, an
# unknown command is named as written, a badge (an image in a link) is an
# image, and a quote inside a nested list item is a quote (after an empty
# line too).

mkdir src
cat > src/a.h <<'EOF'
/** @file */
/** @defgroup g The group
 *  @{
 */
/** First. */
int first;
/** Second; spelled `HEAD@{1}` in code. */
int second;
/** An enum. */
enum E { E1, E2 };
/** A struct. */
struct S { int m; /**< member */ };
/** @} */

/** Uses 'x.' here. More text. */
void quoted(void);

/*!
 * @brief A brief
 * paragraph.
 *
 * Details here.
 * See @ref nosuch1 here.
 */
void f(void);
/**
 * Another.
 *
 * Some text:
 *
 *     an indented block
 *     of two lines
 *
 * See @ref nosuch2 here.
 */
void g(void);
/**
 * Third, its details a code block.
 *
 *     code first
 *
 * See @ref nosuch7 here.
 */
void h(void);
/*! \rst
    Some text.
\endrst */
struct handle { int fd; };
/**
 * Options:
 *
 *   * opts(A):
 *
 *       > Get the size
 *       > of the window
 */
void opts(void);
EOF
cat > src/b.h <<'EOF'
/** @file */
/** @defgroup h Other
 *  @{
 */
/** An x. */
int x;
EOF
cat > src/README.md <<'EOF'
# Project

[![ci](https://example.com/c.svg)](https://example.com/ci)

@brief The project in short.

Intro @ref nosuch3 text.

<!-- a comment over
     three lines -->

---

Middle @ref nosuch4 text, with @options as written.

- Item one
  - Sub item
    > quoted in sub
    > over two lines

Last @ref nosuch5 line.
EOF
printf 'Notes without a title.\n\nSee @ref nosuch6 here.\n' > src/notes.md
# A declaration's and a definition's texts, joined from two files (one
# after a to-do item whose lines the text counts without holding them),
# and two blocks before one declaration; a style or <pre> one block leaves
# open ends with that block (also one of a Fortran argument's text, whose
# messages name their own lines), and a command at its end waiting for a
# name takes none of the next block.
cat > src/join.h <<'EOF'
/** @file */
/**
 * Declared here.
 *
 * Uses @ref nosuch8 and @unknownA.
 */
void joined(void);
/** Header brief. Header details, @ref nosuch10. */
void topped(void);
/** Marked here.
 *
 *  Its details.
 *  @todo finish it,
 *  over lines
 *  and lines.
 */
void marked(void);
/** Two blocks, the first
 *  with @ref nosuch14 */
/** and the second with @ref nosuch15. */
void twice(void);
/** Bold <b>left open */
void bolded(void);
/// Pre <pre>left open

/** after the pre */
void pred(void);
/** Bold twice. Across <b>blocks */
/** not bold either, @ref nosuch16. */
void boldTwice(void);
/** Named twice. Text @param */
/** Second block text. */
void named(int a);
EOF
cat > src/args.f90 <<'EOF'
!> A module.
module m
contains
!> A routine.
subroutine s(a, b)
   !> first <b>argument
   integer, intent(in) :: a

   !> second argument, @ref nosuch17
   integer, intent(in) :: b
end subroutine s
end module m
EOF
cat > src/join.c <<'EOF'
/** @file */
#include "join.h"

/**
 * Defined here,
 * over lines.
 *
 * And @ref nosuch9.
 */
void joined(void) {}

/**
 * Source brief.
 *
 * Source details @ref nosuch12.
 */
void topped(void) {}
/** Marked there.
 *  And @ref nosuch13.
 */
void marked(void) {}
/** not bold */
void bolded(void) {}
EOF
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\nQUIET = YES\n' > Vezuzida
printf 'JAVADOC_AUTOBRIEF = YES\nUSE_MDFILE_AS_MAINPAGE = README.md\nWARN_IF_UNDOCUMENTED = NO\n' >> Vezuzida

run Vezuzida
expect_eq "status" 0 "$rc"
expect_eq "messages" "$PWD/src/README.md:14: Warning: Found unknown command \`@options'
$PWD/src/README.md:14: Warning: unable to resolve reference to \`nosuch4' for \\ref command
$PWD/src/README.md:21: Warning: unable to resolve reference to \`nosuch5' for \\ref command
$PWD/src/README.md:7: Warning: unable to resolve reference to \`nosuch3' for \\ref command
$PWD/src/a.h:23: Warning: unable to resolve reference to \`nosuch1' for \\ref command
$PWD/src/a.h:34: Warning: unable to resolve reference to \`nosuch2' for \\ref command
$PWD/src/a.h:42: Warning: unable to resolve reference to \`nosuch7' for \\ref command
$PWD/src/a.h:47: Warning: Found unknown command \`\\endrst'
$PWD/src/args.f90:6: Warning: end of comment block while expecting command </b>
$PWD/src/args.f90:9: Warning: unable to resolve reference to \`nosuch17' for \\ref command
$PWD/src/b.h:3: Warning: end of file while inside a group
$PWD/src/join.c:15: Warning: unable to resolve reference to \`nosuch12' for \\ref command
$PWD/src/join.c:19: Warning: unable to resolve reference to \`nosuch13' for \\ref command
$PWD/src/join.c:8: Warning: unable to resolve reference to \`nosuch9' for \\ref command
$PWD/src/join.h:19: Warning: unable to resolve reference to \`nosuch14' for \\ref command
$PWD/src/join.h:20: Warning: unable to resolve reference to \`nosuch15' for \\ref command
$PWD/src/join.h:22: Warning: end of comment block while expecting command </b>
$PWD/src/join.h:24: Warning: end of comment block while expecting command </pre>
$PWD/src/join.h:28: Warning: end of comment block while expecting command </b>
$PWD/src/join.h:29: Warning: unable to resolve reference to \`nosuch16' for \\ref command
$PWD/src/join.h:31: Warning: expected whitespace after param command
$PWD/src/join.h:5: Warning: Found unknown command \`@unknownA'
$PWD/src/join.h:5: Warning: unable to resolve reference to \`nosuch8' for \\ref command
$PWD/src/join.h:8: Warning: unable to resolve reference to \`nosuch10' for \\ref command
$PWD/src/notes.md:3: Warning: unable to resolve reference to \`nosuch6' for \\ref command" "$(grep Warning err.txt | sort)"

text=$(tr '\n' ' ' < out/html/join_8h.html)
grep -q '<b>not bold' <<< "$text" && fail "the definition's text is bold: $(grep -o '.\{0,40\}not bold' out/html/join_8h.html)"
grep_q 'left open *</pre>' <<< "$text" || fail "the <pre> does not end with its block: $(grep -o '.\{0,60\}after the pre' out/html/join_8h.html)"
grep_q 'Across <b>blocks</b> not bold either' <<< "$text" || fail "the second block is bold: $(grep -o '.\{0,40\}not bold either' out/html/join_8h.html)"
grep_q '<p>Second block text' <<< "$text" || fail "the second block lost its first word: $(grep -o '.\{0,60\}block text' out/html/join_8h.html)"
grep_q '<td>second argument' out/html/modulem.html || fail "the second argument is bold: $(grep -o '.\{0,40\}second argument' out/html/modulem.html)"

# The code span is text, so the group holds its enum and struct where they
# belong and the group closes where the user closed it.
grp=out/html/group__g.html
grep -q 'name="enum-members"' $grp || fail "the enum is not filed as an enumeration"
grep -q 'name="nested-classes"' $grp || fail "the struct is not filed as a class"
grep -qF 'HEAD@{1}' $grp || fail "the code span lost its text: $(grep -o 'HEAD[^<]*' $grp)"

text=$(tr '\n' ' ' < out/html/a_8h.html)
grep -qF "Uses 'x.' here. " <<< "$text" || fail "the brief ends inside the quotation: $(grep -o 'Uses[^<]*' out/html/a_8h.html | head -2)"

page=out/html/index.html
tr '\n' ' ' < $page | grep_q '<a href="https://example.com/ci"><img src="https://example.com/c.svg" *alt="ci"/> *</a>' ||
  fail "the badge: $(grep -o '.\{0,40\}example.com/ci.\{0,60\}' $page)"
grep -q '&gt; quoted' $page && fail "the quote in the item is literal"
grep -q '<blockquote' $page || fail "no quote"
# a quote after an empty line inside an item stays in the item
tr -d '\n' < out/html/a_8h.html | grep_q '<li><p[^>]*>opts(A):</p><blockquote[^>]*><p>Get the size of the window</p></blockquote></li>' ||
  fail "the quote left its item: $(tr -d '\n' < out/html/a_8h.html | grep -o 'opts(A):.\{0,120\}')"
true
