--! \file types.vhd
--! Types whose bodies are listed as parameters.

--! Shared types.
package types is
  --! Two halves.
  type pair is record
    lo : bit;
    hi : bit;
  end record;
  --! Lengths.
  type len is range 0 to 1000
    units
      um;
      mm = 1000 um;
    end units;
end package types;
