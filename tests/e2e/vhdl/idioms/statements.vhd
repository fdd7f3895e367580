--! @file statements.vhd
--! Statements of VHDL-2008 library bodies.
package stm is
  function any_set(v : bit_vector) return boolean;
  function equals_char(c : character) return boolean;
end package stm;

package body stm is
  function any_set(v : bit_vector) return boolean is
    variable n : natural := 0;
  begin
    for i in integer range 0 to v'length - 1 loop
      n := n + 1;
    end loop;
    return (or (v)) = '1' and n > 0;
  end function any_set;

  function equals_char(c : character) return boolean is
  begin
    return c = character'('=');
  end function equals_char;
end package body stm;
