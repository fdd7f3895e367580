--! @file context.vhd

--! Everything.
context cnt_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
end context cnt_ctx;
library ieee;
--! The register.
entity reg is
  port (d : in bit; q : out bit);
end entity reg;
--! Its body.
architecture rtl of reg is
begin
end architecture rtl;
--! Its configuration.
configuration reg_cfg of reg is
  for rtl
  end for;
end configuration reg_cfg;
