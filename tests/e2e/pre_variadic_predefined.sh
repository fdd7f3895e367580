# A variadic PREDEFINED macro takes its whole argument list, nested
# parentheses and commas included, as a variadic #define does.
mkdir -p src
cat > src/t.h <<'H'
/** f */
void f(void) AVAIL(macos(10.9), ios(7.0));
/** g */
int g(int a) WRAPPED(deprecated("use (h)"), 1);
H
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\nMACRO_EXPANSION = YES\nPREDEFINED = "AVAIL(...)=" "WRAPPED(args...)="\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
expect_eq "functions" "void f (void);int g (int a);" \
  "$(sed -n '/<memberdef kind="function"/,/<\/memberdef>/p' out/xml/t_8h.xml | grep -o '<definition>[^<]*\|<argsstring>[^<]*' | sed 's/<[a-z]*>//' | paste -d' ' - - | tr '\n' ';')"
expect_eq "members" "2" "$(grep -c '<memberdef ' out/xml/t_8h.xml)"
