# The links of the graphs' image maps land on written anchors, and a page's
# maps keep their names and area ids apart:
# - a call graph draws a member that no page documents (a Python method
#   private by its name, EXTRACT_PRIVATE off) without a link, and links it
#   once the option writes its block; the C++ private member beside it is
#   the same case through the C++ highlighter. The calls in the private
#   method's body are its own: with the option off they are no one's, and
#   never an edge from the method above it;
# - the graphical class hierarchy gives each picture a map name of its own
#   when two groups carry one label: two VHDL entities of one name in two
#   files, two Java classes of one name in two packages shown without their
#   scopes, and a class whose escaped name is the area id of another's map.
skip() { echo "SKIP: $*"; exit 77; }
command -v dot >/dev/null 2>&1 || skip "graphviz (dot) is not installed"

# project NAME OPTIONS...: a Vezuzida in NAME over NAME/src.
project() {
  local name=$1; shift
  printf 'INPUT = src\nRECURSIVE = YES\nEXTRACT_ALL = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nHAVE_DOT = YES\nHTML_TIMESTAMP = NO\nDOT_CLEANUP = NO\n%s\n' \
    "$(printf '%s\n' "$@")" > "$name/Vezuzida"
}
# document NAME: runs it, fails on a dead link or on an id written twice.
document() {
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
  python3 "$FIXTURES/check_site.py" "$1/out/html" > "$1/faults.txt" || fail "$1 pages: $(head -5 "$1/faults.txt")"
  python3 "$FIXTURES/check_targets.py" "$1/out" > "$1/targets.txt" || fail "$1 targets: $(head -5 "$1/targets.txt")"
}

mkdir -p calls/src
cat > calls/src/m.py <<'SRC'
## @package m
#  The module.

class A:
    """Doc."""
    def run(self):
        """Runs."""
        return self._helper()

    def _helper(self):
        """Helps."""
        return self.done()

    def done(self):
        """Done."""
        return 1
SRC
cat > calls/src/c.cpp <<'SRC'
/** Doc. */
class B {
public:
    /** Runs. */
    int run() { return helper(); }
private:
    /** Helps. */
    int helper() { return 1; }
};
SRC
# edges DOT: the edges of a graph file as "from -> to" by the nodes' labels.
edges() {
  sed -n 's/^ *\(Node[0-9]*\) \[label="\([^"]*\)".*/\1 \2/p' "$1" > labels.txt
  sed -n 's/^ *\(Node[0-9]*\) -> \(Node[0-9]*\) .*/\1 \2/p' "$1" | while read -r from to; do
    echo "$(awk -v n="$from" '$1 == n { print $2 }' labels.txt) -> $(awk -v n="$to" '$1 == n { print $2 }' labels.txt)"
  done
}
# EXTRACT_PRIVATE | the URL the _helper node carries (empty: none) | the
# call graph of run, its edges in file order
for row in "NO||m.A.run -> m.A._helper" "YES|classm_1_1A.html#a|m.A.run -> m.A._helper,m.A._helper -> m.A.done"; do
  IFS='|' read -r private url runEdges <<< "$row"
  rm -rf calls/out
  project calls "CALL_GRAPH = YES" "CALLER_GRAPH = YES" "EXTRACT_PRIVATE = $private"
  document calls
  cg=$(grep -l 'label="m.A.run"' calls/out/html/classm_1_1A_*_cgraph.dot) || fail "no call graph of run ($private)"
  node=$(grep 'label="m.A._helper"' "$cg") || fail "_helper is not drawn ($private): $(cat "$cg")"
  got=$(sed -n 's/.*URL="\$\([^"]*\)".*/\1/p' <<< "$node")
  case "$got" in "$url"*) ;; *) fail "the _helper node links [$got] with EXTRACT_PRIVATE = $private" ;; esac
  [ -n "$url" ] || [ -z "$got" ] || fail "a hidden member is linked: $node"
  expect_eq "edges of the call graph of run ($private)" "$runEdges" "$(edges "$cg" | paste -sd, -)"
  for icg in calls/out/html/classm_1_1A_*_icgraph.dot; do
    [ -e "$icg" ] || continue
    edges "$icg" | grep_q -x 'm.A.done -> m.A.run' && fail "run is a caller of done ($private): $(edges "$icg")"
  done
  if [ "$private" = NO ]; then
    ls calls/out/html/classB_*_cgraph.dot > /dev/null 2>&1 && fail "the C++ call graph draws the hidden helper"
  else
    grep -l 'label="B::helper"' calls/out/html/classB_*_cgraph.dot > /dev/null || fail "no C++ call graph with the helper"
  fi
done

mkdir -p vhdl/src/a vhdl/src/b java/src/p java/src/q camel/src
for dir in a b; do
  printf -- '-- doc\nentity foo is\nend entity;\narchitecture rtl of foo is\nbegin\nend architecture;\n' > vhdl/src/$dir/foo.vhd
done
printf -- '-- top\nentity top is\nend entity;\narchitecture rtl of top is\nbegin\n  u1: entity work.foo;\nend architecture;\n' > vhdl/src/a/top.vhd
for pkg in p q; do printf 'package %s;\n/** One. */\npublic class Same {}\n' $pkg > java/src/$pkg/Same.java; done
printf 'package p;\n/** Base. */\npublic class Base {}\n' > java/src/p/Base.java
printf 'package p;\n/** Sub. */\npublic class Sub extends Base {}\n' > java/src/p/Sub.java
# "FooNode1" escapes to "_foo_node1", the id of the first area of the map of "Foo".
for cls in Foo FooNode1 Base; do printf '/** A class. */\npublic class %s {}\n' $cls > camel/src/$cls.java; done
printf '/** Sub. */\npublic class Sub extends Base {}\n' > camel/src/Sub.java
project vhdl "OPTIMIZE_OUTPUT_VHDL = YES"
project java "HIDE_SCOPE_NAMES = YES"
project camel "CASE_SENSE_NAMES = NO"
# project | a map name on inherits.html that stays | the one the repeat gets
for row in "vhdl|foo|foo_1" "java|Same|Same_1" "camel|_foo|_foo_node1_1"; do
  IFS='|' read -r name first second <<< "$row"
  document "$name"
  page="$name/out/html/inherits.html"
  for map in "$first" "$second"; do
    grep -A1 "usemap=\"#$map\"" "$page" | grep_q -F "<map name=\"$map\" id=\"$map\">" \
      || fail "$name: no map $map after its image: $(grep -n 'usemap\|<map' "$page")"
  done
  expect_eq "$name: images with a map of their own" "$(grep -c 'usemap=' "$page")" \
    "$(grep -o 'usemap="[^"]*"' "$page" | sort -u | wc -l)"
done
# Two \dot figures of one page keep their area ids apart, and a linked node
# without a brief shows its name as a tooltip, not dot's folded label.
mkdir -p figs/src
cat > figs/src/f.h <<'SRC'
namespace a_rather_long_namespace_name { namespace and_another_one {
class Holder {
public:
    void helper();
};
} }
/** Two figures.
 *  \dot
 *  digraph A { x [URL="\ref Two"]; x -> y; }
 *  \enddot
 *  \dot
 *  digraph B { z [URL="\ref Two"]; z -> w; }
 *  \enddot
 */
class Two : public a_rather_long_namespace_name::and_another_one::Holder {};
SRC
project figs "CLASS_GRAPH = YES"
document figs
page=figs/out/html/classTwo.html
ids=$(grep -o '<area [^>]*id="[^"]*"' "$page" | sed 's/.*id="\([^"]*\)"/\1/')
[ "$(echo "$ids" | grep -c .)" -ge 2 ] || fail "figures without areas: $(grep -n '<area' "$page")"
expect_eq "area ids written twice" "" "$(echo "$ids" | sort | uniq -d)"
grep -o 'title="[^"]*"' figs/out/html/*.html figs/out/html/*.map 2>/dev/null | grep -F '\l' &&
  fail "a tooltip shows dot's line breaks"
grep -q 'title="a_rather_long_namespace_name::and_another_one::Holder"' "$page" ||
  fail "the base's tooltip is not its name: $(grep -o 'title="[^"]*"' "$page")"
true
