# Members listed on several pages with a tag file: each page written in a
# worker logs the member's tag element and search words, and only the first
# page in page order keeps them. One process and four give the same tag
# file, search index and site, and each member is in the tag file once per
# kind of page that lists it.
mkdir -p src
cat > src/shapes.h <<'SRC'
/** \file
 *  Shapes and their colours.
 */

/** Palette things. */
namespace paint {
/** Colours a shape can take. */
enum Colour {
  Red,   /**< warm */
  Green, /**< calm */
  Blue   /**< cold */
};
/** Mixes two colours. */
Colour mix(Colour a, Colour b);
}

/** The root of every shape; its page comes after those of the shapes. */
class Zshape {
public:
  /** Kinds of outline. */
  enum Outline { Solid, /**< drawn */ Dashed /**< broken */ };
  /** The area. */
  virtual double area() const;
  /** How many shapes exist. */
  static int count;
};
SRC
# the shapes list Zshape's members as inherited ones, on pages that the
# workers share out
for n in A B C D E F G H; do
  printf '/** Shape %s. */\nclass Shape%s : public Zshape {\npublic:\n  /** Its size. */\n  int size%s() const;\n};\n' \
    "$n" "$n" "$n" >> src/shapes.h
done
cat > Vezuzida <<'CFG'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
HTML_TIMESTAMP = NO
SEARCHENGINE = YES
SERVER_BASED_SEARCH = YES
GENERATE_TAGFILE = out/shapes.tag
CFG
for jobs in 1 4; do
  rm -rf out
  LUMENTA_JOBS=$jobs run Vezuzida
  expect_eq "status with $jobs" 0 "$rc"
  mv out "out-$jobs"; mv out.txt "progress-$jobs.txt"; mv err.txt "err-$jobs.txt"
done
diff -r out-1 out-4 > diff.txt || fail "one process and four differ: $(head -n 20 diff.txt)"
# (each process counts its own lookup cache)
diff <(grep -v "^lookup cache used" progress-1.txt) <(grep -v "^lookup cache used" progress-4.txt) > diff.txt || fail "the progress differs: $(head -n 20 diff.txt)"
diff err-1.txt err-4.txt > diff.txt || fail "the messages differ: $(head -n 20 diff.txt)"
[ -s out-4/html/search/search.idx ] || fail "no search index"
tag=out-4/shapes.tag
for name in area count Outline Solid; do
  expect_eq "class-page elements of $name" 1 "$(sed -n '/<compound kind="class">/,/<\/compound>/p' "$tag" | grep -c "<name>$name</name>")"
done
# the enumeration of the namespace, on the file's page and the namespace's
for kind in file namespace; do
  expect_eq "Blue on the $kind page" 1 "$(sed -n "/<compound kind=\"$kind\">/,/<\/compound>/p" "$tag" | grep -c '<name>Blue</name>')"
done
# the inherited members go with their own class, though the shapes' pages
# that list them come first
expect_eq "first class compound" "ShapeA" "$(grep -A1 '<compound kind="class">' "$tag" | sed -n 's/.*<name>\(.*\)<\/name>.*/\1/p' | head -n 1)"
sed -n '/<name>Zshape<\/name>/,/<\/compound>/p' "$tag" | grep_q "<name>area</name>" || fail "area is not with Zshape"
