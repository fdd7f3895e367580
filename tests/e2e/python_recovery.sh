# Python sources with one slip each: a missing quote, bracket or ':', a
# misspelt keyword. Each costs its own construct at most, with a warning
# that names the line where it starts; everything before and after stays.

# check NAME WANT WARNINGS: documents NAME.py (written just before) and
# compares its entities ("kind scope::name", sorted, one per line) with
# WANT and its warnings, without the file name, with WARNINGS.
check() {
  local name=$1 want=$2 warnings=$3
  mkdir -p "$name" && mv "$name.py" "$name/m.py"
  (
    cd "$name"
    printf 'INPUT = m.py\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nQUIET = YES\n' > Vezuzida
    run Vezuzida
    expect_eq "$name: status" 0 "$rc"
    python3 - xml/index.xml > ents.txt <<'P'
import sys, xml.etree.ElementTree as ET
out = []
for c in ET.parse(sys.argv[1]).getroot().iter('compound'):
    if c.get('kind') == 'file':
        continue
    out.append('%s %s' % (c.get('kind'), c.findtext('name')))
    for m in c.iter('member'):
        out.append('%s %s::%s' % (m.get('kind'), c.findtext('name'), m.findtext('name')))
print('\n'.join(sorted(out)))
P
    expect_eq "$name: entities" "$(printf '%s\n' $want | sed 's/@/ /' | sort)" "$(cat ents.txt)"
    expect_eq "$name: warnings" "$warnings" "$(sed "s|^$PWD/m.py:||" err.txt)"
  )
}

# A string left open in a method: the rest of the module is code again.
cat > string_in_method.py <<'P'
class A:
    """A."""

    def f(self):
        """F."""
        return "x

    def g(self):
        """G."""
        return 1

def h():
    """H."""
    return 2

class B:
    """B."""

    def k(self):
        pass
P
check string_in_method "namespace@m class@m::A function@m::A::f function@m::A::g function@m::h class@m::B function@m::B::k" \
  "6: Warning: string literal is not terminated; it ends at the end of its line"

# Prefixed strings end at their line end too; a backslash continues one,
# and a line continued so is no slip.
cat > prefixes.py <<'P'
class A:
    def f(self):
        return rb'x

    def g(self):
        return f"{self}

    def h(self):
        self.v = u'x
        return 1

S = "one \
two"

def k():
    pass
P
check prefixes "namespace@m variable@m::S function@m::k class@m::A function@m::A::f function@m::A::g function@m::A::h variable@m::A::v" \
  "3: Warning: string literal is not terminated; it ends at the end of its line
6: Warning: string literal is not terminated; it ends at the end of its line
9: Warning: string literal is not terminated; it ends at the end of its line"

# A variable's value and a statement at module level.
cat > module_strings.py <<'P'
X = "abc
print('oops)

class C:
    Y = 'y
    def f(self):
        pass
P
check module_strings "namespace@m variable@m::X class@m::C variable@m::C::Y function@m::C::f" \
  "1: Warning: string literal is not terminated; it ends at the end of its line
2: Warning: string literal is not terminated; it ends at the end of its line
5: Warning: string literal is not terminated; it ends at the end of its line"

# A docstring that lost its closing quotes ends before the next definition
# indented less than its own line; at module level it runs to the end of
# the file, as in Python, and what was read before it stays.
cat > docstrings.py <<'P'
class A:
    def f(self):
        """F. cut
        return 1

    def g(self):
        """G."""
        self.x = 1

def h():
    """H."""

"""Left open
def after():
    pass
P
check docstrings "namespace@m function@m::h class@m::A function@m::A::f function@m::A::g variable@m::A::x" \
  "3: Warning: triple-quoted string is not terminated; it ends at line 5
13: Warning: triple-quoted string is not terminated; it runs to the end of the file"

# Headers cut short: a bracket or the ':' missing.
cat > headers.py <<'P'
class A:
    def loads(self, va
        """Doc."""
        return 1

    def f(self) -> None
        self.v = 1

    def g(self):
        pass

class B(Base:
    def k(self):
        pass

class C
    def m(self):
        pass

def top(a, b
    """Top."""
    return a

X = 1

def last(a,
P
check headers "namespace@m function@m::top variable@m::X function@m::last class@m::A function@m::A::loads function@m::A::f function@m::A::g variable@m::A::v class@m::B function@m::B::k class@m::C function@m::C::m" \
  "12: Warning: a bracket in the header of class 'm::B' is not closed; the header ends at line 12
16: Warning: the header of class 'm::C' does not end with ':'; the header ends at line 16
20: Warning: a bracket in the header of 'top' is not closed; the header ends at line 20
26: Warning: the header of 'last' is not closed at the end of the file
2: Warning: a bracket in the header of 'loads' is not closed; the header ends at line 2
6: Warning: the header of 'f' does not end with ':'; the header ends at line 6"

# A value whose bracket is never closed ends at a line no bracket holds.
cat > values.py <<'P'
opt = click.Option(
    ["-e"], help="x",

@decorate
def f():
    pass

class K:
    y: dict[str, int = {}
    def m(self):
        pass
P
check values "namespace@m variable@m::opt function@m::f class@m::K variable@m::K::y function@m::K::m" \
  "1: Warning: a bracket in the value of 'opt' is not closed; the value ends at line 3
9: Warning: a bracket in the value of 'y' is not closed; the value ends at line 9"

# Misspelt keywords, stray text after one, text after a class's ':', and a
# def without a name.
cat > keywords.py <<'P'
clas Client(Base):
    edf __init__(self):
        self.x = 1

    def} request(self):
        pass

class*/ Pattern:
    def m(self):
        pass

class Group(Base):*/
    def k(self):
        pass

def f(a):
    while cond(a):
        pass
    del a
def 
Y = 2
P
check keywords "namespace@m function@m::f variable@m::Y class@m::Client function@m::Client::__init__ function@m::Client::request variable@m::Client::x class@m::Pattern function@m::Pattern::m class@m::Group function@m::Group::k" \
  "1: Warning: 'clas' is read as 'class'
8: Warning: stray text after 'class' is not read
12: Warning: text after the ':' of class 'm::Group' is not read
20: Warning: 'def' without a name is not read
2: Warning: 'edf' is read as 'def'
5: Warning: stray text after 'def' is not read"

# An async method first in its class ends where the next method begins.
cat > async_first.py <<'P'
class A:
    async def f(self):
        return 1
    def g(self):
        pass

class B:
    @decorate
    async def f(self):
        pass
    async def g(self):
        pass
P
check async_first "namespace@m class@m::A function@m::A::f function@m::A::g class@m::B function@m::B::f function@m::B::g" ""

# One-line classes end on their own line: the next line is their sibling.
cat > one_line_classes.py <<'P'
class A:
    class X: """Doc of X."""
    def f(self):
        pass
    class E(Exception): pass
    def g(self):
        pass

class Y: '''Doc Y.'''
Z = 1
P
check one_line_classes "namespace@m variable@m::Z class@m::A function@m::A::f function@m::A::g class@m::A::X class@m::A::E class@m::Y" ""

# A stray quote before a def or class, in a class or at module level: the
# definition is read after it; a string that closes on its line stays one.
cat > stray_quote.py <<'P'
class A:
    """A."""

    'def __init__(
        self,
        data,
    ) -> None:
        self.boundary = data
        self.fields = list(data)

    def g(self):
        return 1

"def top(a):
    return a

'def not_a_function(x): pass'

"class B:
    def k(self):
        pass
P
check stray_quote "namespace@m class@m::A variable@m::A::boundary variable@m::A::fields function@m::A::__init__ function@m::A::g function@m::top class@m::B function@m::B::k" \
  "4: Warning: the quote before the definition cannot be read; it is skipped
14: Warning: the quote before the definition cannot be read; it is skipped
19: Warning: the quote before the definition cannot be read; it is skipped"

# A bracket left open in a class variable's value or annotation ends at
# the next assignment no deeper than its line; a call whose arguments are
# spaced as assignments at that depth still holds them.
cat > open_value_bracket.py <<'P'
class App:
    provider = (Default
    """Doc."""

    options: dict[str, t.Any] = {}
    client: type[Client]{ = None
    rule_class = Rule

    def __init__(self, a):
        self.a = a

system = System(kane, constants = {g: 9.81},
specifieds={},
times = linspace(0.0, 10))
after = 1
P
check open_value_bracket "namespace@m class@m::App variable@m::App::provider variable@m::App::options variable@m::App::client variable@m::App::rule_class variable@m::App::a function@m::App::__init__ variable@m::system variable@m::after" \
  "2: Warning: a bracket in the value of 'provider' is not closed; the value ends at line 4
6: Warning: a bracket in the value of 'client' is not closed; the value ends at line 6"

# A bracket glued to the closing quotes of a class variable's docstring of
# several lines ends at the next assignment no deeper than that line.
cat > docstring_bracket.py <<'P'
class A:
    x = 1
    """Doc of x,
    on two lines."""{

    y = True
    """Doc of y."""

    def f(self):
        pass
P
check docstring_bracket "namespace@m class@m::A variable@m::A::x variable@m::A::y function@m::A::f" \
  "4: Warning: a bracket is not closed; it ends at line 5"

# Brackets glued before a def or class, closing or opening, in a method's
# body, at module level or after a class: the definition is read after
# them, its body its own; a line that a bracket closes stays a statement.
# A class's body is read after the module, and so told after it.
while read -r name b1 b2 b3 b4 lines; do
  cat > "$name.py" <<P
class A:
    def a(self):
        self.x = 1

    ${b1}def b(self, q):
        self.y = q

    ${b2}async def c(self):
        pass

def first(a):
    return a
${b3}class L(A):
    def m(self):
        return (
            1
        )
${b4}def last():
    pass
P
  check "$name" "namespace@m class@m::A variable@m::A::x variable@m::A::y function@m::A::a function@m::A::b function@m::A::c function@m::first class@m::L function@m::L::m function@m::last" \
    "$(for l in $lines; do echo "$l: Warning: the bracket before the definition cannot be read; it is skipped"; done)"
done <<'CASES'
stray_closer } ) ] } 5 8 13 18
stray_opener { ( [ {( 13 18 5 8
CASES

# A stray quote right after "def" or "class": the name after it is read,
# and the class before a column-0 one ends there.
cat > quote_after_keyword.py <<'P'
class A:
    def" f(self):
        self.x = 1

    def g(self):
        pass

class" B:
    def k(self):
        pass
P
check quote_after_keyword "namespace@m class@m::A variable@m::A::x function@m::A::f function@m::A::g class@m::B function@m::B::k" \
  "8: Warning: stray text after 'class' is not read
2: Warning: stray text after 'def' is not read"

# A def cut before its parameters: the lines of the list, the ")" at the
# def's own indentation and the body below are its body still.
cat > cut_params.py <<'P'
class C:
    def __
        self,
        app,
    ) -> None:
        self.app = app
        x = 1

    def g(self):
        pass
P
check cut_params "namespace@m class@m::C variable@m::C::app function@m::C::__ function@m::C::g" \
  "2: Warning: the header of '__' does not end with ':'; the header ends at line 2"

# A stray "(" in a header spread over lines: its list ends at the ")" before
# the ":" that ends a line, and the body below is the def's; a ")" of a
# default's call before that line closes no list.
cat > header_bracket.py <<'P'
class T:
    def __init__((
        self,
        app: int,
    ) -> None:
        self.app = app
        self.name = "x"

    def run(
        (self,
        key=dict(a=1), flag: bool = f(
            2),
    ):
        self.key = key

    def last(self):
        pass
P
check header_bracket "namespace@m class@m::T variable@m::T::app variable@m::T::name variable@m::T::key function@m::T::__init__ function@m::T::run function@m::T::last" \
  "2: Warning: a bracket in the header of '__init__' is not closed; the header ends at line 5
9: Warning: a bracket in the header of 'run' is not closed; the header ends at line 13"

# A method whose def line is lost: the self attributes its body assigns are
# still the class's, and the methods after it stay.
cat > lost_def.py <<'P'
class S:
    name: str

        self,
        root: str,
    ):
        self.root = root
        if root is None:
            self._cache = {}

    def get(self):
        self.hits = 1
P
check lost_def "namespace@m class@m::S variable@m::S::name variable@m::S::root variable@m::S::_cache variable@m::S::hits function@m::S::get" \
  "7: Warning: an assignment to a self attribute stands outside any method; its def line may be lost"

# A header cut short inside its brackets, in a parameter, an annotation or a
# default: no header holds a line that assigns to a self attribute, so the
# header ends before it and the attributes the body assigns stay the
# class's.
cat > cut_header.py <<'P'
class H:
    def __init__(self, request:
        self.request = request
        self.key: str = "k"

    def load(self, x=1
        self.x = x

    def save(
        self.saved = True

    def last(self):
        pass
P
check cut_header "namespace@m class@m::H variable@m::H::request variable@m::H::key variable@m::H::x variable@m::H::saved function@m::H::__init__ function@m::H::load function@m::H::save function@m::H::last" \
  "2: Warning: a bracket in the header of '__init__' is not closed; the header ends at line 2
6: Warning: a bracket in the header of 'load' is not closed; the header ends at line 6
9: Warning: a bracket in the header of 'save' is not closed; the header ends at line 9"

# The listing colours an open string up to its line end only, and a quote
# inside a docstring ('r' for reading) opens no string of its own.
mkdir -p listing && cp string_in_method/m.py listing/ && cd listing
cat > doc.py <<'P'
def f():
    """Modes: 'r' for reading,
    'w' for writing.
    """
    return 1

def g():
    pass
P
printf 'INPUT = m.py doc.py\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\nSOURCE_BROWSER = YES\nQUIET = YES\n' > Vezuzida
run Vezuzida
expect_eq "listing: status" 0 "$rc"
lines=html/m_8py_source.html
grep 'name="l00007"' $lines | grep_q stringliteral && fail "the empty line after the open string is coloured: $(grep 'name="l00007"' $lines)"
grep 'name="l00008"' $lines | grep_q '&#160;    <span class="keyword">def </span>' \
  || fail "the def after the open string is coloured as a string: $(grep 'name="l00008"' $lines)"
doc=html/doc_8py_source.html
grep 'name="l00003"' $doc | grep_q 'keywordflow' && fail "the docstring's text is read as code: $(grep 'name="l00003"' $doc)"
grep 'name="l00007"' $doc | grep_q '<span class="keyword">def </span>' \
  || fail "the def after the docstring is coloured as a string: $(grep 'name="l00007"' $doc)"
