--! \file pkg.vhd
--! Shared declarations.

library ieee;
use ieee.std_logic_1164.all;

--! Types and helpers of the design.
package pkg is
  constant depth : natural := 16;       --! Entries of the queue.
  type state_t is (idle, busy, done);   --! Controller states.
  type pair is record
    lo : std_logic;
    hi : std_logic;
  end record;
  signal shared_flag : std_logic;
  --! True when both halves are set.
  function both(p : pair) return boolean;
end package pkg;

package body pkg is
  function both(p : pair) return boolean is
  begin
    return p.lo = '1' and p.hi = '1';
  end function both;
end package body pkg;
