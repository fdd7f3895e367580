--! \file top.vhd
--! The top level: two adders and a flow chart.

library ieee;
use ieee.std_logic_1164.all;

--! An adder.
entity alu is
  port (a, b : in integer; y : out integer);
end entity alu;

--! Adds.
architecture rtl of alu is
begin
  --! The sum.
  --! \vhdlflow
  p_add : process (a, b)
    variable t : integer;
  begin
    --# add the inputs
    t := a + b;
    if t > 100 then
      y <= 100;
    else
      y <= t;
    end if;
    case t is
      when 0 => y <= 0;
      when 1 | 2 => y <= 1;
      when others => null;
    end case;
    \outer\ : for i in 0 to 3 loop
      exit \outer\ when i = 2;
      report "quote ""here"" \back\";
    end loop \outer\;
    while t > 0 loop
      t := t - 1;
      if t = 5 then
        exit;
      end if;
    end loop;
  end process p_add;
end architecture rtl;

--! The top.
entity top is
  port (x : in integer; z : out integer);
end entity top;

--! Two instances.
architecture struct of top is
  signal s : integer;
  component alu is
    port (a, b : in integer; y : out integer);
  end component;
begin
  --! The first.
  u1 : alu port map (a => x, b => x, y => s);
  u2 : alu port map (a => s, b => x, y => z);
end architecture struct;
