--! @file overloads.vhd
--! A package of overloads.
package q is
  --! One.
  function ga(a : integer) return integer;
  --! Two.
  function ga(a, b : integer) return integer;
  --! With a class.
  function f(signal x : bit) return bit;
  --! With a generic.
  function g generic (constant N : natural) parameter (x : bit) return bit;
end package q;
