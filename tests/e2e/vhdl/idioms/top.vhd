--! @file top.vhd
--! The top.
entity top is
end entity top;
--! Its structure.
architecture struct of top is
  signal s : bit;
begin
  u1 : entity work.reg port map (d => s, q => open);
  g1 : if true generate
    process (s) begin end process;
    process (s) begin end process;
  end generate g1;
end architecture struct;
