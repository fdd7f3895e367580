entity broken is
  port (x : in bit);
end entity broken;

architecture rtl of broken is
  signal kept : bit;
  signal lost : ;
begin
end architecture rtl;
