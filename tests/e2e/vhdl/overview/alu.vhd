--! \file alu.vhd
--! An arithmetic unit with an adder inside.

library ieee;
use ieee.std_logic_1164.all;

--! The arithmetic unit.
entity alu is
  generic (
    width : natural := 8  --! bits of a word
  );
  port (
    clk : in  std_logic;                     --! the clock
    d   : in  std_logic_vector(7 downto 0);  --! the data word
    q   : out std_logic_vector(7 downto 0)
  );
end entity alu;

architecture rtl of alu is
  signal r : std_logic := '0';
begin
  u1 : entity work.edge port map (a => clk, b => r);
  q <= d;
end architecture rtl;
