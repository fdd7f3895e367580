# -w html writes the built-in header, footer and style sheet for the user to
# start from; a file that cannot be written fails the run.
run -w html h.html f.html s.css
expect_eq "exit status" 0 "$rc"
expect_eq "header first line" "<!-- HTML header for lumenta 1.8.4-->" "$(head -n 1 h.html)"
expect_eq "footer first line" "<!-- HTML footer for lumenta 1.8.4-->" "$(head -n 1 f.html)"
expect_eq "style sheet first line" "/* The standard CSS for lumenta 1.8.4 */" "$(head -n 1 s.css)"
expect_eq "header lines" 55 "$(wc -l < h.html)"
expect_eq "footer lines" 21 "$(wc -l < f.html)"
expect_eq "footer end" "</html>" "$(tail -n 1 f.html)"
# The keywords and block markers stay for the user to edit.
grep -qF '<!--BEGIN PROJECT_NAME--><title>$projectname: $title</title><!--END PROJECT_NAME-->' h.html ||
  fail "header keywords replaced"
grep -q '##' s.css && fail "colour markers left in the style sheet"

# A configuration in the working directory gives the colours, never the
# header and footer.
mkdir cfg && cd cfg
printf 'HTML_HEADER = nothere.html\nHTML_COLORSTYLE_SAT = 0\n' > Vezuzida
run -w html h.html f.html s.css
expect_eq "configured status" 0 "$rc"
expect_eq "configured header" "<!-- HTML header for lumenta 1.8.4-->" "$(head -n 1 h.html)"
grep -qE 'color: #([0-9A-F]{2})\1\1;' s.css || fail "grey colour style not applied"
cd ..

run -w html h.html f.html
expect_eq "too few status" 1 "$rc"
grep -qF 'option "-w html" does not have enough arguments' err.txt || fail "message: $(cat err.txt)"

run -w html h2.html missing/f.html s2.css
expect_eq "unwritable status" 1 "$rc"
grep -qF "missing/f.html" err.txt || fail "unwritable file not named: $(cat err.txt)"
[ -f h2.html ] && [ -f s2.css ] || fail "the writable files were skipped"

run -w
expect_eq "no format status" 1 "$rc"
grep -qF "option -w is missing format specifier rtf, html or latex" err.txt || fail "message: $(cat err.txt)"
run -w pdf
expect_eq "bad format status" 1 "$rc"
grep -qF "Illegal format specifier pdf: should be one of rtf, html, latex, or bst" err.txt || fail "message: $(cat err.txt)"
