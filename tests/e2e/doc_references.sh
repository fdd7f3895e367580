# References written in documentation, as a user writes them:
# - a reference at the end of a brief links, although the brief gets a full
#   stop added, in every comment form;
# - a reference inside a cross-reference item (\deprecated, \todo, \bug,
#   \test, \xrefitem) links on the list page as on the entity's page, and a
#   fault in it is named at the entity's file and line;
# - a fault in a text that is parsed for several places is reported once;
# - a one-letter target (\ref, \anchor) reads as any other, followed by
#   more text or not;
# - a group name of \ingroup that names no group (or one of another case)
#   is reported at its line;
# - a word links to what it names from the scope of its text, and a
#   lower-case word only in a see block, however often it was met before.

mkdir src
# case: the comment that documents fN; each refers to targetN
cases=(
  '/// A: see @ref target1'
  '/// @brief B: see @ref target2'
  '/** @brief C: see \ref target3 */'
  $'/// D: the brief goes on\n/// to a second line, see @ref target4'
  '/// E: see @ref target5 for more'
  '/// F: see @ref target6.'
  '/// G: see @ref target7()'
  '/// H: see @ref target8().'
  $'/** I: a brief.\n *\n * Details: see \\ref target9 */'
  $'/** J: a brief.\n *\n * Details: see \\ref target10. */'
)
{
  printf '/** \\file */\n'
  for ((i = 1; i <= ${#cases[@]}; i++)); do
    printf '/** The target %d. */\nvoid target%d();\n' "$i" "$i"
  done
  for ((i = 1; i <= ${#cases[@]}; i++)); do
    printf '%s\nvoid f%d();\n' "${cases[$((i - 1))]}" "$i"
  done
} > src/refs.h

# items of every list kind, in a class of a namespace: the references are
# resolved from the class's scope; one of them names nothing
cat > src/lists.h <<'EOF'
/** \file */
/** A namespace. */
namespace ns {
/** The target. */
void target();
/** A class.
 *
 * @deprecated use @ref target instead,
 *   not @ref missing.
 */
class C {
public:
  /** A member.
   * @todo see @ref target
   * @bug see @ref target
   * @test see @ref target
   * @xrefitem notes "Note" "Notes" see @ref target
   */
  void m();
};
/** A brief shown on several pages, with a \ref nowhere in it. */
void shown();
/** A class listed with its brief. */
class Listed {};
}
/** Shown in a group.
 * @ingroup grp
 * @brief With a \ref nowhere2 in it. */
void grouped();
/** @defgroup grp The group */
EOF
cat > src/short.h <<'EOF'
/** @file short.h */
/// See @ref B for more.
class A1 {};
/** See @ref B, then more. */
class A2 {};
/// See @ref B
class A3 {};
/// \anchor y. Anchored.
class A4 {};
/** B class. */
class B { public: /** f */ void f(); };
EOF
cat > src/groups.h <<'EOF'
/** @file groups.h */
/** @defgroup net Networking */
/** In net.
 * @ingroup Net
 */
void innet();
/** Nowhere. @ingroup nogroup */
void nowhere3();
EOF
# the same words in texts of two namespaces, in plain text and in see blocks
{
printf '/** \\file */\n'
for ns in one two; do
  cat <<EOF
/** The $ns namespace. */
namespace $ns {
/** The $ns item. */
class Item {};
/** Runs $ns. */
void run();
/** Uses Item; call run first.
 * \\sa run, Item
 */
class User {};
/** Takes an Item. */
void take();
}
EOF
done
} > src/scopes.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n' > Vezuzida

run
expect_eq "status" 0 "$rc"
html=out/html

for ((i = 1; i <= ${#cases[@]}; i++)); do
  grep -q "unable to resolve reference to \`target$i" err.txt &&
    fail "case $i (${cases[$((i - 1))]}) warns: $(grep "target$i" err.txt)"
  grep -q "<a class=\"el\" href=\"refs_8h.html#[0-9a-f]*\">target$i\(()\)\?</a>" "$html/refs_8h.html" ||
    fail "case $i (${cases[$((i - 1))]}) does not link"
done
# the full stop stays in the text, after the link
grep -q '>target1</a>\.' "$html/refs_8h.html" || fail "the brief's full stop is lost"
grep -q '>target6</a>\.' "$html/refs_8h.html" || fail "the written full stop is lost"

for list in deprecated todo bug test notes; do
  page="$html/$list.html"
  [ -f "$page" ] || fail "no $list list page: $(ls "$html")"
  grep -q '<a class="el" href="namespacens.html#[0-9a-f]*">target</a>' "$page" ||
    fail "the $list list does not link the reference: $(grep -o '<dd>.*</dd>' "$page")"
done
# the fault is named once, at the place it was written, for the class page
# and the list page alike
expect_eq "the unresolved reference" \
  "$PWD/src/lists.h:9: Warning: unable to resolve reference to \`missing' for \\ref command" \
  "$(grep 'missing' err.txt)"
grep -q -e '^deprecated:' -e '^todo:' -e '\[generated\]' err.txt && fail "a message names a list page: $(cat err.txt)"

# a brief shown on the namespace page, the file page and in the member's
# own documentation is faulty once
for name in nowhere nowhere2; do
  expect_eq "messages about $name" 1 "$(grep -c "reference to \`$name'" err.txt)"
done
grep_q -e 'short\.h' err.txt && fail "one-letter arguments warn: $(grep 'short\.h' err.txt)"
expect_eq "links to a one-letter class" 3 "$(grep -c '<a class="el" href="classB.html">B</a>' "$html/short_8h.html")"

# a group name that names no group is named, with its line
expect_eq "unknown groups" "$PWD/src/groups.h:4: Warning: \\ingroup names the group \`Net', which does not exist (group names are case-sensitive: did you mean \`net'?); the command is ignored
$PWD/src/groups.h:7: Warning: \\ingroup names the group \`nogroup', which does not exist; the command is ignored" \
  "$(grep 'ingroup' err.txt)"

# each namespace's words link to its own entities, a lower-case one only in
# the see block
for ns in one two; do
  page="$html/class${ns}_1_1User.html"
  expect_eq "links to the $ns item from its user" 2 \
    "$(grep -o "<a class=\"el\" href=\"class${ns}_1_1Item.html\">Item</a>" "$page" | wc -l)"
  expect_eq "links to run from the $ns user" 1 \
    "$(grep -o "<a class=\"el\" href=\"namespace${ns}.html#[0-9a-f]*\">run</a>" "$page" | wc -l)"
  grep_q 'call run first' "$page" || fail "the plain word run links in $ns: $(grep -o 'call.*first' "$page")"
  grep_q "href=\"class${ns}_1_1Item.html\">Item</a>" "$html/namespace$ns.html" ||
    fail "the brief of ${ns}::take does not link its item"
done

# no message is printed twice
dups=$(sort err.txt | uniq -d)
[ -z "$dups" ] || fail "messages printed more than once: $dups"
true
