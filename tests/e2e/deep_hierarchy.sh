# A line of classes thousands deep (DEEP_HIERARCHY_DEPTH, 4,000 by default;
# the sanitizer build runs 2,000): only the top one has members, so every
# page lists them under the additional inherited members, found through the
# whole line. The run ends with its pages, and each row's "More..." leads to
# the top class's page, where the member is documented.
depth="${DEEP_HIERARCHY_DEPTH:-4000}"
mkdir src
{
  echo '/** The top. */ class C0 { public:'
  echo '  /** \brief Does f.'
  echo '   *'
  echo '   *  In detail.'
  echo '   */'
  echo '  void f0();'
  echo '  /** A type. */ typedef int T0;'
  echo '};'
  for ((i = 1; i < depth; i++)); do echo "/** Level $i. */ class C$i : public C$((i - 1)) {};"; done
} > src/chain.h
# Without the class diagrams: a picture per class of the whole line would
# make the run quadratic in the depth.
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\nHTML_TIMESTAMP = NO\nCLASS_DIAGRAMS = NO\n' > Vezuzida
run
expect_eq "status" 0 "$rc"
html=out/html
last="classC$((depth - 1)).html"
for p in classC0.html classC1.html "$last"; do [ -s "$html/$p" ] || fail "no $p"; done
expect_eq "class pages" "$depth" "$(find "$html" -name 'classC*.html' ! -name '*-members.html' | wc -l)"
page="$html/$last"
grep -q 'Additional Inherited Members' "$page" || fail "no additional inherited members on the bottom page"
grep -q 'pub_methods_classC0' "$page" || fail "no methods inherited from the top"
grep -q 'pub_types_classC0' "$page" || fail "no types inherited from the top"
anchor=$(sed -n 's/.*<tr class="memitem:\([0-9a-f]*\)">.*f0.*/\1/p' "$html/classC0.html" | head -n 1)
[ -n "$anchor" ] || fail "no row of f0 on the top page"
grep -q "id=\"$anchor\"" "$html/classC0.html" || fail "f0 is not documented on the top page"
grep -q "<a href=\"classC0.html#$anchor\">More...</a>" "$page" || fail "More... of the inherited f0: $(grep -o '<a href="[^"]*">More...</a>' "$page")"
true
