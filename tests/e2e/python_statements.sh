# Python: what is a statement and what a declaration. Only an assignment
# makes a variable (a comparison makes none), a line inside a statement's
# brackets starts no statement, a parameter name links to nothing, and a
# plain docstring reads as Python's __doc__ holds it.

# entities NAME: documents NAME/m.py and writes its entities ("kind
# scope::name", sorted) to NAME/ents.txt and its warnings, without the
# file name, to NAME/warnings.txt.
entities() {
  (
    cd "$1"
    printf 'INPUT = m.py\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n' > Vezuzida
    run Vezuzida
    expect_eq "$1: status" 0 "$rc"
    python3 "$FIXTURES/xml_entities.py" xml > ents.txt
    sed "s|^$PWD/m.py:||" err.txt > warnings.txt
  )
}
# check NAME WANT WARNINGS: NAME/m.py has the entities WANT ("kind@scope::name"
# words) and the warnings WARNINGS.
check() {
  entities "$1"
  expect_eq "$1: entities" "$(printf '%s\n' $2 | sed 's/@/ /' | sort)" "$(cat "$1/ents.txt")"
  expect_eq "$1: warnings" "$3" "$(cat "$1/warnings.txt")"
}

# A comparison with an attribute is no assignment; "=", an annotated
# assignment (its annotation over lines too) are.
mkdir -p compare && cat > compare/m.py <<'P'
class C:
    def m(self):
        if self.flag == 1:
            pass
        while self.other == 2 and self.more != 3:
            pass
        ok = self.third == 0
        self.real = 2
        self.ann: int = 3
        self.table: dict[
            str, list[tuple[int, int]]
        ] = {}
        keyed({self.key: 1}, x[self.lo: 2], flag=1)
        return self.last == 4
P
check compare "class@m::C function@m::C::m variable@m::C::real variable@m::C::ann variable@m::C::table
               namespace@m" ""

# Keyword arguments and items on the lines of an open bracket.
mkdir -p brackets && cat > brackets/m.py <<'P'
import argparse
from dataclasses import dataclass

parser = argparse.ArgumentParser()
parser.add_argument(
    "path",
    metavar="PATH",
    help="a ')' in a string",
)
print({
    "k": 1,
    key: 2,
}, [a,
    b], other=(
    3))
after = 1


@dataclass(frozen=True,
           order=True)
class D:
    x: int = 0
    field(
        default=1)
    y = 2

    def g(self):
        pass


@click.option(
    "--cert",
    type=int,
)
def run():
    pass
P
check brackets "namespace@m variable@m::parser variable@m::after class@m::D variable@m::D::x variable@m::D::y
                function@m::D::g function@m::run" ""

# A bracket never closed ends at the next line that no bracket can hold, or
# at an assignment no deeper than the bracket's line.
mkdir -p unclosed && cat > unclosed/m.py <<'P'
broken(
    arg=1,

def later():
    pass
z = 3
P
check unclosed "namespace@m function@m::later variable@m::z" "1: Warning: a bracket is not closed; it ends at line 3"
printf 'z = 3\nlast(\n    arg=1,\n' > unclosed/m.py
check unclosed "namespace@m variable@m::z" "2: Warning: a bracket is not closed at the end of the file"
cat > unclosed/m.py <<'P'
class K:
    a = 1
    b (= 2
    c = 3
    d: int = 4

    def f(self):
        pass
P
check unclosed "namespace@m class@m::K variable@m::K::a variable@m::K::c variable@m::K::d function@m::K::f" \
  "3: Warning: a bracket is not closed; it ends at line 3"

# A parameter name declares the parameter: in the member table it links to
# no attribute of the same name, while a default naming one does.
mkdir -p params && cat > params/m.py <<'P'
class Box:
    width = 0

    def __init__(self, width: int = 0, *, height=width, **depth):
        self.depth = depth
P
entities params
row=$(grep -o '__init__</a> ([^<]*\(<a [^>]*>[^<]*</a>[^<]*\)*)' params/html/classm_1_1Box.html)
expect_eq "params: the row of __init__" 'int width=0, *, height=<a>width</a>, **depth)' \
  "$(echo "$row" | sed -e 's/<a [^>]*>/<a>/g' -e 's/^.*(self, //')"

# Escapes of a plain docstring: each function below shows what Python's
# __doc__ holds, as its twin written without escapes (a raw docstring)
# does; escapes of control characters no output can show, and names of
# characters, stay as written.
mkdir -p escapes && cat > escapes/m.py <<'P'
def e1():
    """Escapes: defaults to "\\n" and tab "\t"."""

def e2():
    '''Quote \' and \" and back \\ slash.'''

def e3():
    "Plain \\n and \t and \"."

def e4():
    u"""Codes \x41\u00e9\U0001F600 \101 \d \w."""

def e5():
    r"""Raw "\\n" and \t."""

def e6():
    """Joined \
line and two\nlines."""

def e7():
    """Bell \a, nul \0, \x07 and \N{BULLET}."""
P
python3 - escapes/m.py <<'P'
import ast, sys
tree = ast.parse(open(sys.argv[1]).read())
with open(sys.argv[1], 'a') as out:
    for f in tree.body[:-1]:
        out.write('\ndef %s_twin():\n    r"""%s"""\n' % (f.name, ast.get_docstring(f, clean=False)))
P
entities escapes
python3 - escapes/xml/namespacem.xml > escapes/docs.txt <<'P'
import sys, xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).iter('memberdef'):
    print('%s [%s]' % (m.findtext('name'), ''.join(m.find('detaileddescription').itertext()).strip()))
P
for f in e1 e2 e3 e4 e5 e6; do
  expect_eq "escapes: $f" "$(sed -n "s/^${f}_twin //p" escapes/docs.txt)" "$(sed -n "s/^$f //p" escapes/docs.txt)"
done
expect_eq "escapes: e7" '[Bell \a, nul \0, \x07 and \N{BULLET}.]' "$(sed -n 's/^e7 //p' escapes/docs.txt)"
expect_eq "escapes: warnings" "" "$(cat escapes/warnings.txt)"
