# A run with HTML output writes the fixed support files of the HTML pages;
# the search engine adds its style sheet and images, the server-side search
# its own magnifier.

printf '/** \\file */\n/** A documented variable. */\nint velocity;\n' > a.h
base() { printf 'INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n%s\n' "$@" > Vezuzida; }

base 'SEARCHENGINE = NO'
run
expect_eq "status" 0 "$rc"
for f in tabs.css jquery.js dynsections.js lumenta.css nav_g.png \
         tab_a.png tab_b.png tab_h.png tab_s.png nav_h.png nav_f.png bc_s.png bdwn.png \
         open.png closed.png sync_on.png sync_off.png lumenta.png; do
  [ -s "out/html/$f" ] || fail "html/$f missing"
done
expect_eq "style sheet head" "/* The standard CSS for lumenta 1.8.4 */" "$(head -n 1 out/html/lumenta.css)"
[ -e out/html/search ] && fail "search directory without SEARCHENGINE"

rm -rf out
base 'SEARCHENGINE = YES' 'SERVER_BASED_SEARCH = NO' 'GENERATE_TREEVIEW = YES'
run
expect_eq "status with search" 0 "$rc"
for f in search.css close.png mag_sel.png search_l.png search_m.png search_r.png; do
  [ -s "out/html/search/$f" ] || fail "html/search/$f missing"
done
# the client-side index: the script and a letter file for the variable v
for f in search.js nomatches.html all_76.js all_76.html variables_76.js; do
  [ -s "out/html/search/$f" ] || fail "html/search/$f missing: $(ls out/html/search)"
done
grep -q "'velocity'" out/html/search/variables_76.js || fail "velocity not in its letter file"
# the navigation tree
for f in navtree.js navtreeindex0.js navtree.css resize.js; do
  [ -s "out/html/$f" ] || fail "html/$f missing"
done
# every page of its index is written: pages.html only with related pages
indexed_pages_written() {
  grep -ho '^"[^"#]*' out/html/navtreeindex*.js | cut -c2- | sort -u > indexed.txt
  while read -r f; do [ -f "out/html/$f" ] || fail "the navigation index lists $f, which is not written ($1)"; done < indexed.txt
}
indexed_pages_written "no related pages"
grep -qx 'a.html\|a_8h.html' indexed.txt || fail "the navigation index lacks the file page: $(cat indexed.txt)"
printf '/** \\page extra An extra page. */\n' >> a.h
rm -rf out
run
expect_eq "status with a related page" 0 "$rc"
indexed_pages_written "a related page"
grep -qx 'pages.html' indexed.txt || fail "the navigation index lacks pages.html: $(cat indexed.txt)"
printf '/** \\file */\n/** A documented variable. */\nint velocity;\n' > a.h

rm -rf out
base 'SEARCHENGINE = YES' 'SERVER_BASED_SEARCH = YES' 'GENERATE_TAGFILE = out/a.tag'
run
expect_eq "status with server search" 0 "$rc"
[ -s out/html/search/mag.png ] || fail "mag.png missing"
[ -e out/html/search/mag_sel.png ] && fail "mag_sel.png with server-side search"
[ -s out/html/search.php ] || fail "search.php missing"
expect_eq "word index magic" "LUMS" "$(head -c 4 out/html/search/search.idx)"
grep -qa velocity out/html/search/search.idx || fail "the variable's name is not a search word"
true
