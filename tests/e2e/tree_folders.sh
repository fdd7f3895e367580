# Folders in the navigation tree are named as their pages' breadcrumbs name
# them, also when INPUT lies outside the folder the run starts in: no node
# shows an absolute path.

mkdir -p proj/src/sub run
printf '/** \\file a.h A header. */\n/** A value. */\nint a;\n' > proj/src/sub/a.h
printf '/** \\file b.h Another. */\n/** B. */\nint b;\n' > proj/src/b.h
cd run
printf 'INPUT = %s\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_TREEVIEW = YES\nQUIET = YES\n' \
  "$(cd ../proj/src && pwd)" > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
html=out/html
# Each folder's node in the tree scripts and its page's last breadcrumb.
python3 - "$html" <<'PY' || fail "the tree's folder names"
import glob, os, re, sys
html = sys.argv[1]
nodes = {}
for js in glob.glob(os.path.join(html, '*.js')):
    for name, page in re.findall(r'\[ "([^"]*)", "(dir_[0-9a-f]+\.html)"', open(js).read()):
        nodes[page] = name
if len(nodes) != 3:
    sys.exit('folder nodes: %s' % nodes)
for page, name in sorted(nodes.items()):
    crumbs = re.findall(r'<li class="navelem"><a class="el" href="([^"]+)">([^<]*)</a>', open(os.path.join(html, page)).read())
    last = [n for p, n in crumbs if p == page]
    if not last or last[0] != name:
        sys.exit('%s: tree node %r, breadcrumb %r' % (page, name, last))
print(sorted(nodes.values()))
PY
