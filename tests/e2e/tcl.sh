# Tcl sources: procedures in namespaces, [incr Tcl] classes, command
# substitutions, documentation comments, a parse error that costs its
# command only, and listings.
mkdir -p src
cat > src/a.tcl <<'T'
proc ::a::b {x {y 2}} {}
itcl::class A { method m {} {}; variable v }
myproc c {x} {}
## Documents f.
proc f {} {}
proc g {} {} ;#< Does g.
T
# A tab-indented line, a "##" block and a call of a::b from another
# namespace.
printf '%s\n' '## The caller.' 'proc ::n::caller {} {' '	set r [a::b 1]' '	return $r' '}' > src/calls.tcl
cat > src/broken.tcl <<'T'
puts {a b}c
## Read all the same.
proc late {} {}
T
# Every fixture is a complete script, as tclsh sees it.
if command -v tclsh >/dev/null 2>&1; then
  for f in src/*.tcl; do
    [ "$(printf 'puts [info complete [read [open %s]]]' "$f" | tclsh)" = 1 ] || fail "$f is no complete script"
  done
else
  echo "tclsh not installed: the fixtures are not checked as complete scripts"
fi
cat > Vezuzida <<'V'
INPUT = src
FILE_PATTERNS = *.tcl
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
EXTRACT_ALL = YES
SOURCE_BROWSER = YES
REFERENCED_BY_RELATION = YES
TCL_SUBST = myproc=proc
HTML_TIMESTAMP = NO
V
run
expect_eq "status" 0 "$rc"
for f in a calls broken; do
  grep -q "^Parsing .*/src/$f.tcl\.\.\.$" out.txt || fail "no progress line for $f.tcl"
done
grep -qxF "$PWD/src/broken.tcl:1: Warning: no blank between a closing brace and \"c\"; they are read as two words" err.txt ||
  fail "no separator warning: $(cat err.txt)"
if grep -q 'closing brace' out.txt; then fail "a warning on the standard output: $(cat out.txt)"; fi

page=out/html/namespacea.html
[ -f "$page" ] || fail "no page of namespace a"
grep -qF 'a Namespace Reference' "$page" || fail "$page has no title"
grep -q '>b</a>' "$page" || fail "b is not listed in namespace a"
grep -qF '>b</a> x ?y?</td>' "$page" || fail "the summary of b runs its optional argument in: $(grep -o '>b</a>[^<]*' "$page")"
page=out/html/classA.html
[ -f "$page" ] || fail "no page of class A"
grep -qF 'A Class Reference' "$page" || fail "$page has no title"
grep -q '>m</a>' "$page" || fail "m is not listed in A"
grep -q '>v</a>' "$page" || fail "v is not listed in A"
page=out/html/a_8tcl.html
grep -q '>c</a>' "$page" || fail "the substituted myproc does not declare c"
grep -qF 'Documents f.' "$page" || fail "f lacks its documentation"
grep -qF 'Does g.' "$page" || fail "g lacks its brief"
grep -qF 'Read all the same.' out/html/broken_8tcl.html || fail "the procedure after the parse error is lost"

# The listings.
page=out/html/a_8tcl_source.html
for want in '<span class="keyword">proc</span>' '<span class="comment">## Documents f.</span>'; do
  grep -qF "$want" "$page" || fail "$page lacks $want"
done
page=out/html/calls_8tcl_source.html
grep -qF '<span class="keyword">set</span>' "$page" || fail "set is no keyword in $page"
grep -q '<a class="code" href="namespacea.html#[0-9a-f]*" title="a::b">a::b</a>' "$page" \
  || fail "the call of a::b is not linked: $(grep -F 'a::b' "$page")"
# The number comes first, so the tab still reaches column 4.
grep -qF '<span class="lineno">    3</span>&#160;    <span class="keyword">set</span>' "$page" \
  || fail "the tab-indented line lost its columns: $(grep -F 'l00003' "$page")"
grep -qF 'Referenced by <a class="el" href="calls_8tcl_source.html#l00002">n::caller()</a>' out/html/namespacea.html \
  || fail "b does not list its caller: $(grep -o 'Referenced by.\{0,80\}' out/html/namespacea.html)"

python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
mkdir again && cp -r src Vezuzida again/
(cd again && run && exit "$rc") || fail "second run: status $?"
diff -r out/html again/out/html >/dev/null || fail "two runs write different pages"
# The parse error is a warning like any other: quiet runs show it, and the
# warning format and log file take it.
(cd again && printf '%s\n' 'QUIET = YES' 'WARN_FORMAT = "$line of $file: $text"' 'WARN_LOGFILE = w.log' >> Vezuzida &&
  run && exit "$rc") || fail "a quiet run: status $?"
grep -qxF "1 of $PWD/again/src/broken.tcl: Warning: no blank between a closing brace and \"c\"; they are read as two words" \
  again/w.log ||
  fail "the separator warning is not in the log: $(cat again/w.log)"
if grep -q 'closing brace' again/out.txt again/err.txt; then fail "the warning is printed besides the log"; fi
# Code as real libraries write it, run as a project of its own.
mkdir real && cd real && mkdir src
cat > src/globs.tcl <<'T'
# @mdgen OWNER: mpformats/*.tcl
## Documented after the glob.
proc afterglob {} {}
T
# A documented proc calling a private one; a namespace named with colons at
# its end; a TclOO method named after the built-in it calls.
cat > src/m.tcl <<'T'
namespace eval M {
    ## The public entry.
    proc api {x} { return [helper $x] }
    ## \private
    proc helper {x} { return $x }
}
namespace eval ::snit:: {
    ## In snit.
    proc sn {} {}
}
namespace eval :: {
    ## A global one.
    proc gl {} {}
}
## A counter.
oo::class create Counter {
    ## Counts.
    method incr {n by} { incr n $by }
}
T
# Procedure names holding characters of C declarations: a Tcl name is a
# word, shown and looked up as written.
cat > src/names.tcl <<'T'
namespace eval ::ex {
    ## Raises to a power.
    proc rat**int {a b} {}
    ## Globs.
    proc s* {a} {}
    ## A lambda.
    proc lambda@ {x} {}
    ## Generates.
    proc gen(DT,Arg) {} {}
    ## Reports.
    proc extract,error {x} {}
    ## Calls them.
    proc caller {} { return [rat**int 1 [s* 2]] }
}
T
cat > Vezuzida <<'V'
INPUT = src
FILE_PATTERNS = *.tcl
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
GENERATE_XML = YES
SOURCE_BROWSER = YES
REFERENCES_RELATION = YES
HTML_TIMESTAMP = NO
V
run
expect_eq "status of the real-code project" 0 "$rc"
grep -q "not closed" out.txt err.txt && fail "a glob in a comment opened a C comment: $(grep -h 'not closed' out.txt err.txt)"
grep -q '<name>afterglob</name>' out/xml/globs_8tcl.xml || fail "afterglob is not documented"
grep -qF 'The public entry.' out/html/namespaceM.html || fail "api is on no page of M"
grep -q 'helper' out/html/namespaceM.html && fail "the private helper is on the page of M"
grep -q 'QGDict\|Invalid null key' out.txt err.txt && fail "an internal message reached the output: $(grep -h QGDict out.txt err.txt)"
grep -q '<compoundname>snit</compoundname>' out/xml/namespacesnit.xml || fail "no namespace snit"
grep -q '<name>sn</name>' out/xml/namespacesnit.xml || fail "sn is not in snit"
ls out/xml | grep_q 'snit_1_1' && fail "a namespace of an empty name: $(ls out/xml)"
grep -q '<name>gl</name>' out/xml/m_8tcl.xml || fail "gl is not a global proc"
grep -q 'References' out/html/classCounter.html && fail "the built-in incr refers to the method: $(grep -o 'References.\{0,80\}' out/html/classCounter.html)"
for n in 'rat\*\*int' 's\*' 'lambda@' 'gen(DT,Arg)' 'extract,error'; do
  grep -q "<name>$n</name>" out/xml/namespaceex.xml \
    || fail "the Tcl name $n is not kept as written: $(grep -o '<name>[^<]*</name>' out/xml/namespaceex.xml | tr '\n' ' ')"
done
grep -qF 'References <a class="el" href="names_8tcl_source.html#l00003">rat**int()</a>, and' out/html/namespaceex.html \
  || fail "the call of rat**int is not found: $(grep -o 'References.\{0,120\}' out/html/namespaceex.html)"
grep -qF 'title="ex::s*">s*</a>' out/html/names_8tcl_source.html || fail "the call of s* is not linked in the listing"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
cd ..

# A proc defined in both branches of an `if` is one proc: no warning names
# its arguments as part of a symbol, and the second definition's text
# documents it when the first has none.
mkdir -p twice && cd twice
cat > t.tcl <<'TCL'
## \file t.tcl Twice.
namespace eval ::asn {}
if {[package vsatisfies [package provide Tcl] 8.5]} {
    proc ::asn::getByte {data_var byte_var} { return 1 }
} else {
    ## Reads one byte.
    proc ::asn::getByte {data_var byte_var} { return 2 }
}
TCL
printf 'INPUT = t.tcl\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n' > Vezuzida
run
expect_eq "status of the proc defined twice" 0 "$rc"
grep -q 'was not declared\|no matching' err.txt && fail "the second definition is read as another symbol: $(cat err.txt)"
grep -q 'Reads one byte' out/xml/namespaceasn.xml || fail "the second definition's text is lost: $(ls out/xml)"
cd ..

# A proc defined in both branches of an `if` after plain comment banners:
# the warning names it once, without its arguments run into the name.
mkdir -p banner && cd banner
cat > asn.tcl <<'TCL'
#-----------------------------------------------------------------------------
# asnGetByte : Retrieve a single byte from the data (unsigned)
#-----------------------------------------------------------------------------
namespace eval ::asn {}
if {[package vsatisfies [package present Tcl] 8.5.0]} {
    proc ::asn::asnGetByte {data_var byte_var} { return 1 }
} else {
    proc ::asn::asnGetByte {data_var byte_var} { return 2 }
}
TCL
printf 'INPUT = asn.tcl\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n' > Vezuzida
run
expect_eq "status of the banner case" 0 "$rc"
grep -qxF "$PWD/asn.tcl:6: Warning: Member asnGetByte (function) of namespace asn is not documented." err.txt \
  || fail "the undocumented proc is not named as written: $(grep -F asnGetByte err.txt)"
expect_eq "warnings about asnGetByte" 1 "$(grep -c 'Member asnGetByte' err.txt)"
cd ..

# Every message about a documentation block names its file and line; the
# methods of TclOO and clay class bodies are members of their classes.
mkdir -p oo && cd oo
cat > oo.tcl <<'TCL'
namespace eval ::lg {}
## Procedure Header
# x <level>
proc ::lg::console {args} { return 1 }

## A TclOO class.
oo::class create ::lg::Reader {
    ## Reads.
    method read {chan} { return 1 }
    constructor {} {}
}
oo::define ::lg::Reader {
    ## Closes.
    method close {} {}
}
oo::define ::lg::Reader method peek {n} { return $n }
## A practcl-style class.
::clay::define ::practcl::object {
    superclass ::lg::Reader
    ## Lists the aliases.
    method Aliases {} { return {} }
    method Array {name {values {}}} { return $name }
}
::clay::define ::practcl::object {
    method again {} {}
}
oo::class create ::tcl::chan::impl {
    method watch {} {}
}
::tool::define ::tool::object {
    method ancestors {{reverse 0}} {}
}
tool::class create ::tool::organelle {
    method organ {} {}
}
## A snit type in a namespace made with it.
snit::type ::tie::std::array {
    ## Gets.
    method get {key} { return $key }
    typemethod make {} {}
}
TCL
printf 'INPUT = oo.tcl\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "status of the TclOO case" 0 "$rc"
grep -q '<unknown>' err.txt && fail "a message without its place: $(grep -F '<unknown>' err.txt)"
grep -qxF "$PWD/oo.tcl:3: Warning: Unsupported xml/html tag <level> found" err.txt \
  || fail "the tag warning does not name oo.tcl:3: $(cat err.txt)"
for m in read close peek; do
  grep -q "<name>$m</name>" out/xml/classlg_1_1Reader.xml || fail "$m is not a member of lg::Reader"
done
grep -q 'Reads.' out/xml/classlg_1_1Reader.xml || fail "read lost its documentation"
page=out/xml/classpractcl_1_1object.xml
[ -f "$page" ] || fail "no class practcl::object: $(ls out/xml)"
for m in Aliases Array again; do
  grep -q "<name>$m</name>" "$page" || fail "$m is not a member of practcl::object"
done
grep -q 'A practcl-style class.' "$page" || fail "the clay class lost its documentation"
grep -q 'Lists the aliases.' "$page" || fail "Aliases lost its documentation"
grep -q 'Internal inconsistency' err.txt && fail "a class without its scope: $(grep -F 'Internal inconsistency' err.txt)"
grep -q '<name>ancestors</name>' out/xml/classtool_1_1object.xml || fail "ancestors is not a member of tool::object"
grep -q '<name>organ</name>' out/xml/classtool_1_1organelle.xml || fail "organ is not a member of tool::organelle"
for m in get make; do
  grep -q "<name>$m</name>" out/xml/classtie_1_1std_1_1array.xml || fail "$m is not a member of the snit type"
done
grep -q 'Gets.' out/xml/classtie_1_1std_1_1array.xml || fail "get lost its documentation"
grep -q '<basecompoundref[^>]*>::lg::Reader</basecompoundref>\|<basecompoundref[^>]*>lg::Reader</basecompoundref>' "$page" \
  || fail "the superclass is lost: $(grep -o '<basecompoundref.*' "$page")"
cd ..

# Names with control characters: the HTML drops them, as the XML does, in
# the lists, on the pages and in the listing, and the names of the pages
# (which every link holds) code them.
mkdir -p ctrl && cd ctrl
printf '## \\file c.tcl Controls.\n## A proc.\nproc a\001b {} {\n  return 1\n}\n' > c.tcl
printf 'namespace eval n\002s {\n  ## In it.\n  proc p {} {}\n}\n## A class.\nitcl::class K\001L { method m {} {} }\n' >> c.tcl
printf 'INPUT = c.tcl\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n' > Vezuzida
run
expect_eq "status of the control-character name" 0 "$rc"
grep -l $'[\x01\x02]' out/html/*.html out/html/search/*.html && fail "a control character reached the HTML"
ls out/html | grep $'[\x01\x02]' && fail "a control character in a page name"
[ -s out/html/classK_x01L.html ] || fail "no page of K^AL: $(ls out/html | grep -i class)"
grep -qF '<li>ab()' out/html/globals.html || fail "the proc is not listed: $(grep -a '<li>' out/html/globals.html)"
if command -v xmllint >/dev/null 2>&1; then
  for f in out/html/*.html; do xmllint --noout "$f" 2>> lint.txt || fail "$f is not well-formed: $(head -3 lint.txt)"; done
fi
cd ..

# One slip costs the command it is in: each case is a file with one fault
# (the warning it must give, one line naming the file and the line where the
# trouble starts) and procedures after it that must stay. Valid [incr Tcl]
# and TclOO give no warning at all.
mkdir -p slips && cd slips
cat > dupfor.tcl <<'T'
## First.
proc first {a} {
    return $a
}

## Scaling.
proc getScalingPct {} {
    set pct 100
    for {set i 0} {$i < 10} {incr i} {
    for {set i 0} {$i < 10} {incr i} {
        incr pct
    }
    return $pct
}

## Later.
proc later {b} {
    return $b
}
T
printf '%s\n' 'proc cut {x} {' '    if {$x} {' '        return $x' '    }' '## After.' 'proc after {y} {' \
  '    return $y' '}' > lostbrace.tcl
printf '%s\n' 'proc glued {x} {' '    return $x' '}(' 'proc next {y} {' '    return $y' '}' > glued.tcl
printf '%s\n' 'oo::class create X {' '    method a {} {' '        return 1' '    }' '        return 0' '    }' \
  '    method b {} {' '        return 2' '    }' '}' 'proc after {} {}' > strayclose.tcl
printf '%s\n' 'proc {strayname {c} {' '    return $c' '}' 'proc kept {} {' '    return 1' '}' > strayname.tcl
cat > valid.tcl <<'T'
package require Itcl
## A class.
itcl::class Widget {
    inherit Base
    ## Makes one.
    constructor {args} {
        Base::constructor {*}$args
    } {
        eval configure $args
    }
    ## Declared here, defined below.
    method draw
    ## Destroys it.
    destructor {
        puts bye
    }
}
itcl::body Widget::draw {} { return 1 }
## A TclOO class made first, defined after.
oo::class create Plain
oo::define Plain method m {} { return 2 }
T
while IFS='|' read -r file want keep; do
  printf 'INPUT = %s\nOUTPUT_DIRECTORY = out-%s\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' \
    "$file" "$file" > Vezuzida
  run
  expect_eq "status for $file" 0 "$rc"
  if [ "$want" = - ]; then
    ! grep -q 'Warning' err.txt || fail "$file: warnings for valid code: $(cat err.txt)"
  else
    expect_eq "warnings for $file" 1 "$(grep -c 'Warning' err.txt)"
    grep -qxF "$PWD/$file:$want" err.txt || fail "$file: no warning [$want]: $(cat err.txt)"
  fi
  for name in ${keep//,/ }; do
    grep -rq "<name>$name</name>" out-$file/xml || fail "$file: $name is lost: $(cat err.txt)"
  done
done <<'CASES'
dupfor.tcl|10: Warning: unbalanced brace opened at line 10: its word runs to the end of the body it stands in|first,getScalingPct,later
lostbrace.tcl|1: Warning: unbalanced brace opened at line 1; its word is taken to end at line 4|cut,after
glued.tcl|3: Warning: no blank between a closing brace and "("; they are read as two words|glued,next
strayname.tcl|1: Warning: unbalanced brace opened at line 1; its word is taken to end at line 3|kept
strayclose.tcl|6: Warning: stray '}' at line 6 closes the word opened at line 1 early; it is read on to line 10|a,b,after
valid.tcl|-|Widget,constructor,draw,destructor,Plain,m
CASES
grep -q 'After\.' out-lostbrace.tcl/xml/lostbrace_8tcl.xml || fail "the comment after the cut lost its procedure"
cd ..

# Where a comment goes: consecutive "##" lines are one block; a block in a
# procedure's body is that procedure's in-body text and documents nothing
# after it; an [incr Tcl] member is one member, whatever its class body and
# its itcl::body say of it.
mkdir -p docs && cd docs
cat > five.tcl <<'T'
## Doc of five line one.
## Doc of five line two.
proc ns::five {} {}
## Three one.
## Three two.
## Three three.
proc ns::three {} {}
## Doc of create.
proc Tree::create {} {
    set x 1
    ## Update the display
    # when necessary.
    update
    set y 2 ;#< Not the brief of configure.
}
proc Tree::configure {} {
    set y 2
}
## Doc of other.
proc Tree::other {} {
    ## Inside other.
    set z 3
}
T
cat > widget.tcl <<'T'
## A class.
itcl::class Foo {
    constructor {args} { Base::constructor {*}$args } {}
    ## Run it.
    method run {} {}
    ## A class procedure.
    proc helper {x} {}
    private { ## Hidden.
        method _hidden }
    ## One for the class.
    common count 0
}
## Runs it again.
itcl::body Foo::run {} {
    return 1
}
itcl::body Foo::helper {x} {return $x}
itcl::body Foo::_hidden {} {}
itcl::configbody Foo::opt {puts x}
T
printf 'INPUT = five.tcl widget.tcl\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\n' > Vezuzida
run
expect_eq "status of the comment cases" 0 "$rc"
! grep -q 'Warning' err.txt || fail "warnings for valid code: $(cat err.txt)"
# member|attribute=value ...|detailed text|in-body text ("-": empty)
python3 - out/xml > got.txt <<'PY'
import sys, os, re, xml.etree.ElementTree as ET
def text(node, tag):
    part = node.find(tag)
    return re.sub(r'\s+', ' ', ' '.join(part.itertext())).strip() if part is not None else ''
for name in sorted(os.listdir(sys.argv[1])):
    if not name.startswith(('class', 'namespace')): continue
    for cd in ET.parse(os.path.join(sys.argv[1], name)).getroot().iter('compounddef'):
        for md in cd.iter('memberdef'):
            loc = md.find('location')
            print('%s::%s|prot=%s static=%s body=%s|%s|%s' % (cd.findtext('compoundname'), md.findtext('name'),
                  md.get('prot'), md.get('static'), loc.get('bodystart'),
                  (text(md, 'briefdescription') + ' ' + text(md, 'detaileddescription')).strip() or '-',
                  text(md, 'inbodydescription') or '-'))
PY
while IFS= read -r want; do
  grep -qxF "$want" got.txt || fail "no member [$want]: $(cat got.txt)"
done <<'CASES'
ns::five|prot=public static=no body=3|Doc of five line one. Doc of five line two.|-
ns::three|prot=public static=no body=7|Three one. Three two. Three three.|-
Tree::create|prot=public static=no body=9|Doc of create.|Update the display when necessary.
Tree::configure|prot=public static=no body=16|-|-
Tree::other|prot=public static=no body=20|Doc of other.|Inside other.
Foo::constructor|prot=public static=no body=3|-|-
Foo::run|prot=public static=no body=14|Run it. Runs it again.|-
Foo::helper|prot=public static=yes body=17|A class procedure.|-
Foo::_hidden|prot=private static=no body=18|Hidden.|-
Foo::count|prot=public static=yes body=11|One for the class.|-
CASES
expect_eq "members of Foo, each once" 5 "$(grep -c '^Foo::' got.txt)"
[ ! -e out/xml/namespaceFoo.xml ] || fail "the class procedure made a namespace: $(grep '<name>' out/xml/namespaceFoo.xml)"
cd ..
true
