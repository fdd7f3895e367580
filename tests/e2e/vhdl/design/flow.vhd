--! \file flow.vhd
--! A counter whose process is charted.

--! Counts.
entity counter is
  port (clk : in bit; q : out integer);
end entity counter;

--! Counts up to a limit.
architecture beh of counter is
begin
  --! The counting.
  --! \vhdlflow
  tick : process (clk)
    variable n : integer := 0;
  begin
    case n is
      when 0 => n := 1;
      when 1 | 2 => n := n + 1;
      when others => n := 0;
    end case;
    loop
      next when n = 3;
      exit when n > 9;
      n := n + 1;
    end loop;
    assert n /= 42 report "the answer" severity note;
    q <= n;
  end process tick;
end architecture beh;
