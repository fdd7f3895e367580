# One slip in a PHP class costs its own construct: the reader warns at the
# line where the trouble starts, keeps what it read before and goes on at
# the next member, class or top-level statement. Each case is a class
# A\C with members a, b and d, or a file-level variant of it, with one slip.

# entities DIR: the compounds and members of DIR/xml, one "kind scope::name" a line, sorted
entities() { python3 "$FIXTURES/xml_entities.py" "$1"; }

# check NAME EXPECTED_WARNING: documents NAME/t.php (written by the caller)
# and compares its entities with NAME/expected; the warning, a regular
# expression, must be among the messages
check() {
  local name=$1 warning=$2
  printf 'INPUT = t.php\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nGENERATE_XML = YES\n' > "$name/Vezuzida"
  printf 'GENERATE_HTML = NO\nGENERATE_LATEX = NO\nQUIET = YES\nWARN_IF_UNDOCUMENTED = NO\n' >> "$name/Vezuzida"
  (cd "$name" && run Vezuzida && echo "$rc" > status)
  expect_eq "$name: status" 0 "$(cat "$name/status")"
  expect_eq "$name: entities" "$(sort "$name/expected")" "$(entities "$name/xml")"
  grep -Eq "^(.*/)?t\.php:$warning" "$name/err.txt" || fail "$name: no warning like [$warning] in: $(cat "$name/err.txt")"
}

# case NAME: a directory for the case, with the entities of the whole class
case_dir() {
  mkdir "$1"
  printf '%s\n' 'namespace A' 'class A::C' 'function A::C::a' 'function A::C::b' 'function A::C::d' > "$1/expected"
}

# A "{" left open in a method ends at the next member's head.
case_dir brace
cat > brace/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function a(): void
    {
        if ($x) { {
            $x = 1;
        }
    }

    /** Doc of b. */
    private function b($c): void
    {
    }
    public function d(): void
    {
    }
}
EOF
check brace "5: Warning: the body of .a' is not closed before the declaration at line 13"

# A string without its closing quote ends before the next member's head.
case_dir quote
cat > quote/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function a(): void
    {
        $x = "abc;
        $z = 1;
    }
    protected function b(): void
    {
    }
    public function d(): void
    {
        $y = 'it's';
    }
}
EOF
check quote "5: Warning: the body of .a' is not closed before the declaration at line 10"

# A "}" with statements after it closes nothing.
case_dir close
cat > close/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function a(): void
    {
        if ($x) {
            $x = 1;
        }}
        $y = 2;
    }
    public function b(string $p} = ''): void
    {
    }
    public function d(): void
    {
    }
}
EOF
check close "9: Warning: the '\}' here closes no block"

# A call without its ";" before a method, and a misspelt keyword.
case_dir statement
cat > statement/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function a(): void
    {
    }
    /** B doc. */
    FOO(x)
    private function b($c): void
    {
    }
    public fnction d(): void
    {
    }
}
EOF
check statement "9: Warning: the declaration or statement here has no ';' before .private' at line 10"
grep -q "t.php:13: Warning: .fnction' is not a PHP keyword" statement/err.txt || fail "misspelt keyword: $(cat statement/err.txt)"
grep -q '<para>B doc. </para>' statement/xml/classA_1_1C.xml || fail "the method lost the comment written before the call"

# A method's head without its ";" before the next member's comment: the
# comment is the next member's.
case_dir nosemi
cat > nosemi/t.php <<'EOF'
<?php
namespace A;
interface C
{
    /** First doc. */
    public function a(): void
    /** Second doc. */
    public function b(): void;
    public function d(): void;
}
EOF
printf '%s\n' 'namespace A' 'interface A::C' 'function A::C::a' 'function A::C::b' 'function A::C::d' > nosemi/expected
check nosemi "6: Warning: the declaration or statement here has no ';' before the comment at line 7; it ends there"
grep -q '<para>First doc. </para>' nosemi/xml/interfaceA_1_1C.xml && grep -q '<para>Second doc. </para>' nosemi/xml/interfaceA_1_1C.xml ||
  fail "the comments of a and b ran together"

# A parameter list without its ")", and a "<" that starts nothing.
case_dir params
cat > params/t.php <<'EOF'
<?php
namespace A;
use X;<
class C
{
    public function a(int $n
    {
        return $n < 2;
    }
    public <function b(): void
    {
    }
    public function d(): void
    {
    }
}
EOF
check params "6: Warning: the parameter list here is not closed before line 7"

# Slips before the class: an unclosed quote in a use line and a block left
# open; the class head ends both.
case_dir head
cat > head/t.php <<'EOF'
<?php
declare(strict_types=1);{
namespace A;
use function' is_file;

/**
 * The class.
 */
class C
{
    public function a(): void
    {
    }
    public function b(): void
    {
    }
    public function d(): void
    {
    }
}
EOF
check head "2: Warning: the block begun here is not closed before the declaration at line 3"
grep -q "t.php:4: Warning: the string begun here is not closed before the declaration at line 9" head/err.txt ||
  fail "unclosed quote before the class: $(cat head/err.txt)"

# A class head without its "{".
case_dir nobrace
cat > nobrace/t.php <<'EOF'
<?php
namespace A;
class C implements I
    public function a(): void
    {
    }
    public function b(): void
    {
    }
    public function d(): void
    {
    }
}
EOF
check nobrace "3: Warning: the body of .C' has no '\{' before the declaration at line 4"

# The last method left open at the end of the file: the class and all it
# read before stay.
case_dir eof
cat > eof/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function a(): void
    {
    }
    public function b(): void
    {
    }
    public function d(): void
    {
        $agent = new{ Agent();
    }
}
EOF
check eof "3: Warning: the body opened here is not closed; it is taken to end with the file"

# Values and lists left open: a "(" in a property's value, a heredoc-free
# string in a parameter list, a head written twice without a body, and a
# comment that never ends.
case_dir values
# (the head written twice declares b twice, as two heads would)
printf '%s\n' 'variable A::C::$map' 'variable A::C::$path' 'function A::C::__construct' 'function A::C::b' \
  >> values/expected
cat > values/t.php <<'EOF'
<?php
declare(stri

namespace A;
class C
{
    private static array $map =( [
        'a' => 1,
    ];
    public function a(string "$p): void
    {
    }
    public function __construct(
        privae string $path
    ) {
    }
    private function b(array $options): void
    private function b(array $options): void
    {
    }
    public function d(): void
    {
        $x =/* $this->f($x);
    }
}
EOF
check values "2: Warning: the parameter list here is not closed before line 4"
for w in "7: Warning: the value begun here is not closed before the declaration at line 10" \
         "10: Warning: the string here is not closed on its line" \
         "13: Warning: .privae' is not a PHP keyword"; do
  grep -Eq "t\.php:$w" values/err.txt || fail "values: no warning like [$w] in: $(cat values/err.txt)"
done

# A value left open before a class constant ends at the constant's head.
case_dir constval
printf '%s\n' 'variable A::C::OPTIONS' 'variable A::C::X' 'variable A::C::Y' >> constval/expected
cat > constval/t.php <<'EOF'
<?php
namespace A;
class C
{
    private const OPTIONS = [
        'a',{
        'b',
    ];
    const X = 'x';
    const Y = 'y';
    public function a() {}
    public function b() {}
    public function d() {}
}
EOF
check constval "5: Warning: the value begun here is not closed before the declaration at line 9"

# Slips in a class or namespace head, or in its "{", or a "/*" after code
# that runs into a documentation comment: each costs its own line, and the
# class keeps its name, its namespace and its members. A row is a case: its
# namespace line, class head and the line after the head (the body's "{"
# or, where that is lost, the first member's), and the expected warning.
while IFS='|' read -r name nsline head after warning; do
  case_dir "$name"
  echo 'variable A::C::$p' >> "$name/expected"
  printf '%s\n' '<?php' "$nsline" "$head" "$after" '    private $p = 1;' '    /**' '     * Doc of a.' '     */' \
    '    public function a(): void' '    {' '    }' '    use T;' '    public function b(): void' '    {' '    }' \
    '    public function d(): void' '    {' '    }' '}' > "$name/t.php"
  check "$name" "$warning"
done <<'EOF'
headquote|namespace A;|class C 'implements I|{|3: Warning: unexpected .'. in the head of class .C'; it is skipped
headbrace|namespace A;|class{ C implements I|{|3: Warning: unexpected .\{. in the head of class .C'
headcomment|namespace A;|final class C*/|{|3: Warning: unexpected .\*/. in the head of class .C'
headopener|namespace A;|class /*C extends B|{|3: Warning: unexpected ./\*. in the head of class .C'
headbefore|namespace A;|final (class C|{|3: Warning: unexpected .\(. in the head of class .C'
headmisspelt|namespace A;|cass C implements I|{|3: Warning: .cass' is not a PHP keyword; .C' is read as a class
headafter|namespace A;|class" C implements I|{|3: Warning: unexpected .". in the head of class .C'
traitmisspelt|namespace A;|trat C|{|3: Warning: .trat' is not a PHP keyword; .C' is read as a trait
nsmisspelt|namespce A;|class C|{|2: Warning: .namespce' is read as .namespace'
nsbrace|namespace{ A;|class C|{|2: Warning: unexpected .\{. in the head of namespace .A'
nsquote|namespace 'A;|class C|{|2: Warning: unexpected .'. in the head of namespace .A'
nssemicolon|namespace A|use X;|class C {|2: Warning: the namespace .A' has no ';' at the end of its line
nobracedoc|namespace A;|class C implements I|    /** @var int */|3: Warning: the body of .C' has no '\{' before the declaration at line 5
nobraceuse|namespace A;|class C|    use T;|3: Warning: the body of .C' has no '\{' before the declaration at line 4
openeruse|namespace A;/*|class C|{|2: Warning: the comment opened here runs into the comment of line 6; it is taken to end here
openerbody|namespace A;|class C|{/*|4: Warning: the comment opened here runs into the comment of line 6; it is taken to end here
EOF

# A file that lost its "<?php" line: its code is read all the same.
case_dir notag
printf '%s\n' '' 'namespace A;' 'class C' '{' '    public function a(): void' '    {' '    }' \
  '    public function b(): void' '    {' '    }' '    public function d(): void' '    {' '    }' '}' > notag/t.php
check notag "1: Warning: the file has no '<.php' tag; it is read as PHP code from its first line"

# A "(" in a parameter list whose ")" is not on its line, outside a call in a
# default value: the parameters after it stay parameters, and promoted.
case_dir round
printf '%s\n' 'function A::C::__construct' 'variable A::C::$p' 'variable A::C::$q' 'variable A::C::$r' \
  'variable A::C::$s' >> round/expected
cat > round/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function __construct(
        private (int $p,
        private string( $q,
        private array $r = ('',
        private array $s = array(
            1,
        ),
    ) {
    }
    public function a(): void
    {
    }
    public function b(): void
    {
    }
    public function d(): void
    {
    }
}
EOF
check round "6: Warning: the '\(' here opens nothing in the parameter list; it is skipped"
for w in 7 8; do
  grep -q "t.php:$w: Warning: the '(' here opens nothing" round/err.txt || fail "round: no warning at line $w: $(cat round/err.txt)"
done

# Strays in members' head lines: among the modifiers, before a method's name
# and in a property's type.
case_dir member
printf '%s\n' 'variable A::C::$p' 'variable A::C::$q' >> member/expected
cat > member/t.php <<'EOF'
<?php
namespace A;
class C
{
    private{ static $p = [
        1,
    ];
    private Prefixer ($q;
    public function{ a(): void
    {
    }
    public static( function b(): void
    {
    }
    public function (d(): void
    {
    }
}
EOF
check member "5: Warning: unexpected .\{. in the head of a member; it is skipped"
for w in 8 9 12 15; do
  grep -q "t.php:$w: Warning: unexpected .[{(]. in the head of a member" member/err.txt || fail "member: no warning at line $w: $(cat member/err.txt)"
done

# A trait's "use" without ";", a quote after a property, a misspelt
# visibility before a nullable type and a "<" before a promoted parameter.
case_dir members2
printf '%s\n' 'function A::C::__construct' 'variable A::C::$p' 'variable A::C::$q' 'variable A::C::$r' >> members2/expected
cat > members2/t.php <<'EOF'
<?php
namespace A;
class C
{
    use T
    private $p;'
    /** The constructor's doc. */
    public function __construct(
        pivate ?int $q = null,
        <private int $r,
    ) {
    }
    public function a(): void
    {
    }
    public function b(): void
    {
    }
    /** It's d. */
    public function d(): void
    {
    }
}
EOF
check members2 "5: Warning: the declaration or statement here has no ';' before .private' at line 6"
for w in "6: Warning: the quote here opens no string; it is skipped" "8: Warning: .pivate' is not a PHP keyword" \
         "10: Warning: the '<' here opens nothing in the parameter list; it is skipped"; do
  grep -Eq "t\.php:$w" members2/err.txt || fail "members2: no warning like [$w] in: $(cat members2/err.txt)"
done

# Not a slip: the members of an anonymous class in a body, a string that
# spans lines and a nested function keep the methods as they are.
case_dir valid
cat > valid/t.php <<'EOF'
<?php
namespace A;
class C
{
    public function a(): object
    {
        $s = 'one
two';
        return new class {
            public function inner(): void
            {
            }
        };
    }
    public function b(): void
    {
        $f = function ($x) {
            return $x;
        };
    }
    public function d(): void
    {
    }
}
EOF
printf 'INPUT = t.php\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nQUIET = YES\n' > valid/Vezuzida
(cd valid && run Vezuzida)
expect_eq "valid: entities" "$(sort valid/expected)" "$(entities valid/xml)"
grep -q 'Warning: the' valid/err.txt && fail "valid PHP warned: $(cat valid/err.txt)"
# Not a slip either: heads with comments, groups in types, a one-line class,
# an enum's backing type, and calls and attributes in promoted parameters
# that span lines.
mkdir validheads
printf '%s\n' 'class A::C' 'class A::E' 'enum A::S' 'function A::C::__construct' 'function A::C::b' 'function A::F::d' 'interface A::F' 'namespace A' 'variable A::C::$a' 'variable A::C::$k' 'variable A::C::$m' 'variable A::C::$n' 'variable A::S::One' > validheads/expected
cat > validheads/t.php <<'EOF'
<?php
namespace A;

use X\Y;

/**
 * A class whose head holds a comment.
 */
final class C /* the one */ implements I, J // and more
{
    use T;
    private (K&L)|null $k = null;
    public static ?int $n = 1;

    public function __construct(
        private array $a = array(
            'x' => 1,
        ),
        #[Attr(
            1
        )]
        private M $m = new M(
            2
        ),
    ) {
    }
    public static function &b(): void
    {
        /* a comment
         * in a body */
    }
}
enum S: string
{
    case One = 'one';
}
class E {}
interface F extends G, H
{
    public function d(): void;
}
EOF
printf 'INPUT = t.php\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nQUIET = YES\n' > validheads/Vezuzida
(cd validheads && run Vezuzida)
expect_eq "validheads: entities" "$(sort validheads/expected)" "$(entities validheads/xml)"
grep -q 'Warning' validheads/err.txt && fail "valid heads warned: $(cat validheads/err.txt)"
# Nor a braced namespace whose '{' stands on the next line.
mkdir validbraced
printf '%s\n' 'class A::C' 'function A::C::a' 'namespace A' > validbraced/expected
printf '%s\n' '<?php' 'namespace A' '{' '    class C' '    {' '        public function a(): void {}' '    }' '}' > validbraced/t.php
printf 'INPUT = t.php\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nQUIET = YES\n' > validbraced/Vezuzida
(cd validbraced && run Vezuzida)
expect_eq "validbraced: entities" "$(sort validbraced/expected)" "$(entities validbraced/xml)"
grep -q 'Warning' validbraced/err.txt && fail "a braced namespace warned: $(cat validbraced/err.txt)"
true
