--! @file generic.vhd
--! A generic package.
package gp is
  generic (
    DEPTH_G : positive := 4;  --! the depth
    WIDTH_G : natural := 8;
    type elem_t;
    function to_str(e : elem_t) return string
  );
  --! A constant of it.
  constant SIZE_C : natural := DEPTH_G * WIDTH_G;
end package gp;
