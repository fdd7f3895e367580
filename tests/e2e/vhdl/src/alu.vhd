--! \file alu.vhd
--! A small arithmetic unit.

library ieee;
use ieee.std_logic_1164.all;
use work.util_pkg.all;

--! \class alu
--! The arithmetic unit.
entity alu is
  port (
    clk : in  std_logic;  -- a /* b
    a   : in  std_logic_vector(7 downto 0);
    q   : out std_logic_vector(7 downto 0)
  );
end entity alu;

architecture rtl of alu is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      r <= increment(a);
    end if;
  end process;
  q <= r;
end architecture rtl;
