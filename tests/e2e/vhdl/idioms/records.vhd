--! @file records.vhd
--! Records with documented elements.
package rec_pkg is
  --! A record.
  type rec_t is record
    a : integer;  --! field a
    --! field b, on the line before
    b, c : bit;
    d : natural; /*! field d */
  end record rec_t;
  --! First constant.
  constant A_C : integer := 1;
  --! Second constant.
  constant B_C : integer := 2;
end package rec_pkg;

--! The unit after the records.
package after_pkg is
  --! Third constant.
  constant C_C : integer := 3;
end package after_pkg;
