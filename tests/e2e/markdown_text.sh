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
