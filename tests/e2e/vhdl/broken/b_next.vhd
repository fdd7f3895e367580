entity next_one is
  port (y : out bit);
end entity next_one;

architecture rtl of next_one is
  signal whole : bit;
begin
  y <= whole;
end architecture rtl;
