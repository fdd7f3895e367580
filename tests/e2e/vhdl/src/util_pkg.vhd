--! \file util_pkg.vhd
--! Helpers of the arithmetic unit.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  --! \code width_decl
  constant width : natural := 8;
  --! \endcode
  function increment(v : std_logic_vector) return std_logic_vector;
end package util_pkg;

package body util_pkg is
  function increment(v : std_logic_vector) return std_logic_vector is
  begin
    return std_logic_vector(unsigned(v) + 1);
  end function increment;
end package body util_pkg;
