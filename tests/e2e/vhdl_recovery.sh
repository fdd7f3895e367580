# A line the VHDL parser cannot read costs that construct alone: each case
# is one small file whose members must all be read (a skipped construct
# keeps its names where its tokens show them), with a warning naming the
# line where the trouble starts, and no comment moving to another unit.
# The valid VHDL-2008 case (element constraints) must give no warning.

mkdir src
# case NAME: the file src/NAME.vhd from standard input
case_file() { cat > "src/$1.vhd"; }

case_file constraints <<'VHD'
library ieee;
use ieee.std_logic_1164.all;
package vec_pkg is
  type slv_vec_t is array (natural range <>) of std_logic_vector;
  type slv_mat_t is array (natural range <>) of slv_vec_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.vec_pkg.all;
--! A multiplexer.
entity mux is
  port (
    --! the inputs
    din  : in  slv_vec_t(0 to 3)(7 downto 0);
    dopen : in slv_vec_t(open)(7 downto 0);
    dmat : in slv_mat_t(0 to 1)(open)(3 downto 0);
    --! the output
    dout : out std_logic_vector(7 downto 0);
    ack  : out std_logic
  );
end entity;

architecture rtl of mux is
  --! the data
  signal d : slv_vec_t(0 to 3)(7 downto 0);
  signal e : std_logic;
  constant C : integer := 3;
begin
  --! The selection.
  sel : process (din)
  begin
    d <= din;
  end process;
  dout <= d(0);
  ack <= '1';
end architecture;
VHD

case_file macro <<'VHD'
entity m is
  port (clk : in bit; q : out bit);
end entity;

architecture rtl of m is
  signal a : bit;
  FOO(x)
  signal b : bit;
  constant C : integer := 3;
begin
  p1 : process (clk)
  begin
    q <= a;
  end process;
end architecture;
VHD

case_file comments <<'VHD'
entity c1 is
end entity;

architecture rtl of c1 is
  --! first signal
  signal s1 : bit;
  BAR(y) zap;
  --! kept signal
  signal s2 : bit;
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;
--! The second entity.
entity c2 is
end entity;
VHD

case_file ports <<'VHD'
entity p is
  generic (
    FOO W : natural := 4;
    D : natural
  );
  port (
    FOO clk_i : in bit_vector(7 downto 0);
    rst : in bit FOO;
    'q   : out bit;
    z : out bit
  );
end entity;
VHD

case_file closed <<'VHD'
entity cl is
  port (
    clk : in bit;
    rstn_i  ) : in bit;
    q : out bit;
    z : out bit
  );
end entity;
VHD

case_file decls <<'VHD'
package dp is
  signal <ctrl : bit;
  constant c1 < : natural := 11;
  constant c2 : natural< := 11;
  signal s1 : bit_vector(7 downto 0
  signal s2 : bit;
  type t_slm is array(natural< range <>, natural range <>) of bit;
  type r_t is record
    a : bit;
    <b : bit;
  end recrd;
  signal s3 : bit;
end package;
VHD

case_file bodies <<'VHD'
package bp is
  function f (x : integer) return integer;
  function g (x : integer) return integer;
end package;

package body bp is
  function f (x : integer) return integer is
    variable v : integer := 0;
  begin
    for i in 0 to x loop
      v := v + i;
    nde loop;
    return v;
  end function;
  function g (x : integer) return integer is
  begin
    return x;
  end function;
end package body;

entity b is
  port (clk : in bit; q : out bit);
end entity;

architecture rtl of b is
begin
  p1 : process (clk)
  begin
    if clk = '1' then
    if clk = '1' then
      q <= '0';
    end if;
  end process;
  p2 : process (clk)
  begin
    q <= '1';
  end process;
end architecture;
VHD

case_file labels <<'VHD'
library ieee;
use (ieee.std_logic_1164.all;
package lp is
  constant a (  : bit_vector(6 downto 0) := to_u( 2, 7);
  constant b : bit_vector(6 downto 0) := to_u( 2, 7);
end package;

entity l is
end entity;
architecture a of l is
  signal s : bit;
begin
  bus_access:< process(s)
  begin
    s <= s;
  end process;
  p2 : process(s)
  begin
  end process;
end architecture;
VHD

case_file heads <<'VHD'
entity) h1 is
  port (a : in bit);
end entity;
entity h2 is<
  generic (G : natural := 1);<
  port (b : in bit);
end entity;
VHD

# A "/*" that no "*/" of its own closes (none follows, another comment
# opens on a later line first, or the "*/" ends a later line's "--"
# comment) is read as "/" and "*": its line is read on.
case_file unclosed <<'VHD'
entity u is
  port (clk : in bit; /*q : out bit);
end entity;

architecture rtl of u is
  signal s1 : bit;
  signal /*s2 : bit;
  signal s3, s4 :/* bit;
  /* a comment
     signal hidden : bit;
  */
  --! kept signal
  signal s5 : bit;
  /*! documented signal */
  signal s6 : bit;
begin
end architecture;
VHD

case_file nested <<'VHD'
package np is
  constant c1 : natural := 1; /* the constant
  constant c2 : natural := 2;
  /*! the third */
  constant c3 : natural := 3;
  constant c4 : natural := 4; /* the next
  constant c5 : natural := 5; -- not */
  /* one -- line */
  constant c6 : natural := 6;
end package;
VHD

# The end of a unit written twice, or without its ";": the next unit is
# still a unit of its own.
case_file ends <<'VHD'
library ieee;
use ieee.std_logic_1164.all;
entity e1 is
  port (clk : in bit);
end entity;
end entity;

architecture rtl of e1 is
  signal a1 : bit;
begin
end architecture

entity e2 is
  port (d : in bit);
end e2

package ep is
  constant k : bit := '1';
end package ep
package body ep is
  constant k2 : bit := '1';
end package body;
VHD

# A record whose end is missing or misspelt ends before the next
# declaration; a stray "(" after a unit takes not the next unit's head.
case_file records <<'VHD'
package rp is
  type r1_t is record
    x : bit;
  nde record;
  constant c1 : bit := '1';
  type r2_t is record
    y : bit;

  signal s1 : bit;
  type r3_t is record
    z : bit;
  end <record;
  constant c3 : bit := '1';
  type r4_t is record
    w : bit;
  end /*record;
  constant c4 : bit := '1';
  type r5_t is record
    v : bit;
  end;
  constant c5 : bit := '1';
  type r6_t is record
    u : bit;
  end
  signal s6 : bit;
end package;

entity re is
  port (clk : in bit);
end entity;(

architecture rtl of re is
  signal a2 : bit;
begin
end architecture;
VHD

# An expression's "(" left open holds no declarations; an interface
# list's may (a generic subprogram among a package's generics).
case_file parens <<'VHD'
package pp is
  generic (pure function gf return natural; procedure gp);
  constant c1 : natural := g(2,
  constant c2 : natural := 3;
  procedure p (signal x : in bit; constant y : in natural);
  constant c3 : natural := g(2,
  pure function f3 return natural;
  constant c4 : natural := g(2,
  procedure p4;
end package;
VHD

# A generate whose head or first declaration is cut keeps its declarations.
case_file generates <<'VHD'
entity ge is
  port (clk : in bit);
end entity;

architecture rtl of ge is
begin
  g1 : if true generate
    FOO signal s1 : bit;
    signal s2 : bit;
  begin
    s1 <= s2;
  end generate;
  g2 : if tru( generate
    signal t2 : bit;
  begin
    t2 <= t2;
  end generate;
  p1 : process (clk)
  begin
  end process;
end architecture;
VHD

# An architecture or a block whose "begin" is lost reads its statements all
# the same;
# a misspelt declaration word there gives its name to no statement.
case_file begins <<'VHD'
entity be is
  port (clk : in bit);
end entity;

architecture rtl of be is
  signal b1 : bit;
  sgnal b2 : bit;
  signal b3 : bit;

  u1 : entity work.foo port map (a => b1);
  process (clk)
  begin
  end process;
  blk : block
    signal b4 : bit;
    b4 <= clk;
    u2 : entity work.foo port map (a => b4);
  end block;
end architecture;
VHD

# A misspelt unit word is read as the word the text after it shows; an
# architecture head cut by a slip still opens the architecture.
case_file spelling <<'VHD'
enity se is
  port (clk : in bit);
end entity;

archtecture rtl of se is
  signal a3 : bit;
begin
end architecture;

architecture two o
  signal a4 : bit;
begin
end architecture;

architecture )three of se is
  signal a5 : bit;
begin
end architecture;
VHD

# A component whose end a slip cut is still filed, and the declarations
# after it are read; comments inside a declaration are its own.
case_file components <<'VHD'
entity cm is
  port (clk : in bit);
end entity;

architecture rtl of cm is
  component c1
    port (a : in bit);
  end< component;
  signal s1 : bit;
  component c2
    port (b : in bit);
  end com
  type t2 is (x2, y2);
  component c3
    port (c : in bit);
  ed component;
  signal s3 : bit;
  component c4
    port (d : in bit);
  end
  signal s4 : bit;
  component c5
    port (e : in bit);
  end component c5;
  component c6
    generic (g : natural := 1)
    port (f : in bit)
  end component;
  signal s6 : bit;
  component c7
    port (h : out )bit; i : in bit);
  end component;
  signal s7 : bit;
  component c8
    port (j : in bit_vector(1 downto 0));
      k : out bit;
      l : out bit);
  end component;
  signal s8 : bit;
begin
end architecture;
VHD

case_file compdocs <<'VHD'
entity cd is
  --! the ports of cd
  port (
    --! the clock
    clk : in bit;
    q : out bit
  );
end entity;

architecture rtl of cd is
  --! the first component
  component k1
    --! the ports of k1
    port (
      --! the input
      a : in bit;
      --! the second input
      a2 : in bit
    );
  end component;
  component k2
    port (b : in bit);
  end component;
  --! after them
  signal s5 : bit;
begin
end architecture;
VHD

# A stray token in a package's or a package body's first line costs that
# line, and so does a misspelt "end": the package and what follows it are
# read.
case_file pkgheads <<'VHD'
package >ph1 is
  constant k1 : bit := '1';
end package;
package ph2/* is
  constant k2 : bit := '1';
end package;
package body ph1 'is
  constant k3 : bit := '1';
end package body;
package body ph2 si
  constant k4 : bit := '1';
end package body;
package ph3 is
  constant k5 : bit := '1';
ned package;
package body ph3 is
  constant k6 : bit := '1';
end package body;
package ph4 is
  constant k7 : bit := '1';
end package;
package/* body ph4 is
  constant k8 : bit := '1';
end package body;
VHD

# A misspelt or cut word after the end of a statement is read as the word it
# must be, a ';' missing after it is read before the next statement, and a
# stray token between them is skipped.
case_file endwords <<'VHD'
entity ew is
  port (clk : in bit);
end entity;
architecture rtl of ew is
begin
  p1 : process (clk)
  begin
  end proces;
  p2 : process (clk)
  begin
  end pr
  p3 : process (clk)
  begin
  end >process;
  p4 : process (clk)
  begin
  end process;
end architecture;
VHD

# A "(" left open in the generic clause ends before the port clause; one
# before the entity's name holds the clauses as before.
case_file genparen <<'VHD'
entity gp is
  generic ((
    W : natural := 4
  );
  port (
    clk : in bit;
    q : out bit
  );
end entity;
entity (gq is
  generic (
    V : natural := 4
  );
  port (
    r : in bit
  );
end entity;
VHD

# An instance a slip cut inside a generate keeps its name.
case_file geninst <<'VHD'
entity gi is
  port (clk : in bit);
end entity;
architecture rtl of gi is
  signal s : bit;
begin
  g1 : if true generate
    u1 : entity work.dec
      generic map (a => 1)
      prt map (x => s);
  end generate;
end architecture;
VHD

# A statement without its ";" ends before the next process or label; a
# stray ")" is no end of a statement.
case_file stmtsemi <<'VHD'
entity ss is
  port (clk : in bit);
end entity;
architecture rtl of ss is
  signal a, b : bit;
  signal )a2 : bit;
begin
  a <= b
  p1 : process (clk)
  begin
  end process;
  b <= a
  process (clk)
  begin
  end process;
  p3 : )process (clk)
  begin
  end process;
end architecture;
VHD

# An instance whose map a slip cut keeps its name however long its text.
{
  printf 'entity lm is\n  port (clk : in bit);\nend entity;\narchitecture rtl of lm is\nbegin\n'
  printf '  u1 : entity work.big\n    generic map (\n'
  for i in $(seq 1 100); do printf '      G%d => %d,\n' "$i" "$i"; done
  printf '      G0 => 0\n    )\n    prt map (x => clk);\nend architecture;\n'
} > src/longmap.vhd

# A "(" left open where statements begin ends before the next label.
case_file stmtparen <<'VHD'
entity sp is
  port (clk : in bit);
end entity;
architecture rtl of sp is
  signal t1 : bit;
begin(
  u2 : entity work.alu port map (a => t1);
  p3 : process (clk) begin end process;
end architecture;
VHD

# An entity whose first line is lost is read by the name its architecture
# gives it, and the architecture keeps its instances.
case_file headless <<'VHD'
library ieee;
use ieee.std_logic_1164.all;
  generic (W : natural := 4);
  port (clk : in bit);
end entity;

architecture rtl of hl is
  signal h1 : bit;
begin
  u1 : entity work.alu port map (a => h1);
end architecture;
VHD

# An architecture whose entity no file declares is documented alone.
case_file orphan <<'VHD'
library ieee;
use ieee.std_logic_1164.all;

architecture rtl of gone is
  signal o1 : bit;
begin
  u1 : entity work.alu port map (a => o1);
end architecture;
VHD

# An entity's first line cut after a part of its name takes the name its
# architecture gives it; an architecture's cut after a part of its entity's
# name is of the entity read last. A stray token after a whole name renames
# nothing.
case_file cuthead <<'VHD'
library ieee;
use ieee.std_logic_1164.all;

entity cut
  generic (W : natural := 4);
  port (clk : in bit);
end entity;

architecture rtl of cut_top is
  signal c1 : bit;
begin
end architecture;

entity second_unit is
  port (d : in bit);
end entity;

architecture rtl of second
  signal c2 : bit;
begin
end architecture;

entity sho ) is
  port (y : in bit);
end entity;

architecture rtl of short is
  signal c3 : bit;
begin
end architecture;
VHD

# A "\code" that no "\endcode" ends opens no block: the comment keeps
# its text (a port's goes to its component, as without the slip), and
# the unclosed block is reported at its line.
case_file unclosedcode <<'VHD'
package ucp is
  --! the core \code
  component ucore is
    port (
      --! the clock \code
      clk : in bit;
      --! the data
      d   : in bit
    );
  end component;
  --! a constant
  constant k : natural := 1;
end package;
VHD

# A comment after a code block is reported at its own line.
case_file codeline <<'VHD'
package clb is
  --! \code blk
  constant c : natural := 2;
  --! \endcode

  --! the sig \param
  signal s : bit;
end package;
VHD

# A declaration without its ";" ends before the next declaration, which
# stays; a subprogram whose "end" is lost ends before a declaration among
# its statements, and one whose head is written twice before a signal
# among its declarations.
case_file semis <<'VHD'
entity sm is
  port (clk : in bit);
end entity;

architecture rtl of sm is
  type arr_t is array (natural range <>)
  signal n1 : bit;
  subtype sub_t is natural range 0 to 3
  signal n2 : bit;
  alias al is clk
  signal n3 : bit;
  type rec_t is record
    x : bit;
  end record
  signal n4 : bit;
  function f(x : bit) return bit is
  begin
    if x = '1' then
      return x;
  signal n5 : bit;
  constant k : bit := '0';
  function g(x : bit) return bit is
  function g(x : bit) return bit is
  begin
    return x;
  end function;
  signal n6 : bit;
begin
  p1 : process (clk) begin end process;
end architecture;
VHD

# A process whose "end process" is lost ends before the next process or
# instance.
case_file procend <<'VHD'
entity pe is
  port (clk : in bit);
end entity;
architecture rtl of pe is
begin
  p1 : process (clk)
  begin
    if clk = '1' then
      null;
    end if;
  u1 : entity work.other port map (a => clk);
  p2 : process (clk) begin end process;
  p3 : process (clk) begin end process;
end architecture;
VHD

# Elements without a mode before the port clause, whose "generic (" is
# lost, are still the entity's generics.
case_file genhead <<'VHD'
entity gh is
    WIDTH : positive := 8;
    FAST  : boolean := false
  );
  port (clk : in bit);
end entity;
VHD

if command -v ghdl >/dev/null 2>&1; then
  (mkdir -p gh && cd gh && ghdl -s --std=08 ../src/constraints.vhd) || fail "the element constraints are not valid VHDL"
else
  echo "ghdl is not installed: the element constraints are not checked"
fi
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nOPTIMIZE_OUTPUT_VHDL = YES\nQUIET = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"

# One line per member: "unit name | brief".
python3 - out/xml > members.txt <<'PY'
import glob, sys, xml.etree.ElementTree as ET
text = lambda e: ' '.join(' '.join(e.itertext()).split()) if e is not None else ''
for f in sorted(glob.glob(sys.argv[1] + '/class*.xml')):
    cd = ET.parse(f).getroot().find('compounddef')
    unit = cd.findtext('compoundname')
    print('%s | | %s' % (unit, text(cd.find('briefdescription'))))
    for m in cd.iter('memberdef'):
        print(('%s %s | %s' % (unit, m.findtext('name'), text(m.find('briefdescription')))).rstrip())
PY
missing=""
while IFS= read -r want; do
  grep -qxF -- "$want" members.txt || missing+=$'\n'"want [$want], got [$(grep -F -- "${want%% |*} " members.txt || true)]"
done <<'MEMBERS'
mux | | A multiplexer.
mux din | the inputs
mux dopen |
mux dmat |
mux dout | the output
mux ack |
mux::rtl d | the data
mux::rtl e |
mux::rtl C |
mux::rtl sel | The selection.
m::rtl a |
m::rtl b |
m::rtl C |
m::rtl p1 |
c1::rtl s1 | first signal
c1::rtl s2 | kept signal
c2 | | The second entity.
c2 ieee |
c2 ieee.std_logic_1164.all |
p W |
p D |
p clk_i |
p rst |
p q |
p z |
cl clk |
cl rstn_i |
cl q |
cl z |
dp ctrl |
dp c1 |
dp c2 |
dp s1 |
dp s2 |
dp t_slm |
dp r_t |
dp s3 |
bp f |
bp g |
_bp f |
_bp g |
b::rtl p1 |
b::rtl p2 |
lp a |
lp b |
lp ieee.std_logic_1164.all |
l::a s |
l::a bus_access |
l::a p2 |
h1 a |
h2 G |
h2 b |
u clk |
u q |
u::rtl s1 |
u::rtl s2 |
u::rtl s3 |
u::rtl s4 |
u::rtl s5 | kept signal
u::rtl s6 | documented signal
np c1 |
np c2 |
np c3 | the third
np c4 |
np c5 |
np c6 |
e1 clk |
e1 ieee |
e1::rtl a1 |
e2 d |
ep k |
_ep k2 |
rp r1_t |
rp c1 |
rp r2_t |
rp s1 |
rp r3_t |
rp c3 |
rp r4_t |
rp c4 |
rp r5_t |
rp c5 |
rp r6_t |
rp s6 |
re::rtl a2 |
se clk |
pp c1 |
pp c2 |
pp p |
pp c3 |
pp f3 |
pp c4 |
pp p4 |
ge::rtl s2 |
ge::rtl t2 |
ge::rtl p1 |
be::rtl b1 |
be::rtl b3 |
be::rtl u1 |
be::rtl PROCESS_0 |
be::rtl b4 |
be::rtl u2 |
se::rtl a3 |
se::two a4 |
se::three a5 |
ph1 k1 |
ph2 k2 |
_ph1 k3 |
_ph2 k4 |
ph3 k5 |
_ph3 k6 |
ph4 k7 |
_ph4 k8 |
ew::rtl p1 |
ew::rtl p2 |
ew::rtl p3 |
ew::rtl p4 |
gp clk |
gp q |
gq V |
gq r |
gi::rtl u1 |
ss::rtl p1 |
ss::rtl PROCESS_1 |
ss::rtl a2 |
ss::rtl p3 |
lm::rtl u1 |
sp::rtl t1 |
sp::rtl u2 |
sp::rtl p3 |
hl W |
hl clk |
hl ieee |
hl::rtl h1 |
hl::rtl u1 |
cm::rtl c1 |
cm::rtl s1 |
cm::rtl c2 |
cm::rtl t2 |
cm::rtl c3 |
cm::rtl s3 |
cm::rtl c4 |
cm::rtl s4 |
cm::rtl c5 |
cm::rtl c6 |
cm::rtl s6 |
cm::rtl c7 |
cm::rtl s7 |
cm::rtl c8 |
cm::rtl s8 |
gone::rtl o1 |
gone::rtl u1 |
cut_top W |
cut_top clk |
cut_top ieee |
cut_top::rtl c1 |
second_unit d |
second_unit::rtl c2 |
sho y |
short::rtl c3 |
cd clk | the ports of cd
cd q |
cd::rtl k1 | the first component
cd::rtl k2 |
cd::rtl s5 | after them
ucp ucore | the core
ucp k | a constant
sm::rtl arr_t |
sm::rtl n1 |
sm::rtl sub_t |
sm::rtl n2 |
sm::rtl al |
sm::rtl n3 |
sm::rtl rec_t |
sm::rtl n4 |
sm::rtl f |
sm::rtl n5 |
sm::rtl k |
sm::rtl g |
sm::rtl n6 |
sm::rtl p1 |
gh WIDTH |
gh FAST |
gh clk |
pe::rtl p1 |
pe::rtl u1 |
pe::rtl p2 |
pe::rtl p3 |
MEMBERS
[ -z "$missing" ] || fail "members:$missing"
for want in 'the clock' 'the data'; do
  grep -A4 '<name>ucore</name>' out/xml/classucp.xml | grep_q "$want" || fail "ucore lost its port comment '$want'"
done
# What a closed block comment holds stays a comment.
if grep -F ' hidden ' members.txt; then fail "a block comment read as code"; fi
# A declaration right after an end that lacks its ";" keeps its own line.
for want in 't2 13' 's4 21'; do
  grep -A14 "<name>${want% *}</name>" out/xml/classcm_1_1rtl.xml | grep_q "line=\"${want#* }\"" ||
    fail "${want% *} is not filed at line ${want#* }"
done
# Each name once: a construct read by its names is not read again.
dups=$(sort members.txt | uniq -d)
[ -z "$dups" ] || fail "members read twice: $dups"

# The warnings: none for the valid file, and each slip at its own line.
if grep -F 'constraints.vhd' err.txt; then fail "valid VHDL-2008 reported"; fi
while IFS= read -r want; do
  grep_q -F -- "$want" err.txt || missing+=$'\n'"[$want]"
done <<'WARNINGS'
macro.vhd:7: Warning: syntax error
comments.vhd:7: Warning: syntax error
ports.vhd:3: Warning: syntax error
ports.vhd:7: Warning: syntax error
closed.vhd:4: Warning: syntax error
decls.vhd:2: Warning: syntax error
decls.vhd:5: Warning: '(' without ')'; the list is closed before line 6
bodies.vhd:10: Warning: the loop begun here has no end; it is closed at line 14
labels.vhd:2: Warning: syntax error
labels.vhd:4: Warning: syntax error
labels.vhd:13: Warning: syntax error
heads.vhd:1: Warning: syntax error
heads.vhd:4: Warning: syntax error
bodies.vhd:29: Warning: the if statement begun here has no end; it is closed at line 33
unclosed.vhd:2: Warning: '/*' without its own '*/'; it is read as '/' and '*', not as a comment
unclosed.vhd:7: Warning: '/*' without its own '*/'
unclosed.vhd:8: Warning: '/*' without its own '*/'
nested.vhd:2: Warning: '/*' without its own '*/'
nested.vhd:6: Warning: '/*' without its own '*/'
ends.vhd:6: Warning: 'end' where no design unit is open; it is skipped
ends.vhd:11: Warning: ';' missing after 'end'; the unit ends here
ends.vhd:15: Warning: ';' missing after 'end'
ends.vhd:19: Warning: ';' missing after 'end'
records.vhd:4: Warning: 'nde record' is read as the end of the record
records.vhd:6: Warning: the record begun here has no end; it is closed at line 9
records.vhd:12: Warning: stray text after 'end'; it is skipped
records.vhd:16: Warning: stray text after 'end'; it is skipped
records.vhd:20: Warning: 'end' is read as 'end record'
records.vhd:24: Warning: 'end' is read as 'end record'
records.vhd:30: Warning: syntax error
parens.vhd:3: Warning: '(' without ')'; the list is closed before line 4
parens.vhd:6: Warning: '(' without ')'; the list is closed before line 7
parens.vhd:8: Warning: '(' without ')'; the list is closed before line 9
generates.vhd:8: Warning: syntax error
generates.vhd:13: Warning: '(' without ')'; the list is closed before line 14
begins.vhd:7: Warning: syntax error
begins.vhd:10: Warning: 'begin' missing before the statements; they are read from here
begins.vhd:16: Warning: syntax error
begins.vhd:17: Warning: 'begin' missing before the statements; they are read from here
spelling.vhd:1: Warning: 'enity' is read as 'entity'
spelling.vhd:5: Warning: 'archtecture' is read as 'architecture'
spelling.vhd:10: Warning: syntax error
spelling.vhd:15: Warning: syntax error
pkgheads.vhd:1: Warning: syntax error
pkgheads.vhd:4: Warning: syntax error
pkgheads.vhd:7: Warning: syntax error
pkgheads.vhd:10: Warning: syntax error
pkgheads.vhd:15: Warning: 'ned' is read as 'end'
pkgheads.vhd:22: Warning: syntax error
endwords.vhd:8: Warning: 'proces' is read as 'process'
endwords.vhd:11: Warning: 'pr' is read as 'process'
endwords.vhd:11: Warning: ';' missing after 'end'; the statement ends here
endwords.vhd:14: Warning: stray text after 'end'; it is skipped
genparen.vhd:2: Warning: '(' without ')'; the list is closed before line 5
geninst.vhd:10: Warning: syntax error
stmtsemi.vhd:8: Warning: ';' missing at the end of the statement; the next one begins at line 9
stmtsemi.vhd:12: Warning: ';' missing at the end of the statement; the next one begins at line 13
longmap.vhd:110: Warning: syntax error
stmtparen.vhd:6: Warning: '(' without ')'; the list is closed before line 7
headless.vhd:3: Warning: generic clause outside any design unit; it is read as that of entity hl, which the architecture at line 7 is of
components.vhd:8: Warning: stray text after 'end'; it is skipped
components.vhd:12: Warning: ';' missing after 'end'; the declaration ends here
components.vhd:16: Warning: 'ed' is read as 'end'
components.vhd:20: Warning: ';' missing after 'end'; the declaration ends here
components.vhd:27: Warning: ';' missing before 'port'
components.vhd:28: Warning: ';' missing before 'end'
components.vhd:31: Warning: syntax error
components.vhd:36: Warning: syntax error
orphan.vhd:4: Warning: architecture rtl is of entity gone, which no input file declares; it is documented alone
cuthead.vhd:4: Warning: entity name 'cut' cut short; it is read as 'cut_top', which the architecture at line 9 is of
cuthead.vhd:18: Warning: entity name 'second' cut short; it is read as 'second_unit', the entity read last
semis.vhd:7: Warning: syntax error
semis.vhd:9: Warning: syntax error
semis.vhd:11: Warning: syntax error
semis.vhd:15: Warning: syntax error
semis.vhd:17: Warning: the subprogram begun here has no end; it is closed at line 20
semis.vhd:18: Warning: the if statement begun here has no end; it is closed at line 20
genhead.vhd:2: Warning: syntax error
procend.vhd:7: Warning: the process begun here has no end; it is closed at line 11
semis.vhd:22: Warning: the subprogram begun here has no end; it is closed at line 27
unclosedcode.vhd:2: Warning: reached end of comment while inside a @code block; check for missing @endcode tag!
unclosedcode.vhd:5: Warning: reached end of comment while inside a @code block; check for missing @endcode tag!
WARNINGS
[ -z "$missing" ] || fail "warnings:$missing"$'\n'"$(cat err.txt)"
grep -E 'codeline.vhd:[67]: Warning: unexpected end of comment block while parsing the argument of command param' err.txt ||
  fail "the comment after a code block is reported at another line"$'\n'"$(grep -F codeline.vhd err.txt)"
# A slip in a component's declaration is reported once, not for each line
# of it that follows.
if grep -E 'components.vhd:3[7-9]:' err.txt; then fail "the rest of a component reported line by line"; fi
if grep -F 'Internal inconsistency' err.txt; then fail "a unit without its scope reported as an inner fault"; fi
