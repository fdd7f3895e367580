--! @file literals.vhd
library ieee;
use ieee.std_logic_1164.all;

--! Don't-care digits in bit strings.
package dc_pkg is
  --! All don't care.
  constant c1 : std_logic_vector(7 downto 0) := x"--";
  --! After it.
  constant c2 : integer := 3;
  --! A function after them.
  function after_dc(constant x : in integer; y, z : integer) return integer;
end package dc_pkg;

library ieee;
use ieee.std_logic_1164.all;
--! A unit with a process that declares a function.
entity dc is
  port (clk : in std_logic; q : out std_logic);
end entity dc;

architecture rtl of dc is
  --! Partly don't care.
  signal s1 : std_logic_vector(31 downto 0) := x"001122--";
  --! After it.
  signal s2 : std_logic;
begin
  --! The process.
  run : process (clk)
    --! Local to the process.
    function inner(v : std_logic) return std_logic is
    begin
      return v;
    end function inner;
  begin
    q <= inner(clk);
  end process run;
end architecture rtl;
