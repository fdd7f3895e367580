--! \file edge.vhd
--! A unit named like a keyword of dot.

library ieee;
use ieee.std_logic_1164.all;

--! a < b & c
entity edge is
  port (
    a : in    std_logic;  --! one side
    b : inout std_logic
  );
end entity edge;
