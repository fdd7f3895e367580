--! @file protected.vhd
--! A package with a protected type.
package prot_pkg is
  --! A protected counter.
  type counter_t is protected
    --! Increment by n.
    procedure inc(n : natural);
    --! Current value.
    impure function get return natural;
  end protected counter_t;
  --! After the type.
  constant K : integer := 1;
end package prot_pkg;

package body prot_pkg is
  --! The counter's body.
  type counter_t is protected body
    variable v : natural := 0;
    procedure inc(n : natural) is begin v := v + n; end procedure;
    impure function get return natural is begin return v; end function;
  end protected body counter_t;
end package body prot_pkg;
