# Markdown in comments as a user writes it: a link reference definition
# between two lines of a paragraph writes nothing, so the paragraph stays
# whole and the lines after it keep their numbers in messages; a line full
# of unclosed brackets is read in one pass.

mkdir src
cat > src/a.h <<'EOF2'
/** \file */
/** A function.
 *
 * First line of the text,
 * [site]: http://example.org/site
 * second line of the same text, see [the site][site].
 *
 * A later paragraph with a \ref nowhere in it.
 */
void f();
EOF2
python3 - <<'PY'
with open('src/b.h', 'w') as f:
    f.write('/** \\file */\n/** Brackets.\n *\n * ' + '[a ' * 40000 + '\n * ' + '![a ' * 40000 + '\n */\nvoid g();\n')
PY
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n' > Vezuzida

run
expect_eq "status" 0 "$rc"
page=out/html/a_8h.html
text=$(tr '\n' ' ' < "$page")
grep -q '<p>First line of the text, second line of the same text, see <a href="http://example.org/site">the site</a>\.</p>' <<< "$text" ||
  fail "the paragraph is split: $(echo "$text" | grep -o '<p>First.\{0,200\}')"
grep -q 'site\]:' "$page" && fail "the definition is written"
grep -qF "$PWD/src/a.h:8: Warning: unable to resolve reference to \`nowhere'" err.txt ||
  fail "the line after the definition: $(cat err.txt)"
grep -q '\[a \[a \[a ' out/html/b_8h.html || fail "the brackets are lost"
true

# A slip in a Markdown page costs its own block: the sections after it and
# the other pages stay. Each case appends its slip to the first section's
# text; the warnings are the case's own (file:line: text; "-": not looked
# at, the documentation parser's).
mkdir pages
cat > pages.base <<'EOF2'
# Slips

Intro.

## One

Text of one.

## Two

Text of two.

## Three

Last words.
EOF2
printf 'Another page.\n' > pages/other.md
# name | appended to line 7 | warnings
page_cases=(
  "opencomment| <!-- an aside|opencomment.md:7: Warning: HTML comment not closed; its \"<!--\" is kept as text"
  "openfence|\n~~~|"
  "opentag| <b>bold|-"
  "strayangle| a < b|"
  "openid|\n## Half {#half|-"
)
for c in "${page_cases[@]}"; do
  IFS='|' read -r name slip _ <<< "$c"
  awk -v slip="$(printf '%b' "$slip")" 'NR == 7 { $0 = $0 slip } { print }' pages.base > "pages/$name.md"
done
printf 'INPUT = pages\nOUTPUT_DIRECTORY = pagesout\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\n' > Vezuzida
run
expect_eq "status with page slips" 0 "$rc"
for c in "${page_cases[@]}"; do
  IFS='|' read -r name _ warning <<< "$c"
  xml=pagesout/xml/md_pages_$name.xml
  [ -f "$xml" ] || fail "$name: no page: $(ls pagesout/xml)"
  for want in "Text of one" ">Two<" "Text of two" ">Three<" "Last words"; do
    grep -qF "$want" "$xml" || fail "$name: the page lacks \"$want\": $(cat "$xml")"
  done
  [ "$warning" = - ] || expect_eq "$name: warnings" "$warning" "$(sed -n "s|^$PWD/pages/\($name\.md:\)|\1|p" err.txt)"
done
grep -qF '&lt;!-- an aside' pagesout/xml/md_pages_opencomment.xml || fail "the open comment is not kept as text"
grep -qF 'Another page.' pagesout/xml/md_pages_other.xml || fail "the other page is lost"
