# VHDL sources through the whole run: the documentation commands of the
# fixture reach the pages; a file with a very long literal, one that ends
# inside a block comment and the file after them are read whole and quietly;
# preprocessing leaves the pages as they are; with OPTIMIZE_OUTPUT_VHDL the
# tabs and index pages carry the VHDL titles.

cp -r "$FIXTURES/vhdl/src" src
if command -v ghdl >/dev/null 2>&1; then
  (mkdir -p gh && cd gh && ghdl -s --std=08 ../src/util_pkg.vhd ../src/pkg.vhd ../src/alu.vhd) ||
    fail "the fixture is not valid VHDL"
else
  echo "ghdl is not installed: the fixture's VHDL is not checked"
fi

conf() { # conf DIR OUT [LINES...]
  local dir="$1" out="$2"; shift 2
  printf 'INPUT = %s\nOUTPUT_DIRECTORY = %s\nGENERATE_LATEX = NO\nHTML_TIMESTAMP = NO\nEXTRACT_ALL = YES\n' "$dir" "$out"
  printf '%s\n' "$@"
}

# A literal of one megabyte, a file ending in "/*", and one after them.
mkdir -p odd
{ printf 'constant rom : bit_vector := X"'; head -c 1048576 /dev/zero | tr '\0' 'F'; printf '";\n'; } > odd/a_rom.vhd
printf 'entity open_end is end;\n/*' > odd/b_open.vhd
printf -- '--! \\file c_after.vhd\n--! Read after the open comment.\nentity after is end;\n' > odd/c_after.vhd
conf odd out_odd > Vodd
run Vodd
expect_eq "status" 0 "$rc"
for f in a_rom b_open c_after; do
  grep -qxF "Parsing file $PWD/odd/$f.vhd..." out.txt || fail "$f.vhd not parsed: $(head -20 out.txt)"
done
if grep -qE 'FFFFFFFF|entity |is end' out.txt; then fail "text of the sources on standard output"; fi
grep -qF 'Read after the open comment.' out_odd/html/c__after_8vhd.html || fail "the file after the open comment"

# The same pages with and without the preprocessor.
for pp in YES NO; do
  conf src "out_$pp" "ENABLE_PREPROCESSING = $pp" > "V$pp"
  run "V$pp"
  expect_eq "status with preprocessing $pp" 0 "$rc"
done
grep -qF "Preprocessing $PWD/src/alu.vhd..." out.txt && fail "preprocessed with ENABLE_PREPROCESSING = NO"
diff -r out_YES/html out_NO/html > pp.diff || fail "preprocessing changed the pages: $(head -5 pp.diff)"
html=out_NO/html
grep -qF 'A small arithmetic unit.' $html/alu_8vhd.html || fail "the file's documentation"
grep -qF 'The arithmetic unit.' $html/classalu.html || fail "the unit's documentation"
# Without OPTIMIZE_OUTPUT_VHDL the architecture is private and has no page:
# the entity names it without a link to a page that is not there.
python3 "$FIXTURES/check_site.py" $html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
grep -qF '<b>Architecture &gt;&gt; </b>alu<br/>' $html/classalu.html || fail "the architecture is not named"
# An impure function's parentheses and its "[ impure ]" sit in two cells,
# each in bold of its own.
mkdir -p body
cat > body/p.vhd <<'V'
-- A package.
package fio is
  impure function log_is_open return boolean;
end package;

package body fio is
  shared variable state : boolean := false;
  impure function log_is_open return boolean is
  begin
    return state;
  end function;
end package body;
V
conf body out_body > Vbody
run Vbody
expect_eq "status with a package body" 0 "$rc"
python3 "$FIXTURES/check_site.py" out_body/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
grep -qF '<b>[ impure ]</b>' out_body/html/class__fio.html || fail "the impure mark: $(grep -o 'impure.\{0,40\}' out_body/html/class__fio.html)"

conf src out_opt "OPTIMIZE_OUTPUT_VHDL = YES" "GENERATE_TAGFILE = $PWD/units.tag" > Vopt
run Vopt
expect_eq "status with OPTIMIZE_OUTPUT_VHDL" 0 "$rc"
html=out_opt/html
# A code block is a miscellaneous item of the unit it stands in, whose text
# is listed as code.
grep -qF 'width_decl' $html/classutil__pkg.html || fail "the code block"
# Its names link to the unit's members.
grep -qF '<span class="vhdlkeyword">constant</span> <span class="vhdlchar"><a class="code" href="classutil__pkg.html#' $html/classutil__pkg.html ||
  fail "the code block's text"
grep -qF '<span class="mlabel">Miscellaneous</span>' $html/classutil__pkg.html || fail "the code block's label"
grep -qF '<title>My Project: Design Unit List</title>' $html/annotated.html || fail "design unit list title"
grep -qF '<span>Design&#160;Unit&#160;List</span>' $html/annotated.html || fail "design unit list tab: $(grep -o 'tablist.*' $html/annotated.html | head -3)"
grep -qF 'alu Entity  Reference' $html/classalu.html || fail "the unit's page title"
# reads_back TAG DIR: another project reads the tag file TAG without a
# warning about it.
reads_back() {
  mkdir -p "$2" && cp "$FIXTURES/vhdl/broken/b_next.vhd" "$2"/
  conf "$2" "out_$2" "OPTIMIZE_OUTPUT_VHDL = YES" "TAGFILES = $PWD/$1=../ext" > "V$2"
  run "V$2"
  expect_eq "status reading $1" 0 "$rc"
  if grep -q "$1" err.txt; then fail "warnings about $1: $(grep "$1" err.txt | head -3)"; fi
}

site_faults() {
  python3 "$FIXTURES/check_site.py" "$1" || true
}
site_faults "$html" > faults.txt
if [ -s faults.txt ]; then fail "faults in the pages: $(head -5 faults.txt)"; fi
python3 "$FIXTURES/check_site.py" out_odd/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# The units and their members reach their pages.
grep -qF '<title>My Project: alu.rtl Architecture  Reference</title>' $html/classalu_1_1rtl.html ||
  fail "the architecture's page: $(grep -o '<title>.*' $html/classalu_1_1rtl.html)"
grep -qF 'pkg Package Body  Reference' $html/class__pkg.html || fail "the package body's page"
grep -qF 'pkg Package  Reference' $html/classpkg.html || fail "the package's page"
for f in classalu_1_1rtl.html:'PROCESS_0' classpkg.html:'depth' classpkg.html:'state_t' classpkg.html:'both' \
         classpkg.html:'Entries of the queue.' classpkg.html:'shared_flag' class__pkg.html:'both'; do
  grep -qF "${f#*:}" "$html/${f%%:*}" || fail "${f#*:} missing from ${f%%:*}"
done
for u in classalu.html classalu_1_1rtl.html classpkg.html classutil__pkg.html; do
  grep -qF "href=\"$u\"" $html/annotated.html || fail "$u not listed in the design unit list"
done

# The tag file is well-formed and reads back quietly.
if command -v xmllint >/dev/null 2>&1; then
  xmllint --noout units.tag || fail "the tag file is not well-formed"
else
  echo "xmllint is not installed: the tag file's form is not checked"
fi
reads_back units.tag other

# An error inside an architecture keeps what came before it; the next file
# is whole.
cp -r "$FIXTURES/vhdl/broken" broken
conf broken out_broken "OPTIMIZE_OUTPUT_VHDL = YES" > Vbroken
run Vbroken
expect_eq "status with a broken file" 0 "$rc"
grep -qF 'kept' out_broken/html/classbroken_1_1rtl.html || fail "the declaration before the error"
grep -qF 'whole' out_broken/html/classnext__one_1_1rtl.html || fail "the file after the broken one"
site_faults out_broken/html > faults.txt
if [ -s faults.txt ]; then fail "faults in the broken run's pages: $(head -5 faults.txt)"; fi

# Source listings are highlighted: the unit heads, reserved words and
# standard types in their classes, the unit's name linked to its page.
conf src out_src "OPTIMIZE_OUTPUT_VHDL = YES" "SOURCE_BROWSER = YES" > Vsrc
run Vsrc
expect_eq "status with SOURCE_BROWSER" 0 "$rc"
listing=out_src/html/alu_8vhd_source.html
[ -f "$listing" ] || fail "no listing of alu.vhd"
for want in '<span class="keywordflow">entity </span>' '<a class="code" href="classalu.html">alu</a>' \
            '<span class="vhdlkeyword">signal</span>' '<span class="comment">std_logic</span>'; do
  grep -qF "$want" "$listing" || fail "$want missing from the listing"
done
site_faults out_src/html > faults.txt
if [ -s faults.txt ]; then fail "faults in the listing run's pages: $(head -5 faults.txt)"; fi
# Declaration sections, a constraint file and the design overview: with
# OPTIMIZE_OUTPUT_VHDL, SVG dot images, listings and a tag file.
cp -r "$FIXTURES/vhdl/overview" ov
if command -v dot >/dev/null 2>&1; then dot_on=YES; else dot_on=NO; echo "dot is not installed: the overview is not drawn"; fi
conf ov out_ov "OPTIMIZE_OUTPUT_VHDL = YES" "HAVE_DOT = $dot_on" "DOT_IMAGE_FORMAT = svg" "SOURCE_BROWSER = YES" \
  "GENERATE_TAGFILE = $PWD/ov.tag" "FILE_PATTERNS = *.vhd *.ucf" "GENERATE_LATEX = YES" "GENERATE_XML = YES" > Vov
run Vov
expect_eq "status of the overview run" 0 "$rc"
html=out_ov/html
page=$html/classalu.html
gen=$(grep -nF '<a name="Generics"></a>' $page | cut -d: -f1)
ports=$(grep -nF '<a name="Ports"></a>' $page | cut -d: -f1)
[ -n "$gen" ] && [ -n "$ports" ] && [ "$gen" -lt "$ports" ] || fail "Generics before Ports: $gen $ports"
drow=$(grep -F 'href="classalu.html#' $page | grep -F '>d</a>' | head -1)
for p in '<b><span class="vhdlkeyword">in</span>' '<span class="comment">std_logic_vector</span>' \
         '<span class="vhdldigit">7</span>' '<span class="vhdlkeyword">downto</span>'; do
  case "$drow" in *"$p"*) ;; *) fail "port d's row lacks $p: $drow" ;; esac
done
grep -qF '<b>Architecture &gt;&gt; </b><a class="el" href="classalu_1_1rtl.html">' $page || fail "the link to the architecture"
grep -qF '<b>Entity &gt;&gt; </b><a class="el" href="classalu.html">' $html/classalu_1_1rtl.html || fail "the link to the entity"
grep -qF '    <member kind="port">' ov.tag || fail "the port in the tag file"
grep -qxF '      <type>in</type>' ov.tag || fail "the port's mode in the tag file"
# with the blanks its pages show, not the "%" the front end keeps them as
grep -qxF '      <arglist>std_logic_vector ( 7   downto   0 )</arglist>' ov.tag || fail "the port's subtype in the tag file"
grep -q '%' ov.tag && fail "a \"%\" in the tag file: $(grep '%' ov.tag | head -3)"
if command -v xmllint >/dev/null 2>&1; then xmllint --noout ov.tag || fail "the tag file is not well-formed"; fi
# The XML definitions show the blanks of the type texts, not their stand-ins,
# and the name apart from its subtype.
grep -qF '<definition>width natural :=8</definition>' out_ov/xml/classalu.xml ||
  fail "the generic's XML definition: $(grep -F '<definition>width' out_ov/xml/classalu.xml)"
if grep -h '<definition>' out_ov/xml/*.xml | grep_q -F '%'; then
  fail "a '%' in an XML definition: $(grep -h '<definition>.*%' out_ov/xml/*.xml | head -3)"
fi
reads_back ov.tag ovtag

# The constraint file: its section, the raw "<*>" escaped, the navigation.
grep -qF '<a name="Constraints"></a>' $html/pins_8ucf.html || fail "the Constraints section"
grep -qF '&quot;addr&lt;*&gt;&quot;' $html/pins_8ucf.html || fail "the escaped constraint text"
grep -qF 'addr<*>' $html/pins_8ucf.html && fail "raw constraint text in the page"
grep -qF '<a href="pins_8ucf.html"><span>Constraints' $html/annotated.html || fail "the Constraints tab"
if [ "$dot_on" = YES ]; then
  grep -qF '<a href="vhdl_design_overview.html"><span>Design&#160;Overview' $html/annotated.html ||
    fail "the Design Overview tab"
  head -2 $html/vhdl_design.dot | tr -d '\n' | grep_q -F ' digraph G { rankdir=LR ' || fail "the overview's dot file"
  if command -v xmllint >/dev/null 2>&1; then
    xmllint --noout $html/vhdl_design_overview.html || fail "the overview is not well-formed SVG"
  fi
  grep -qF '"edge"' $html/vhdl_design.dot || fail "the entity named edge as a dot string"
fi
site_faults "$html" > faults.txt
if [ -s faults.txt ]; then fail "faults in the overview run's pages: $(head -5 faults.txt)"; fi
if command -v pdflatex >/dev/null 2>&1 && command -v make >/dev/null 2>&1; then
  (cd out_ov/latex && make >make.log 2>&1) || fail "the LaTeX output does not build: $(tail -5 out_ov/latex/make.log)"
  [ -s out_ov/latex/refman.pdf ] || fail "no refman.pdf"
  grep -qF "\\item[{" out_ov/latex/classtypes.tex || fail "the record type's fields in the LaTeX output"
  # A design of packages alone: the printed unit list has nothing to show.
  mkdir -p pkgs && cp "$FIXTURES/vhdl/overview/types.vhd" pkgs/
  conf pkgs out_pkgs "OPTIMIZE_OUTPUT_VHDL = YES" "GENERATE_LATEX = YES" > Vpkgs
  run Vpkgs
  expect_eq "status of the packages run" 0 "$rc"
  (cd out_pkgs/latex && make >make.log 2>&1) ||
    fail "the LaTeX output of packages alone does not build: $(grep -A3 '^!' out_pkgs/latex/refman.log | head -5)"
else
  echo "pdflatex is not installed: the LaTeX output is not built"
fi
# Flow charts and the design hierarchy, with OPTIMIZE_OUTPUT_VHDL and
# HAVE_DOT: the charted processes get their dot text and SVG image and a
# link to it; the instances of alu in top's architecture are bound, shown in
# the hierarchy and reported. Every chart goes to a dot found on PATH: a
# stub that records its arguments (a blank and "$(...)" in HTML_OUTPUT stay
# one word each), a failing one, and the real one.
cp -r "$FIXTURES/vhdl/design" design
mkdir -p stub
# A dot that succeeds leaves the files it was asked for (a 1x1 PNG, other
# files empty), as a real one leaves its images; one that fails leaves none.
cat > stub/dot <<'STUB'
#!/bin/sh
printf "%s\n" "$@" -- >> "$DOT_ARGS"
if [ "${DOT_EXIT:-0}" = 0 ]; then
  prev=
  for a; do
    if [ "$prev" = -o ]; then
      case "$a" in
        *.png) echo iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg== | base64 -d > "$a";;
        *) : > "$a";;
      esac
    fi
    prev=$a
  done
fi
exit "${DOT_EXIT:-0}"
STUB
chmod +x stub/dot
conf design out_design "OPTIMIZE_OUTPUT_VHDL = YES" "HAVE_DOT = YES" 'HTML_OUTPUT = "html $(touch pwned)"' > Vdesign
DOT_ARGS=$PWD/dot_args.txt PATH="$PWD/stub:$PATH" run Vdesign
expect_eq "status with a stub dot" 0 "$rc"
html="out_design/html \$(touch pwned)"
[ -e pwned ] || [ -e out_design/pwned ] && fail "a command in HTML_OUTPUT ran"
# Each call's words, one a line, then "--"; the graphs of the class pages
# call dot too.
printf '%s\n' -- "$PWD/$html/flow_design.dot" -Tsvg -o "$PWD/$html/tick_1.svg" -- > want_args.txt
{ echo --; cat dot_args.txt; } > got_args.txt
python3 -c 'import sys; sys.exit(open(sys.argv[1]).read() not in open(sys.argv[2]).read())' want_args.txt got_args.txt ||
  fail "dot's arguments: $(grep -A4 -e -Tsvg got_args.txt | head -12)"
grep -qF 'could not create dot file' err.txt && fail "a stub dot that succeeds reported as failing"

conf design out_design "OPTIMIZE_OUTPUT_VHDL = YES" "HAVE_DOT = YES" "GENERATE_TAGFILE = $PWD/design.tag" > Vdesign
DOT_ARGS=$PWD/dot_args.txt DOT_EXIT=1 PATH="$PWD/stub:$PATH" run Vdesign
# the graphs dot did not draw are missing: the run says so and fails
expect_eq "status with a failing dot" 2 "$rc"
tail -n 1 err.txt | grep_q -x 'Error: [0-9]* parts of the output are missing: [0-9]* graphs (dot failed)' ||
  fail "the missing graphs are not counted: $(tail -n 1 err.txt)"
grep -qF 'could not create dot file' err.txt || fail "a failing dot not reported: $(head -5 err.txt)"
grep -qF 'flowchart:' out_design/html/classalu_1_1rtl.html || fail "the pages after a failing dot"

html=out_design/html
if command -v dot >/dev/null 2>&1; then
  # Each chart is kept as dot reads it, so that every one is checked.
  mkdir -p realdot charts
  printf '#!/bin/sh\ncase "$1" in */flow_design.dot) cp "$1" "%s/charts/$(ls %s/charts | wc -l).dot";; esac\nexec %s "$@"\n' \
    "$PWD" "$PWD" "$(command -v dot)" > realdot/dot
  chmod +x realdot/dot
  PATH="$PWD/realdot:$PATH" run Vdesign
  expect_eq "status with dot" 0 "$rc"
  grep -qF 'could not create dot file' err.txt && fail "dot refused a chart: $(head -5 err.txt)"
  expect_eq "charts written" 2 "$(ls charts | wc -l)"
  for c in charts/*.dot; do dot -Tsvg "$c" -o /dev/null || fail "dot refused $c"; done
  grep -qF ' digraph G { ' $html/flow_design.dot || fail "the dot file's header"
  grep -qF 'rankdir=TB ' $html/flow_design.dot || fail "the dot file's direction"
  grep -qF 'end loop\\outer\\"' charts/*.dot || fail "the loop label in the chart"
  for svg in p_add_0 tick_1; do
    [ -s "$html/$svg.svg" ] || fail "$svg.svg not written"
    if command -v xmllint >/dev/null 2>&1; then
      xmllint --noout "$html/$svg.svg" || fail "$svg.svg is not well-formed"
    fi
  done
  site_faults "$html" > faults.txt
  if [ -s faults.txt ]; then fail "faults in the design run's pages: $(head -5 faults.txt)"; fi
else
  echo "dot is not installed: the charts are not converted"
fi
grep -qF '<p>flowchart: <a href="p_add_0.svg">p_add</a>' $html/classalu_1_1rtl.html ||
  fail "the flow chart link: $(grep -o 'flowchart.*' $html/classalu_1_1rtl.html)"
grep -qF '<p>flowchart: <a href="tick_1.svg">tick</a>' $html/classcounter_1_1beh.html || fail "the second chart's link"
for u in u1 u2; do
  grep -qF "Info: Elaborating entity alu for hierarchy alu::$u]" err.txt || fail "binding of $u: $(head -5 err.txt)"
  grep -qF ">$u</a>" $html/classtop_1_1struct.html || fail "instance $u on the architecture's page"
done
# Instances are members of the tag file with their kind word.
[ "$(grep -c '<member kind=" instantiation">' design.tag)" -ge 2 ] || fail "the instances in the tag file"
# Documented ports, clauses and signals are members, not undeclared symbols.
grep -F 'documented symbol' err.txt && fail "VHDL members reported as undeclared"
python3 - "$html/hierarchy.html" <<'PY' || fail "alu is not shown under top in the hierarchy"
import re, sys
rows = re.findall(r'<tr id="row_([0-9_]+)".*?>([^<>]+)</a>', open(sys.argv[1]).read())
names = {r: n for r, n in rows}
top = [r for r, n in rows if n == 'top']
sys.exit(0 if top and any(r.startswith(top[0]) and r != top[0] and n == 'alu(2)' for r, n in rows) else 1)
PY

# Faults met on real designs, each checked on the pages of a small project.
mkdir -p real
cat > real/counter_pkg.vhd <<'VHD'
library ieee;
use ieee.std_logic_1164.all;

--! The package.
package counter_pkg is
  function next_val (v : integer) return integer;
  procedure doit (signal s : out std_logic; constant n : in integer);
  --! A request.
  type bus_req_t is record
    addr : std_logic_vector(31 downto 0);
  end record;
end package;
VHD
cat > real/edge.vhd <<'VHD'
library mylib;
use mylib.counter_pkg.all;
--! An edge detector.
entity EdgE is
  port (bus_req_i : in bus_req_t);
end entity;
--! Its body.
architecture Rtl of edge is
  signal r : bus_req_t;
begin
end architecture;
VHD
conf real out_real "EXTRACT_ALL = NO" "OPTIMIZE_OUTPUT_VHDL = YES" "SOURCE_BROWSER = YES" > Vreal
run Vreal
expect_eq "status of the real design" 0 "$rc"
# An undocumented member is named once, as written; clauses are no members.
grep -qF 'counter_pkg.vhd:6: Warning: Member next_val (function) of package counter_pkg is not documented.' err.txt ||
  fail "the undocumented function: $(grep -F 'not documented' err.txt | head -5)"
if grep -E 'Member (ieee|.*std_logic_1164)' err.txt; then fail "library and use clauses reported as members"; fi
# Names are not case-sensitive: the architecture is found and linked.
if grep -F 'Internal inconsistency' err.txt; then fail "the architecture's unit not found"; fi
grep -qF 'href="classEdgE_1_1Rtl.html"' out_real/html/classEdgE.html || fail "the architecture is not linked"
# A type of a used package is linked where it is used, on the pages and in
# the listing, whatever library the use clause names.
for f in classEdgE.html classEdgE_1_1Rtl.html; do
  grep -qF 'href="classcounter__pkg.html#' out_real/html/$f || fail "the package's type is not linked on $f"
done
expect_eq "links to the type in the listing" 2 "$(grep -c 'href="classcounter__pkg.html#' out_real/html/edge_8vhd_source.html)"

# Pure and impure functions are valid VHDL: their purity is shown after the
# parameters and draws no warning about an exception list.
mkdir -p purity && cd purity
printf -- '--! @file p.vhd\n--! The package.\npackage p is\n  --! F.\n  pure function f(a : integer) return integer;\nend package p;\npackage body p is\n  pure function f(a : integer) return integer is\n  begin\n    return a;\n  end function;\n  impure function g return integer is\n  begin\n    return 1;\n  end function;\nend package body p;\n' > p.vhd
printf 'INPUT = p.vhd\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\nOUTPUT_DIRECTORY = out\n' > Vezuzida
run
expect_eq "purity status" 0 "$rc"
grep -q 'exception list' err.txt && fail "warnings on pure functions: $(grep 'exception list' err.txt)"
grep -q '<td> pure</td>' out/html/class__p.html || fail "the purity of f is not shown"
# The comment right after the package's head documents f, not the package.
printf 'INPUT = p.vhd\nGENERATE_LATEX = NO\nEXTRACT_ALL = NO\nOPTIMIZE_OUTPUT_VHDL = YES\nOUTPUT_DIRECTORY = out_opt\n' > Vopt
run Vopt
expect_eq "purity status with OPTIMIZE_OUTPUT_VHDL" 0 "$rc"
grep -qF '<td class="mdescRight">F. ' out_opt/html/classp.html ||
  fail "the documentation of f: $(grep -o 'mdescRight">[^<]*' out_opt/html/classp.html)"
grep -qF 'Member f (function) of package p is not documented' err.txt && fail "f reported undocumented"
cd ..

# A package has one page: no namespace page, no second search hit, and the
# design unit list links its line to the package's page. In the man pages a
# type's name and its definition stay apart.
mkdir -p one
cat > one/p.vhd <<'VHD'
--! A package.
package mypkg is
  --! State.
  type state_t is (IDLE, RUN, STOP);
end package mypkg;
--! An entity.
entity ent is end ent;
--! Its body.
architecture rtl of ent is
  --! State.
  type state_t is (IDLE, RUN, STOP);
begin
end rtl;
VHD
conf one out_one "OPTIMIZE_OUTPUT_VHDL = YES" "GENERATE_MAN = YES" "SEARCHENGINE = YES" > Vone
run Vone
expect_eq "status of the one-page package" 0 "$rc"
while IFS='|' read -r what cmd; do
  eval "$cmd" || fail "$what"
done <<'CASES'
no namespace page|[ ! -e out_one/html/namespacemypkg.html ]
no namespace list|[ ! -e out_one/html/namespaces.html ]
no namespace hit in search|! ls out_one/html/search | grep_q '^namespaces'
no search hit leads to a namespace page|! grep -rq 'namespacemypkg' out_one/html/search
the listing links the package page|grep_q -F 'href="classmypkg.html" target="_self">mypkg</a>' out_one/html/annotated.html
the type apart from its name in man|grep_q -F 'state_t\fP\fP \fB' out_one/man/man3/ent_rtl.3
CASES

# Packages of one name in two folders (one per standard, as a library's
# sources have them) are two units: each keeps its page with its own members
# and its own body, under its own name.
mkdir -p twice/v87 twice/v08
for v in v87 v08; do
  printf -- '--! The %s package.\npackage numeric is\n  --! Only in %s.\n  constant only_%s : integer := 1;\nend package;\n' $v $v $v > twice/$v/numeric.vhd
  printf 'package body numeric is\n  function body_%s return integer is begin return 1; end;\nend package body;\n' $v > twice/$v/numeric-body.vhd
done
conf twice out_twice "OPTIMIZE_OUTPUT_VHDL = YES" "RECURSIVE = YES" "SOURCE_BROWSER = YES" "GENERATE_TREEVIEW = YES" > Vtwice
run Vtwice
expect_eq "status of the like-named packages" 0 "$rc"
if grep -F 'Internal inconsistency' err.txt; then fail "a unit's scope not found"; fi
html=out_twice/html
for v in v87 v08; do
  page=$(grep -lF "The $v package." $html/class*.html | grep -v members)
  [ "$(echo "$page" | wc -w)" = 1 ] || fail "the $v package has no page of its own: $page"
  grep -qF '<title>My Project: numeric Package  Reference</title>' "$page" || fail "the $v package's title"
  grep -qF "only_$v" "$page" || fail "the $v constant is not on its package's page"
  other=$([ $v = v87 ] && echo v08 || echo v87)
  if grep -qF "only_$other" "$page"; then fail "the $other constant is on the $v package's page"; fi
  body=$(sed -n 's/.*Package Body &gt;&gt; <\/b><a class="el" href="\([^"]*\)".*/\1/p' "$page")
  [ -n "$body" ] && grep -qF "body_$v" "$html/$body" || fail "the $v package does not link its own body ($body)"
  # The listing of the body links its own units.
  links=$(grep -o 'href="class[^"#]*' "$html/${v}_2numeric-body_8vhd_source.html" | sort -u | tr '\n' ' ')
  want=$(printf 'href="%s\n' "$(basename "$page")" "$body" | sort -u | tr '\n' ' ')
  expect_eq "the units the $v body's listing links" "$want" "$links"
done
expect_eq "packages listed" 2 "$(grep -c "<tr id=\"row" $html/annotated.html)"
# The second package's page name is no text of the pages.
shown=$(grep -rhoE '>[^<>"]*numeric-[0-9][^<>"]*<' $html | head -3 || true)
[ -z "$shown" ] || fail "the page name shown as text: $shown"

# A physical type's units keep the blank that starts each secondary unit in
# the XML and the tag file, as the definition has it.
mkdir -p phys
printf -- '--! P.\npackage p is\n  --! A distance.\n  type dist is range 0 to 1000000\n    units\n      um;\n      mm = 1000 um;\n      m = 1000 mm;\n    end units;\nend package;\n' > phys/p.vhd
# Literals beyond ASCII (Latin-1 in the file, as the IEEE sources have them):
# the package after them is read whole and its pages stay UTF-8.
printf -- '--! Q.\npackage q is\n  constant note : string := "Copyright \251 2008";\n  type ch is (nul, '"'"'\351'"'"');\n  --! After them.\n  constant later : integer := 1;\nend package;\n' > phys/q.vhd
conf phys out_phys "OPTIMIZE_OUTPUT_VHDL = YES" "GENERATE_XML = YES" "GENERATE_TAGFILE = $PWD/phys.tag" > Vphys
run Vphys
expect_eq "status of the physical type" 0 "$rc"
units='unitsum# mm=1000 um# m=1000 mm#'
grep -qF "<argsstring>$units</argsstring>" out_phys/xml/classp.xml ||
  fail "the units in the XML: $(grep -F '<argsstring>units' out_phys/xml/classp.xml)"
grep -qF "<definition>is range 0   to   1000000 dist $units</definition>" out_phys/xml/classp.xml ||
  fail "the definition of the units: $(grep -F '<definition>' out_phys/xml/classp.xml)"
grep -qxF "      <arglist>$units</arglist>" phys.tag || fail "the units in the tag file: $(grep -F 'arglist>units' phys.tag)"
grep -qF 'After them.' out_phys/html/classq.html || fail "the member after the literals"
python3 "$FIXTURES/check_site.py" out_phys/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# A message about a comment's text names the line the text is on: after an
# empty one-line comment, and in a run that begins with empty lines.
mkdir -p doclines
cat > doclines/d.vhd <<'VHD'
entity dl is
  port (clk : in bit);
end entity;
architecture rtl of dl is
  --!
  signal a : bit;
  --! first \qa
  signal b : bit;
  --!
  --!
  --! second \qb
  signal c : bit;
begin
end architecture;
VHD
conf doclines out_doclines "GENERATE_HTML = NO" "GENERATE_XML = YES" "WARN_LOGFILE = doclines.log" > Vdoclines
run Vdoclines
expect_eq "status of the comment lines" 0 "$rc"
expect_eq "the comment lines" "$PWD/doclines/d.vhd:7: Warning: Found unknown command \`\\qa'
$PWD/doclines/d.vhd:11: Warning: Found unknown command \`\\qb'" "$(grep -F 'unknown command' doclines.log)"
