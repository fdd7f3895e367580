# The HTML Help keyword index and contents: every anchor they name is on
# the page they name, also for namespace members that their file lists (of
# a namespace with a page of its own or without), and a title with
# characters the code page lacks is written as character references.

mkdir src
cat > src/shapes.h <<'D'
/** \file
 *  Shapes.
 */
/** The geometry. */
namespace geo {
/** Makes a shape. */
int makeShape(int sides);
/** The area. */
double area(int shape);
}
/** A free function. */
void draw();
namespace shade {
/** Darkens, in a namespace with no page. */
int darken(int c);
}
/** \page notes Notes on ж and 日
 *  \section words Words € here
 *  Text.
 */
D
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTMLHELP = YES\nCHM_INDEX_ENCODING =\nHHC_LOCATION =\n' > Vezuzida
run Vezuzida
expect_eq "run" 0 "$rc"
hhk=out/html/index.hhk
[ -f "$hhk" ] || fail "no index.hhk"
grep -q 'makeShape' "$hhk" || fail "the namespace member is not in the index"
grep -q 'darken' "$hhk" || fail "the member of the undocumented namespace is not in the index"
[ -e out/html/namespaceshade.html ] && fail "a page for the undocumented namespace"
n=0
while IFS= read -r link; do
  page="${link%%#*}" anchor="${link#*#}"
  [ -f "out/html/$page" ] || fail "index.hhk names a missing page: $link"
  grep -q "id=\"$anchor\"" "out/html/$page" || fail "index.hhk names a missing anchor: $link"
  n=$((n + 1))
done < <(grep -ho '"Local" value="[^"]*#[^"]*"' "$hhk" out/html/index.hhc | sed 's/^"Local" value="//; s/"$//' | sort -u)
[ "$n" -gt 2 ] || fail "too few anchors in the index ($n)"
# One code page per file: no UTF-8 left, the lacking characters as references.
for f in out/html/index.hhk out/html/index.hhc; do
  ! grep -q $'\xd0\xb6\|\xe6\x97\xa5' "$f" || fail "$f holds UTF-8"
  grep -q 'Notes on &#1078; and &#26085;' "$f" || fail "$f lacks the character references"
done

# The default configuration compiles: the project names a compiled file,
# and chmcmd (where it is installed) writes it.
grep -qx 'Compiled file=index.chm' out/html/index.hhp || fail "no compiled file in index.hhp: $(head -n 3 out/html/index.hhp)"
# The project lists the style sheets and scripts the pages load, once each.
for f in lumenta.css tabs.css jquery.js dynsections.js; do
  expect_eq "index.hhp lists $f" 1 "$(sed -n '/^\[FILES\]/,$p' out/html/index.hhp | grep -cx "$f")"
done
if command -v chmcmd >/dev/null 2>&1; then
  (cd out/html && chmcmd index.hhp >chmcmd.log 2>&1) || fail "chmcmd failed: $(tail -n 5 out/html/chmcmd.log)"
  [ -s out/html/index.chm ] || fail "chmcmd wrote no index.chm: $(tail -n 5 out/html/chmcmd.log)"
else
  echo "chmcmd is not installed: the compiled file is not built"
fi

# A member listed by every class that inherits it is one entry of each help
# index: its own, leading to its documentation.
mkdir -p inh/src/p
printf 'package p;\n/** Shape. */\npublic interface Shape {\n    /** Area. */\n    double area();\n}\n' > inh/src/p/Shape.java
for c in A B C; do
  printf 'package p;\n/** %s. */\npublic class %s implements Shape {\n    /** Own. */\n    public void own%s() {}\n}\n' $c $c $c > inh/src/p/$c.java
done
printf 'INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nOPTIMIZE_OUTPUT_JAVA = YES\nSEARCHENGINE = NO\nGENERATE_HTMLHELP = YES\nHHC_LOCATION =\nGENERATE_DOCSET = YES\nGENERATE_QHP = YES\nQHG_LOCATION =\nQCH_FILE =\n' > inh/Vezuzida
(cd inh && run && echo "$rc" > rc.txt)
expect_eq "inheriting classes: status" 0 "$(cat inh/rc.txt)"
expect_eq "docset tokens of area" 1 "$(grep -c '<Name>area</Name>' inh/out/html/Tokens.xml)"
expect_eq "HTML Help entries of area (by scope and by name)" 2 "$(grep -c 'value="area"' inh/out/html/index.hhk)"
expect_eq "Qt help keywords of area" 1 "$(grep -c '<keyword name="area"' inh/out/html/index.qhp)"

# The Qt help project lists every file the pages load, by the name the
# pages use, once: the scripts, the tree's and the search's files included.
printf 'INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = qt\nGENERATE_LATEX = NO\nQUIET = YES\nOPTIMIZE_OUTPUT_JAVA = YES\nGENERATE_QHP = YES\nQHG_LOCATION =\nQCH_FILE =\nGENERATE_TREEVIEW = YES\nSEARCHENGINE = YES\n' > inh/Qt
(cd inh && run Qt && echo "$rc" > rc.txt)
expect_eq "Qt help: status" 0 "$(cat inh/rc.txt)"
python3 - inh/qt/html > inh/qhp-files.txt <<'PY' || fail "Qt help file list: $(cat inh/qhp-files.txt)"
import collections, os, re, sys
html = sys.argv[1]
listed = re.findall(r'<file>([^<]*)</file>', open(os.path.join(html, 'index.qhp')).read())
disk = {os.path.relpath(os.path.join(r, f), html) for r, _, fs in os.walk(html) for f in fs} - {'index.qhp'}
faults = ['not listed: ' + f for f in sorted(disk - set(listed))]
faults += ['listed, not written: ' + f for f in sorted(set(listed) - disk)]
faults += ['listed twice: ' + f for f, n in collections.Counter(listed).items() if n > 1]
print('\n'.join(faults[:20]))
sys.exit(1 if faults else 0)
PY
qhg=$(command -v qhelpgenerator || ls /usr/lib/qt5/bin/qhelpgenerator 2>/dev/null || true)
if [ -n "$qhg" ]; then
  (cd inh/qt/html && "$qhg" index.qhp -o check.qch >qhg.log 2>&1) || fail "qhelpgenerator: $(tail -n 5 inh/qt/html/qhg.log)"
else
  echo "qhelpgenerator is not installed: the help file is not built"
fi

# A class that shows the members of a base without a page (package-private)
# inline documents them on its own page, at their anchors: each help index
# entry leads there.
mkdir -p pkg/src
printf 'package p;\n/** Hidden. */\nclass Hidden<E> {\n    /** Resets it. */\n    public void reset() {}\n}\n/** Shown. */\npublic class Shown extends Hidden<String> {\n    /** Runs. */\n    public void run() {}\n}\n' > pkg/src/Shown.java
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nOPTIMIZE_OUTPUT_JAVA = YES\nINLINE_INHERITED_MEMB = YES\nSEARCHENGINE = NO\nGENERATE_HTMLHELP = YES\nHHC_LOCATION =\n' > pkg/Vezuzida
printf '@INCLUDE = Vezuzida\nGENERATE_HTMLHELP = NO\nGENERATE_QHP = YES\nQHG_LOCATION =\nQCH_FILE =\nOUTPUT_DIRECTORY = qt\n' > pkg/Qt
(cd pkg && run && run Qt && echo "$rc" > rc.txt)
expect_eq "inline inherited: status" 0 "$(cat pkg/rc.txt)"
[ -e pkg/out/html/classp_1_1Hidden.html ] && fail "the package-private class has a page"
for ref in $(grep -o '"Local" value="[^"]*"><param name="Name" value="reset"' pkg/out/html/index.hhk | sed 's/^"Local" value="//; s/".*//') \
           $(grep -o '<keyword name="reset"[^>]*ref="[^"]*"' pkg/qt/html/index.qhp | sed 's/.*ref="//; s/"$//'); do
  case "$ref" in *'#'*) ;; *) fail "an index entry of reset has no anchor: $ref" ;; esac
  grep -q "id=\"${ref#*#}\"" "pkg/out/html/${ref%%#*}" || fail "index entry of reset names a missing anchor: $ref"
done
expect_eq "Qt help keywords of reset" 1 "$(grep -c '<keyword name="reset"' pkg/qt/html/index.qhp)"
# Without inlining, no page documents reset: no entry leads to it.
printf '@INCLUDE = Qt\nINLINE_INHERITED_MEMB = NO\nOUTPUT_DIRECTORY = plain\n' > pkg/Plain
(cd pkg && run Plain && echo "$rc" > rc.txt)
expect_eq "not inlined: status" 0 "$(cat pkg/rc.txt)"
expect_eq "Qt help keywords of reset, not inlined" 0 "$(grep -c '<keyword name="reset"' pkg/plain/html/index.qhp)"
