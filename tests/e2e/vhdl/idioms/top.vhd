--! @file top.vhd
--! The top.
entity top is
end entity top;
--! Its structure.
architecture struct of top is
  signal s : bit;
begin
  u1 : entity work.reg port map (d => s, q => open);
end architecture struct;
