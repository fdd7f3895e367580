# C-family sources through the whole parse phase: documented headers and
# sources are preprocessed and parsed, their comment blocks are scanned, and
# a generated file holding one very long token does not stop the run.

mkdir -p src
cat > src/shape.h <<'H'
/** \file shape.h
 *  Shapes.
 */
namespace geo {
/** A shape. \todo measure it */
class Shape
{
  public:
    /** The area. \param scale a factor */
    virtual double area(double scale) const = 0;
    int id; //!< its number
};
}
H
cat > src/shape.cpp <<'C'
#include "shape.h"
/** \mainpage Geometry
 *  The library.
 */
int counter = 0; ///< counts shapes
C
# One line of about 1 MB inside a namespace, as generated tables are.
{
  printf 'namespace tables {\nstatic const int big[] = {'
  head -c 1048576 /dev/zero | tr '\0' '1'
  printf '};\n}\n/** After the table. */\nint after;\n'
} > src/table.c
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n' > Vezuzida

run
expect_eq "status" 0 "$rc"
for f in shape.h shape.cpp table.c; do
  expect_eq "$f steps" "Preprocessing $PWD/src/$f...
Parsing file $PWD/src/$f..." "$(grep -F "$PWD/src/$f..." out.txt)"
done
grep -qxF 'finished...' out.txt || fail "run did not finish: $(tail -n 3 out.txt)"
expect_eq "stores left" "" "$(ls out | grep '\.tmp$' || true)"
[ -s err.txt ] && fail "unexpected messages: $(head -n 5 err.txt)"

# The comment-block scanner reports each block it reads.
run -d commentscan
expect_eq "status with commentscan" 0 "$rc"
grep -q "^CommentScanner: $PWD/src/shape.h:[0-9]*$" out.txt || fail "no comment-scan trace"
grep -q '^input=\[' out.txt || fail "no input trace"
true
