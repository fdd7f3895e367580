# A linear class hierarchy deeper than any fixed relation limit: a virtual
# function of the root overridden 300 levels down is related both ways, the
# leaf lists the root's members, and no recursion is reported for a
# hierarchy without a cycle. (Deeper chains are covered by the unit tests;
# writing every level's inherited sections here is quadratic.)

mkdir -p src
{
  echo '/** Root. */ class C0 { public: /** The base f. */ virtual void f(); /** The base g. */ void g(); };'
  for ((i = 1; i < 300; i++)); do echo "/** C$i */ class C$i : public C$((i - 1)) {};"; done
  echo '/** Top, which calls g(). */ class Top : public C299 { public: /** Top'"'"'s f. */ void f(); };'
} > src/chain.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\nGENERATE_LATEX = NO\nCLASS_DIAGRAMS = NO\nSEARCHENGINE = NO\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
expect_eq "messages" "" "$(cat err.txt)"
html=out/html
for c in C0 C150 C299 Top; do [ -f $html/class$c.html ] || fail "page of $c"; done
grep -q 'Reimplemented from <a class="el" href="classC0.html#[0-9a-f]*">C0</a>' $html/classTop.html \
  || fail "Top's f does not reimplement C0's"
grep -q 'Reimplemented in <a class="el" href="classTop.html#[0-9a-f]*">Top</a>' $html/classC0.html \
  || fail "C0's f is not reimplemented in Top"
grep -q 'href="classC0.html#[0-9a-f]*">g</a>()</td><td class="entry"><a class="el" href="classC0.html">C0</a>' \
  $html/classTop-members.html || fail "Top's member list lacks C0's g"
grep -q 'which calls <a class="el" href="classC0.html#[0-9a-f]*">g()</a>' $html/classTop.html || fail "link to g"

# Java generic classes used with other arguments are the classes
# themselves: the hierarchy, the search and the references name each once,
# with its own parameters ("OrderedIterator< E >", never "... >< K >").
mkdir -p java/src/p
printf 'package p;\n/** Ordered. */\npublic interface OrderedIterator<E> {\n    /** Prev. */\n    E previous();\n}\n' > java/src/p/OrderedIterator.java
printf 'package p;\n/** A list. */\npublic class TreeList<E> {\n    /** Gets. */\n    public E get(int i) { return null; }\n}\n' > java/src/p/TreeList.java
cat > java/src/p/MapIt.java <<'SRC'
package p;
/** Map iterator. */
public class MapIt<K, V> implements OrderedIterator<K> {
    /** Prev. */
    public K previous() { TreeList<K> t = new TreeList<K>(); return t.get(0); }
}
SRC
printf 'INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nQUIET = YES\nGENERATE_LATEX = NO\nOPTIMIZE_OUTPUT_JAVA = YES\nSOURCE_BROWSER = YES\nREFERENCED_BY_RELATION = YES\nREFERENCES_RELATION = YES\n' > java/Vezuzida
(cd java && run && echo "$rc" > rc.txt)
expect_eq "Java status" 0 "$(cat java/rc.txt)"
doubled=$(grep -rl '&gt;&lt;\|&gt;\\&lt;' java/out/html || true)
[ -z "$doubled" ] || fail "a generic name repeats its parameters in: $doubled"
grep -q 'OrderedIterator&lt; E &gt;' java/out/html/hierarchy.html || fail "the interface is not in the hierarchy"
expect_eq "OrderedIterator entries in the search" 1 \
  "$(cat java/out/html/search/*.js | grep -o "\['orderediterator[^']*'" | sort -u | wc -l)"
