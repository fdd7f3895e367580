# VHDL idioms of real libraries, each read into the XML output: comments on
# record elements stay with their record; a protected type, its methods, a
# generic package's constant generics, a context declaration and the units
# after them, bit strings with don't-care digits and a process that declares
# a function each keep their own text. Then the texts of subprograms and
# ports on the pages, in the XML and in the search, the bound instance's
# line, a syntax error's warning and the places of comment warnings.

cp -r "$FIXTURES/vhdl/idioms" src
if command -v ghdl >/dev/null 2>&1; then
  (mkdir -p gh && cd gh && ghdl -s --std=08 ../src/*.vhd) || fail "the fixture is not valid VHDL"
else
  echo "ghdl is not installed: the fixture's VHDL is not checked"
fi
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nOPTIMIZE_OUTPUT_VHDL = YES\nQUIET = YES\nSEARCHENGINE = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
if grep -F 'syntax error' err.txt; then fail "valid VHDL reported as a syntax error"; fi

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
reg variable d | |
dc_pkg variable c1 | All don't care. |
dc_pkg variable c2 | After it. |
dc_pkg function after_dc | A function after them. |
dc variable clk | |
dc::rtl variable s1 | Partly don't care. |
dc::rtl variable s2 | After it. |
dc::rtl function run | The process. |
MEMBERS
[ -z "$missing" ] || fail "members:$missing"
# Processes without a label inside a labelled generate are numbered, each
# under a name of its own.
procs=$(grep -F 'top::struct function ' members.txt | cut -d' ' -f3 | sort -u | tr '\n' ' ')
case "$procs" in PROCESS_[0-9]*' 'PROCESS_[0-9]*' ') ;; *) fail "the processes of the generate: $procs" ;; esac
# The titles of the record's element texts are the elements' names.
grep -qF '<simplesect kind="par"><title>b, c</title><para>field b, on the line before</para></simplesect>' \
  out/xml/classrec__pkg.xml || fail "the record element's title"
# The entity keeps its text after the context declaration, which is a unit
# of the file, not a member of the entity.
grep -A1 '<briefdescription>' out/xml/classreg.xml | grep_q -F 'The register.' || fail "the entity's brief"
if grep -F 'cnt_ctx' members.txt; then fail "the context declaration is a member of a unit"; fi
grep -A3 -F '<name>cnt_ctx</name>' out/xml/context_8vhd.xml | grep_q -F 'Everything.' ||
  fail "the context declaration on the file: $(grep -F cnt_ctx out/xml/context_8vhd.xml)"
# A function declared in a process is neither a member of the architecture
# nor the process's line.
if grep -F 'inner' members.txt; then fail "the process's function is a member"; fi
grep -A12 -F '<name>run</name>' out/xml/classdc_1_1rtl.xml | grep_q -F 'line="29"' ||
  fail "the process's line: $(grep -A12 -F '<name>run</name>' out/xml/classdc_1_1rtl.xml | grep location)"
# A port's definition has its name and type apart; a function's argument
# text names each parameter once.
grep -qF '<definition>in clk std_logic</definition>' out/xml/classdc.xml ||
  fail "the port's definition: $(grep -F '<definition>' out/xml/classdc.xml)"
grep -qF '<argsstring>x, y, z</argsstring>' out/xml/classdc__pkg.xml ||
  fail "the function's arguments: $(grep -F '<argsstring>' out/xml/classdc__pkg.xml)"
# The methods are listed with their protected type.
grep -qF '<argsstring>protectedinc#get#</argsstring>' out/xml/classprot__pkg.xml || fail "the type's methods"
html_row=$(grep -F '>counter_t</a>' out/html/classprot__pkg.html | head -1)
case "$html_row" in *'<span class="vhdlkeyword">protected</span>'*) ;; *) fail "the type's line: $html_row" ;; esac
grep -A2 -F '>counter_t</a></b>' out/html/classprot__pkg.html | grep_q -F '>inc</a>' || fail "the method's link on the type's line"
# A context declaration is listed with the unit after it, a configuration on
# its file's page.
grep -qF 'name="Configurations"' out/html/context_8vhd.html && grep -qF '>reg_cfg</a>' out/html/context_8vhd.html ||
  fail "the configuration on the file's page"

# The quiet run says nothing of the instance it bound.
if grep -F 'Elaborating' out.txt err.txt; then fail "a bound instance reported with QUIET"; fi

# Class words and modes stand apart from the names; overloads are told apart
# in the search by their parameters.
python3 - out/html/classq.html > protos.txt <<'PY'
import html, re, sys
for line in open(sys.argv[1]).read().split('\n'):
    if 'memItemRight' in line or 'paramname' in line:
        t = ' '.join(html.unescape(re.sub(r'<[^>]+>', '', line)).split())
        if t: print(t)
PY
while IFS= read -r want; do
  grep -qxF -- "$want" protos.txt || fail "no text [$want] on the package's page: $(cat protos.txt)"
done <<'PROTOS'
bit f ( signal x: in bit )
bit g ( generic constant N: in natural , x: in bit )
x in bit
N in natural ,
PROTOS
# A function's parameter written with its mode shows the mode once.
python3 - out/html/classdc__pkg.html > protos.txt <<'PY'
import html, re, sys
print(' '.join(html.unescape(re.sub(r'<[^>]+>', ' ', open(sys.argv[1]).read())).split()))
PY
if grep -F ' in in ' protos.txt; then fail "a parameter's mode twice"; fi
grep -qF 'constant x in integer' protos.txt || fail "the parameter with its mode: $(grep -o '.\{20\}x in.\{20\}' protos.txt)"
for want in "'q.ga(a : integer)'" "'q.ga(a : integer; b : integer)'"; do
  grep -qF "$want" out/html/search/all_67.js || fail "$want not in the search: $(grep -F "'ga'" out/html/search/all_67.js)"
done

# Without QUIET the bound instance is one line, with no empty line before it.
sed -i 's/^QUIET = YES$/QUIET = NO/' Vezuzida
run Vezuzida
expect_eq "status without QUIET" 0 "$rc"
grep -B1 -F 'Info: Elaborating entity reg for hierarchy' err.txt > bound.txt || fail "the bound instance not reported"
if grep -qx '' bound.txt; then fail "an empty line before the report: $(cat -A bound.txt)"; fi

# A port list without its ")" is reported where it begins to be skipped;
# the unit after it is read whole.
mkdir -p bad
printf -- '--! First.\nentity first is\n  port (a : in bit;\n        b : out bit;\nend entity first;\n--! Second.\nentity second is\n  port (c : in bit);\nend entity second;\n' > bad/two.vhd
# Unknown commands in a comment block and after a port are reported with
# their file and line.
printf -- '--! doc\n--! with \\foo unknown\nentity warned is\n  port (c : in bit); --! after \\bar\nend entity warned;\n' > bad/warn.vhd
printf 'INPUT = bad\nOUTPUT_DIRECTORY = out_bad\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nQUIET = YES\n' > Vbad
run Vbad
expect_eq "status with a syntax error" 0 "$rc"
grep -qxF "$PWD/bad/two.vhd:5: Warning: syntax error; the text from here to the end of the construct is not documented" err.txt ||
  fail "the syntax error's warning: $(cat err.txt)"
for want in "warn.vhd:2: Warning: Found unknown command \`\\foo'" "warn.vhd:4: Warning: Found unknown command \`\\bar'"; do
  grep -qxF "$PWD/bad/$want" err.txt || fail "no warning [$want]: $(cat err.txt)"
done
[ -f out_bad/xml/classsecond.xml ] || fail "the entity after the broken port list: $(ls out_bad/xml)"
grep -A1 '<briefdescription>' out_bad/xml/classsecond.xml | grep_q -F 'Second.' || fail "the second entity's brief"
grep -qF '<name>c</name>' out_bad/xml/classsecond.xml || fail "the second entity's port"
