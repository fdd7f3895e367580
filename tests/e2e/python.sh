# Python sources: module names from the package directories, docstrings,
# classes with dotted bases, defaults, static methods, "self." variables,
# a variable on a last line without a line end, and the highlighted
# listing with its links.
mkdir -p src/a/b
cat > src/a/__init__.py <<'P'
"""The a package.

Holds b.
"""
P
: > src/a/b/__init__.py
cat > src/a/b/c.py <<'P'
## @package a.b.c
#  The c module.

import base

def g(a, b):
    """Adds."""
    return a + b

class C(base.Base):
    """A class C."""

    def __init__(self, x, y=g(1, 2)):
        """Makes a C."""
        self.v = 1

    @staticmethod
    def s(z):
        pass

    def t(self):
        # note
        print(x)
        print x
        return None

def f(x):
    """Calls g."""
    return g(x, 1)
P
printf 'X = 5' >> src/a/b/c.py
cat > Vezuzida <<'V'
INPUT = src
RECURSIVE = YES
FILE_PATTERNS = *.py
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
SOURCE_BROWSER = YES
EXTRACT_ALL = YES
SEARCHENGINE = YES
HTML_TIMESTAMP = NO
CLASS_DIAGRAMS = NO
V
run
expect_eq "status" 0 "$rc"
[ -s err.txt ] && fail "unexpected warnings: $(head -5 err.txt)"
for f in a/__init__.py a/b/__init__.py a/b/c.py; do
  grep -qF "Parsing file $PWD/src/$f..." out.txt || fail "no progress line for $f"
done
grep -B1 -F "Parsing file $PWD/src/a/b/c.py..." out.txt | head -1 | grep_q -F "Reading $PWD/src/a/b/c.py..." \
  || fail "the progress line does not follow the reading line"

html=out/html
page=$html/namespacea_1_1b_1_1c.html
[ -f "$page" ] || fail "no page of a.b.c: $(ls $html)"
grep -q '<title>.*a\.b\.c Namespace Reference</title>' "$page" || fail "a.b.c page title: $(grep '<title>' "$page")"
grep -q 'The a package' $html/namespacea.html || fail "a's page lacks its docstring"
grep -q 'namespacea_1_1b_1_1c.html' $html/namespaces.html || fail "the namespace list lacks a.b.c"
grep -q 'namespacea_1_1b.html' $html/namespaces.html || fail "the namespace list lacks a.b"
grep -qa "namespacea.html" $html/search/namespaces_61.js || fail "the search data lack the namespace a"
grep -qa "'c',\['C',\['../classa_1_1b_1_1c_1_1C.html'" $html/search/all_63.js || fail "the search data lack C"
# X on the last line without a line end.
grep -q 'X.*= 5' "$page" || fail "X = 5 is not documented"

cls=$html/classa_1_1b_1_1c_1_1C.html
[ -f "$cls" ] || fail "no page of C"
grep -q 'Inherits.*Base' "$cls" || fail "C does not record its base"
grep -q '<em>y</em> = <code><a class="el" href="[^"]*">g</a>(1,&#160;2)</code>' "$cls" || fail "y's default is not g(1, 2)"
grep -q 'Static Public Member Functions' "$cls" || fail "s is not static"
[ "$(grep -c 'memitem:' "$cls")" -ge 4 ] || fail "members of C are missing"
grep -A3 'Static Public Member Functions' "$cls" | grep_q '>t<' && fail "t is static too"
grep -q '>v<' "$cls" || fail "self.v is not a variable of C"

src=$html/c_8py_source.html
[ -f "$src" ] || fail "no listing of c.py"
for want in '<span class="keyword">def </span>' '<span class="keywordflow">print</span> x' \
            '<span class="keywordtype">None</span>' '<span class="comment"># note</span>'; do
  grep -qF "$want" "$src" || fail "listing lacks $want"
done
grep -qF '        print(x)' "$src" || fail "print(x) is not written as a call"
grep -q '<span class="keywordflow">return</span> <a class="code" href="namespacea_1_1b_1_1c.html#[a-z0-9]*"[^>]*>g</a>(x, 1)' "$src" \
  || fail "the call of g is not linked: $(grep 'g(x, 1)' "$src")"

python3 "$FIXTURES/check_site.py" $html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

mv out first
run
expect_eq "second status" 0 "$rc"
diff -r first out > diff.txt || fail "two runs differ: $(head -20 diff.txt)"

# Code as written today: annotations, a raw string holding a double quote,
# a raw docstring, a signature over several lines and non-ASCII names.
mkdir -p modern
cd modern
mkdir -p src
cat > src/m.py <<'P'
import re

tspecials = re.compile(r'[ \(\)<>@,;:\\"/\[\]\?=]')

def simple(self, a: int, b: str = "(") -> str:
    """Simple doc."""
    return b

class Message:
    """The message."""

    def __init__(
        self,
        policy: "Policy" = None,
    ):
        r"""Makes one \d."""
        self.policy = policy

def größe():
    """Size."""

def hook(f: t.Callable[[t.IO, bool], bool], sep=";, ") -> None:
    """Hook doc."""
P
# A module whose docstring follows a copyright block, and a decorated class
# whose docstring follows a blank line.
cat > src/lead.py <<'P'
#!/usr/bin/env python3
# Copyright (C) the authors
# Contact: nobody

"""The lead module."""

@extend
class Lead(Base):

    """+
    Lead extends its base.
    """

    def f(self):
        """+
        F of the lead.
        """
P
cat > Vezuzida <<'V'
INPUT = src
FILE_PATTERNS = *.py
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
GENERATE_XML = YES
SOURCE_BROWSER = YES
EXTRACT_ALL = YES
HTML_TIMESTAMP = NO
V
run
expect_eq "modern status" 0 "$rc"
[ -s err.txt ] && fail "unexpected warnings on modern code: $(head -5 err.txt)"
ns=out/xml/namespacem.xml
grep -q '<argsstring>(self, int a, str b=&quot;(&quot;) -&gt; str</argsstring>' $ns \
  || fail "simple lost its parameters: $(grep argsstring $ns)"
grep -A25 '<name>simple</name>' $ns | grep_q 'Simple doc.' || fail "simple lost its docstring"
hook_params=$(sed -n '/<name>hook<\/name>/,/<\/memberdef>/p' $ns | grep -o '<declname>[^<]*' | sed 's/<declname>//' | tr '\n' ' ')
expect_eq "parameters of hook" "f sep " "$hook_params"
grep -q '<name>größe</name>' $ns || fail "größe is cut: $(grep '<name>' $ns)"
cls=out/xml/classm_1_1Message.xml
[ -f "$cls" ] || fail "Message is gone: $(ls out/xml)"
grep -A20 '<name>__init__</name>' $cls | grep_q 'Makes one' || fail "the raw docstring of __init__ is lost"
grep -A30 '<name>__init__</name>' $cls | grep_q '<location file="[^"]*m.py" line="12"' \
  || fail "__init__ is not defined on the line of its def: $(grep -A30 '<name>__init__</name>' $cls | grep '<location')"
grep -q '<name>policy</name>' $cls || fail "self.policy is not a variable of Message"
grep -q 'The lead module' out/xml/namespacelead.xml || fail "the docstring after the comment block is lost"
grep -q 'Lead extends its base' out/xml/classlead_1_1Lead.xml || fail "the decorated class lost its docstring"
grep -q 'F of the lead' out/xml/classlead_1_1Lead.xml || fail "the decorated class's method lost its docstring"

# A method that replaces its base's method of the same name, with other
# parameters, is listed once in the derived class, as reimplementing it.
mkdir -p over/src && cd over
cat > src/o.py <<'P'
## A base.
class Base:
    def run(self, a):
        """Runs the base."""

## A derived class.
class Derived(Base):
    def run(self, a, b=1):
        """Runs the derived."""
P
printf 'INPUT = src\nFILE_PATTERNS = *.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "override status" 0 "$rc"
d=out/xml/classo_1_1Derived.xml
expect_eq "run listed once in Derived" 2 "$(grep -c "<name>run</name>" $d)" # the member and its one row among all members
grep -q '<reimplements refid="[^"]*">run</reimplements>' $d || fail "Derived.run does not reimplement Base.run: $(grep -n 'reimpl\|<name>run' $d)"
cd ..

# Annotated variables of a module and a class: the annotation is the type,
# a value makes a class attribute, a bare declaration does not. A class
# docstring documents the class, not its first member too.
mkdir -p annotated/src && cd annotated
cat > src/n.py <<'P'
LIMIT: int = 3

class Counter:
    """Counts."""

    count: int = 0
    name: str

    def bump(self, step: int = 1, *, quiet: bool = False):
        self.count += step

class Last:
    """The last class."""
P
printf 'INPUT = src\nFILE_PATTERNS = *.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "annotated status" 0 "$rc"
c=out/xml/classn_1_1Counter.xml
grep -A3 '<memberdef kind="variable"[^>]*static="yes"' $c | grep_q '<type>int</type>' \
  || fail "count is not a static int: $(grep -A3 '<memberdef kind="variable"' $c)"
grep -A3 '<memberdef kind="variable"[^>]*static="no"' $c | grep_q '<type>str</type>' \
  || fail "name is not a str member: $(grep -A3 '<memberdef kind="variable"' $c)"
grep -A4 '<memberdef kind="variable"' out/xml/namespacen.xml | grep_q '<type>int</type>' \
  || fail "LIMIT lost its annotation: $(grep -A4 '<memberdef' out/xml/namespacen.xml)"
grep '<argsstring>' $c | grep_q '\*, bool quiet=False' || fail "bump lost its * marker: $(grep '<argsstring>' $c)"
grep -A20 '<name>bump</name>' $c | grep_q 'Counts' && fail "the class docstring documents bump too"
cd ..

# Lines as real code writes them: comments after a class header, after a
# header with a return annotation and inside a parameter list over several
# lines; docstrings in plain quotes; banner comments; a base made by a call
# and a metaclass keyword; module variables whose value is no literal.
mkdir -p lines/src && cd lines
cat > src/m.py <<'P'
import sys
import threading

WIN = sys.platform.startswith("win32")
LOCK = threading.Lock()
NAMES = ["a"]
COUNT = 3
SCALED = 3 * COUNT
LIMIT: int = sys.maxsize

class K(object):  # noqa: N801
    """Doc of K."""

    def run(self):
        """Doc of run."""
        return 3

def f(user: bool = False) -> str:  # noqa: ARG001
    """Doc of f."""
    return ""

class Jar(dict):
    """The jar."""

    def get(  # type: ignore[override]
        self, name: str, default=None
    ) -> str | None:
        """Doc of get."""
        return None

    def set(self, name, value):
        """Doc of set."""

def g():
    "Doc of g in plain quotes"
    return 2

def h():
    'Doc of h, \'quoted\''
    return 2

def decorated(x: int, *, flag: bool = False) -> int:
    """Decorated doc."""
    return x

class Magic:
    """Magic."""

    ########################
    # PYTHON MAGIC METHODS #
    ########################

    def __deepcopy__(self, memo):
        """Copies deeply."""
        return self

class QuerySet:
    """A query set."""

class BaseManager:
    """A base manager."""

class Manager(BaseManager.from_queryset(QuerySet)):
    """A manager."""

class ModelBase(type):
    """The metaclass."""

class Model(BaseManager, metaclass=ModelBase):
    """A model."""
P
printf 'INPUT = src\nFILE_PATTERNS = *.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nHTML_TIMESTAMP = NO\n' > Vezuzida
run
expect_eq "lines status" 0 "$rc"
[ -s err.txt ] && fail "unexpected warnings on lines: $(head -5 err.txt)"
x=out/xml
# member_of FILE NAME: the detailed documentation of member NAME in FILE.
member_doc() { sed -n "/<name>$2<\/name>/,/<\/memberdef>/p" "$1" | sed -n '/<detaileddescription>/,/<\/detaileddescription>/p' | tr -s ' \n' ' '; }
grep -q 'Doc of K' $x/classm_1_1K.xml || fail "K lost its docstring after a header comment"
member_doc $x/classm_1_1K.xml run | grep_q 'Doc of run' || fail "run is not a documented method of K"
grep -q '<name>run</name>' $x/namespacem.xml && fail "run moved to the module"
member_doc $x/namespacem.xml f | grep_q 'Doc of f' || fail "f lost its docstring after a header comment"
for m in get set; do
  member_doc $x/classm_1_1Jar.xml $m | grep_q "Doc of $m" || fail "Jar.$m is lost or undocumented"
done
grep -q '<argsstring>(self, str name, default=None) -&gt; str|None</argsstring>' $x/classm_1_1Jar.xml \
  || fail "Jar.get lost its parameters: $(grep argsstring $x/classm_1_1Jar.xml)"
member_doc $x/namespacem.xml g | grep_q 'Doc of g in plain quotes' || fail "the double-quoted docstring is lost"
member_doc $x/namespacem.xml h | grep_q "Doc of h, &apos;quoted&apos;<" || fail "the single-quoted docstring is lost: $(member_doc $x/namespacem.xml h)"
# The detailed entry shows the return annotation the summary row shows.
grep -A30 'class="memname">def m.decorated' out/html/namespacem.html | sed 's/<[^>]*>//g' | tr -d '\n' | grep_q ')[[:space:]]*-&gt; int' \
  || fail "the detailed entry of decorated lacks -> int"
mg=$x/classm_1_1Magic.xml
sed -n '/<name>__deepcopy__<\/name>/,/<\/memberdef>/p' $mg | grep_q 'MAGIC' && fail "the banner documents __deepcopy__"
member_doc $mg __deepcopy__ | grep_q 'Copies deeply' || fail "__deepcopy__ lost its docstring"
bases() { grep -o '<basecompoundref[^>]*>[^<]*' "$1" | sed 's/.*>//' | tr '\n' ';'; }
expect_eq "bases of Manager" "BaseManager.from_queryset(QuerySet);" "$(bases $x/classm_1_1Manager.xml)"
grep '<basecompoundref' $x/classm_1_1Manager.xml | grep_q refid && fail "the call base is linked"
grep -q 'derivedcompoundref' $x/classm_1_1QuerySet.xml && fail "QuerySet claims Manager derives from it"
expect_eq "bases of Model" "m.BaseManager;" "$(bases $x/classm_1_1Model.xml)"
grep -q 'derivedcompoundref' $x/classm_1_1ModelBase.xml && fail "the metaclass is drawn as a base"
# vartype NAME: the type of module variable NAME.
vartype() { sed -n "/<memberdef kind=\"variable\"/,/<\/memberdef>/p" $x/namespacem.xml | grep -B3 "<name>$1</name>" | grep -o '<type>.*</type>' | sed 's/<[^>]*>//g'; }
for case in "WIN:" "LOCK:" "NAMES:list" "COUNT:int" "SCALED:" "LIMIT:int"; do
  expect_eq "type of ${case%%:*}" "${case#*:}" "$(vartype ${case%%:*})"
done
grep -q '<initializer>= sys.platform.startswith' $x/namespacem.xml || fail "WIN lost its value: $(grep -A1 '<name>WIN' $x/namespacem.xml)"
cd ..

# An undocumented override keeps its own parameters; only the text comes
# from the base.
mkdir -p override && cd override
cat > m.py <<'P'
class Base:
    def f(self, form_class=None, choices=None, **kwargs):
        """Documented f."""
        return 1


class Child(Base):
    def f(self, **kwargs):
        return 2
P
printf 'INPUT = m.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "override status" 0 "$rc"
x=out/xml/classm_1_1Child.xml
params=$(sed -n '/<name>f<\/name>/,/<\/memberdef>/p' $x | grep -o '<declname>[^<]*' | sed 's/<declname>//' | tr '\n' ' ')
expect_eq "parameters of Child.f" "self **kwargs " "$params"
sed -n '/<name>f<\/name>/,/<\/memberdef>/p' $x | grep_q 'Documented f.' || fail "Child.f did not inherit the text"
grep -A12 'class="memname">def m.Child.f' out/html/classm_1_1Child.html | grep_q 'form_class' \
  && fail "the page shows the base's parameters for Child.f"
cd ..

# In a project of Python and C++, Python names link within Python: a type
# named like a C++ class of the package's name is no link to it.
mkdir -p mixed/pkg && cd mixed
: > pkg/__init__.py
printf 'def f(x: str) -> dict:\n    """Doc of f."""\n    return {}\n' > pkg/mod.py
printf '/// The package.\nnamespace pkg {\n/// A string.\nclass str {};\n/// A map.\nclass dict {};\n}\n' > lib.hpp
printf 'INPUT = pkg lib.hpp\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "mixed status" 0 "$rc"
grep -l '<name>f</name>' out/xml/namespacepkg*.xml > /dev/null || fail "f is not documented: $(ls out/xml)"
f=$(grep -l '<name>f</name>' out/xml/namespacepkg*.xml | head -1)
sed -n '/<name>f<\/name>/,/<\/memberdef>/p;/<memberdef.*>$/,/<name>f<\/name>/p' "$f" | grep_q 'refid="classpkg_1_1str\|refid="classpkg_1_1dict' \
  && fail "f's signature links to the C++ classes: $(grep -o '<ref refid="classpkg[^<]*' "$f")"
grep -q 'refid="classpkg_1_1str' "$f" && fail "the Python module links str to the C++ class"
cd ..

# A method calling another through self lists it among its references,
# also after a line that sets a self. variable.
mkdir -p selfcalls && cd selfcalls
cat > m.py <<'P'
class Command:
    """A command."""

    def __init__(self, name):
        """Makes it."""
        self.name = name
        self.check(name)

    def check(self, name):
        """Checks it."""
        return name
P
printf 'INPUT = m.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nSOURCE_BROWSER = YES\nREFERENCES_RELATION = YES\n' > Vezuzida
run
expect_eq "self calls status" 0 "$rc"
sed -n '/<name>__init__<\/name>/,/<\/memberdef>/p' out/xml/classm_1_1Command.xml | grep_q '<references [^>]*>m.Command.check</references>' \
  || fail "__init__ does not list check among its references: $(grep '<references' out/xml/classm_1_1Command.xml)"
grep -qF 'References <a class="el" href="m_8py_source.html#l00009">m.Command.check()</a>' out/html/classm_1_1Command.html \
  || fail "the page of __init__ lacks the reference to check: $(grep -o 'References.\{0,120\}' out/html/classm_1_1Command.html)"
cd ..

# A call is the member's whose body holds it: the calls of a function no
# page documents (EXTRACT_ALL off) and of code at class level after a
# method are no one's, not those of the member above them.
mkdir -p owners && cd owners
cat > m.py <<'P'
## @package m
#  The module.

def run():
    """Runs."""
    return done()

def undoc():
    return later()

class K:
    """K."""
    def meth(self):
        """Meth."""
        return done(1)
    x = later()

def done(n=0):
    """Done."""
    return n

def later():
    """Later."""
    return 2
P
printf 'INPUT = m.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nSOURCE_BROWSER = YES\nREFERENCES_RELATION = YES\nREFERENCED_BY_RELATION = YES\n' > Vezuzida
run
expect_eq "call owners status" 0 "$rc"
# compound | member | what its block lists as references and referenced by
for row in "namespacem|run|done" "classm_1_1K|meth|m.done" "namespacem|done|m.K.meth,run" "namespacem|later|"; do
  IFS='|' read -r compound member want <<< "$row"
  got=$(sed -n "/<name>$member<\/name>/,/<\/memberdef>/p" out/xml/$compound.xml \
    | sed -n 's/.*<reference[a-z]* [^>]*>\([^<]*\)<.*/\1/p' | sort | paste -sd, -)
  expect_eq "references of $member" "$want" "$got"
done
cd ..

# Commented-out code at column 0 inside a class ends neither the method
# nor the class: the methods after it stay in the class.
mkdir -p commented && cd commented
cat > m.py <<'P'
class Reader:
    """Reads."""

    def getcompname(self):
        """The name."""
        return self._compname

##  def getversion(self):
##      return self._version

    def getparams(self):
        """The parameters."""
        return 1
P
printf 'INPUT = m.py\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "commented-out code status" 0 "$rc"
grep -q '<name>getparams</name>' out/xml/classm_1_1Reader.xml || fail "getparams left the class"
grep -q '<name>getparams</name>' out/xml/namespacem.xml && fail "getparams moved to the module"
sed -n '/<name>getparams<\/name>/,/<\/memberdef>/p' out/xml/classm_1_1Reader.xml | grep_q 'The parameters.' \
  || fail "getparams lost its docstring"
sed -n '/<name>getcompname<\/name>/,/<\/memberdef>/p' out/xml/classm_1_1Reader.xml | grep_q 'getversion' \
  && fail "the commented-out code documents getcompname"
cd ..

# The package and the namespace of one name are two scopes: each page,
# list, tree and XML compound holds only its own language's members.
h=mixed/out/html
x=mixed/out/xml
ids=$(grep -o 'refid="[^"]*" kind="namespace"><name>pkg<' $x/index.xml | sed 's/refid="\([^"]*\)".*/\1/' | tr '\n' ' ')
expect_eq "compounds named pkg" "namespacepkg namespacepkg-cpp " "$ids"
grep -q '<innernamespace refid="namespacepkg_1_1mod"' $x/namespacepkg.xml || fail "the package lost its module mod"
grep -q '<innerclass' $x/namespacepkg.xml && fail "the package holds C++ classes: $(grep '<innerclass' $x/namespacepkg.xml)"
classes=$(grep -o '<innerclass refid="[^"]*"' $x/namespacepkg-cpp.xml | tr '\n' ' ')
expect_eq "classes of the C++ namespace" '<innerclass refid="classpkg_1_1str" <innerclass refid="classpkg_1_1dict" ' "$classes"
grep -q '<innernamespace' $x/namespacepkg-cpp.xml && fail "the C++ namespace holds the module mod"
grep -q 'href="namespacepkg_1_1mod.html"' $h/namespacepkg.html || fail "the package page does not list mod"
grep -q 'href="classpkg_1_1str.html"' $h/namespacepkg.html && fail "the package page lists the C++ class str"
grep -q 'href="classpkg_1_1str.html"' $h/namespacepkg-cpp.html || fail "the namespace page does not list str"
grep -q 'href="namespacepkg_1_1mod.html"' $h/namespacepkg-cpp.html && fail "the namespace page lists the module mod"
for page in namespacepkg.html namespacepkg-cpp.html; do
  grep -q "href=\"$page\"" $h/namespaces.html || fail "the namespace list lacks $page"
  grep -q "'../$page'" $h/search/namespaces_70.js || fail "the search data lacks $page"
done

# With the namespace read first the package is the second scope of the
# name; a Python text still means the package by it, a C++ text and a page
# the namespace.
mkdir -p mixed2/pkg && cd mixed2
printf '## @package pkg\n# The package.\n\n## Top of the package.\ndef top():\n    pass\n' > pkg/__init__.py
printf '## @package pkg.mod\n# The module; see \\ref pkg and pkg.top.\n\n## Doc of f.\ndef f(x):\n    return x\n' > pkg/mod.py
printf '/// The namespace; see \\ref pkg.\nnamespace pkg {\n/// A string.\nclass str {};\n}\n' > lib.hpp
printf '# Main\n\nSee \\ref pkg.\n' > main.md
printf 'INPUT = lib.hpp pkg main.md\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\n' > Vezuzida
run
expect_eq "mixed2 status" 0 "$rc"
x=out/xml
# refs FILE: the target (member anchors cut to "_1a") and text of each link
refs() { grep -o '<ref refid="[^"]*" kindref="[a-z]*">[^<]*' "$1" | sed 's/<ref refid="\([^"]*\)".*>/\1 /; s/_1a[0-9a-f]* /_1a /' | tr '\n' ' '; }
expect_eq "references of the module" "namespacepkg-py pkg namespacepkg-py_1a pkg.top " "$(refs $x/namespacepkg_1_1mod.xml)"
expect_eq "references of the namespace" "namespacepkg pkg " "$(refs $x/namespacepkg.xml)"
expect_eq "the package holds mod" '<innernamespace refid="namespacepkg_1_1mod"' "$(grep -o '<innernamespace refid="[^"]*"' $x/namespacepkg-py.xml)"
expect_eq "references of the page" "namespacepkg pkg " "$(refs $x/md_main.xml)"
cd ..

# Each of the two scopes keeps its own man page.
cd mixed
printf 'GENERATE_HTML = NO\nGENERATE_XML = NO\nGENERATE_MAN = YES\n' >> Vezuzida
run
expect_eq "mixed man status" 0 "$rc"
m=out/man/man3
grep -q 'mod' $m/pkg.3 || fail "the package's man page lost mod: $(ls $m)"
grep -q 'str' $m/pkg.3 && fail "the package's man page lists the C++ class str"
grep -q 'str' $m/pkg-cpp.3 || fail "the namespace's man page lost str: $(ls $m)"
cd ..

# A docstring keeps the indentation its lines have beyond its own margin,
# once, whether it documents a function, a method or a method of a nested
# class: the body kept for a class's second reading holds it as written.
mkdir -p margins && cd margins
cat > m.py <<'P'
def g():
    """Runs.

    Example::

        run(1)
            is entered.
    end
    """

class C:
    """A class."""

    def f(self):
        """Runs.

        Example::

            run(1)
                is entered.
        end
        """
        pass

    class D:
        def h(self):
            """Runs.

            Example::

                run(1)
                    is entered.
            end
            """
P
printf 'INPUT = m.py\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n' > Vezuzida
run
expect_eq "margins status" 0 "$rc"
# doc_text FILE NAME: the detailed description of member NAME as written
doc_text() { sed -n "/<name>$2<\/name>/,/<\/memberdef>/p" "$1" | sed -n '/<detaileddescription>/,/<\/detaileddescription>/p'; }
x=out/xml
expect_eq "the function's nested lines" "    run(1)|        is entered." \
  "$(doc_text $x/namespacem.xml g | grep -E 'run\(1\)|is entered' | paste -sd '|')"
expect_eq "the method reads as the function" "$(doc_text $x/namespacem.xml g)" "$(doc_text $x/classm_1_1C.xml f)"
expect_eq "the nested class's method reads as the function" "$(doc_text $x/namespacem.xml g)" "$(doc_text $x/classm_1_1C_1_1D.xml h)"
cd ..
