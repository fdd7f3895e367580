# VHDL idioms of real libraries, each read into the XML output: comments on
# record elements stay with their record; a protected type, its methods, a
# generic package's constant generics, a context declaration and the units
# after them each keep their own text.

cp -r "$FIXTURES/vhdl/idioms" src
if command -v ghdl >/dev/null 2>&1; then
  (mkdir -p gh && cd gh && ghdl -s --std=08 ../src/*.vhd) || fail "the fixture is not valid VHDL"
else
  echo "ghdl is not installed: the fixture's VHDL is not checked"
fi
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nOPTIMIZE_OUTPUT_VHDL = YES\nQUIET = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"

# One line per member of each unit: "unit kind name | brief | details".
python3 - out/xml > members.txt <<'PY'
import glob, sys, xml.etree.ElementTree as ET
text = lambda e: ' '.join(' '.join(e.itertext()).split()) if e is not None else ''
for f in sorted(glob.glob(sys.argv[1] + '/class*.xml')):
    cd = ET.parse(f).getroot().find('compounddef')
    unit = cd.findtext('compoundname')
    for m in cd.iter('memberdef'):
        print(('%s %s %s | %s | %s' % (unit, m.get('kind'), m.findtext('name'),
               text(m.find('briefdescription')), text(m.find('detaileddescription')))).replace('  ', ' ').rstrip())
PY
missing=""
while IFS= read -r want; do
  grep -qxF -- "$want" members.txt || missing+=$'\n'"want [$want], got [$(grep -F -- "${want%% |*} |" members.txt || true)]"
done <<'MEMBERS'
rec_pkg variable rec_t | A record. | a field a b, c field b, on the line before d field d
rec_pkg variable A_C | First constant. |
rec_pkg variable B_C | Second constant. |
after_pkg variable C_C | Third constant. |
prot_pkg variable counter_t | A protected counter. |
prot_pkg function inc | Increment by n. |
prot_pkg function get | Current value. |
prot_pkg variable K | After the type. |
_prot_pkg variable counter_t | The counter's body. |
gp variable DEPTH_G | the depth |
gp variable WIDTH_G | |
gp variable elem_t | |
gp variable SIZE_C | A constant of it. |
reg variable cnt_ctx | Everything. |
reg variable d | |
MEMBERS
[ -z "$missing" ] || fail "members:$missing"
# The titles of the record's element texts are the elements' names.
grep -qF '<simplesect kind="par"><title>b, c</title><para>field b, on the line before</para></simplesect>' \
  out/xml/classrec__pkg.xml || fail "the record element's title"
# The entity keeps its text after the context declaration.
grep -A1 '<briefdescription>' out/xml/classreg.xml | grep -qF 'The register.' || fail "the entity's brief"
# The methods are listed with their protected type.
grep -qF '<argsstring>protectedinc#get#</argsstring>' out/xml/classprot__pkg.xml || fail "the type's methods"
html_row=$(grep -F '>counter_t</a>' out/html/classprot__pkg.html | head -1)
case "$html_row" in *'<span class="vhdlkeyword">protected</span>'*) ;; *) fail "the type's line: $html_row" ;; esac
grep -A2 -F '>counter_t</a></b>' out/html/classprot__pkg.html | grep -qF '>inc</a>' || fail "the method's link on the type's line"
