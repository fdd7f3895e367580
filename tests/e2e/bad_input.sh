# Input a user may well have: a configured folder that is missing, a file
# that is not valid UTF-8, a comment that never ends, a 5 MB line of data
# and a file whose name holds blanks and a shell command. The run goes on
# with warnings that name the file (and line), ends with status 0, writes
# well-formed pages, runs no command and creates nothing outside its output
# directory.


mkdir src
printf '/** \\file\n * Bytes that are not UTF-8.\n */\n/** A brief with \xff\xfe in it. */\nint badUtf8;\n' > src/utf8.h
printf '/** \\file\n * A comment left open.\n */\n/** Fine. */\nint before;\n/** This one never ends\n *\nint after;\n' \
  > src/unterminated.h
# a member group's text with a file it cannot find: named at the group's line
printf '/** A class. */\nclass C {\n  public:\n    /** \\name Access\n     *  Reading.\n     *  \\include no_such_example.cpp\n     */\n    //@{\n    /** Gets. */ int get();\n    //@}\n};\n' > src/group.h
python3 - <<'PY'
with open('src/long.h', 'w') as f:
    f.write('/** \\file\n * Generated data.\n */\n/** The table, on one line. */\nstatic const int table[] = {')
    f.write(', '.join(str(i % 1000) for i in range(1300000)))
    f.write('};\n/** Declared after the long line. */\nint afterLong;\n')
PY
[ "$(wc -c < src/long.h)" -gt 5000000 ] || fail "the long line is too short"
odd='odd name $(touch PWNED).h'
printf '/** \\file\n * A file with an odd name.\n */\n/** Its variable. */\nint oddName;\n' > "src/$odd"
printf 'INPUT = src missing_dir\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n' > Vezuzida
printf 'SOURCE_BROWSER = YES\nSEARCHENGINE = YES\nGENERATE_TREEVIEW = YES\n' >> Vezuzida
before=$(find . | sort)

run
expect_eq "status" 0 "$rc"
grep -qxF "Warning: tag INPUT: input source \`missing_dir' does not exist" err.txt ||
  fail "missing folder not reported: $(head -n 5 err.txt)"
# every message names what it is about: a file and line, or the setting
bad_lines=$(grep -v -e '^[^ :]\+:[0-9]\+: ' -e "^Warning: tag INPUT: " -e "^Warning: source missing_dir " err.txt || true)
[ -n "$bad_lines" ] && fail "messages without a file: $bad_lines"
grep -q 'utf8\.h:4: Warning: input is not valid UTF-8' err.txt || fail "bytes that are not UTF-8: $(cat err.txt)"
grep -q 'src/group\.h:6: Warning: included file no_such_example.cpp is not found' err.txt ||
  fail "member group text: $(grep -i 'no_such_example' err.txt)"
grep -q 'unterminated\.h:6: Warning: comment started here is not closed' err.txt ||
  fail "the comment that never ends: $(cat err.txt)"

# nothing ran, nothing was written beside the output
[ -e PWNED ] || [ -e src/PWNED ] || [ -e out/PWNED ] && fail "a file name ran as a command"
after=$(find . -path ./out -prune -o -print | grep -v -x -e ./out.txt -e ./err.txt | sort)
expect_eq "files outside the output" "$(echo "$before")" "$(echo "$after" | sed '/^\.\/out$/d')"

html=out/html
grep -q 'Declared after the long line\.' "$html/long_8h.html" || fail "the declaration after the long line is lost"
page=$(ls "$html" | grep '^odd.*PWNED.*_8h\.html$' || true)
[ -n "$page" ] || fail "no page for the oddly named file: $(ls "$html" | head -n 40)"
grep -q 'odd name $(touch PWNED).h' "$html/$page" || fail "the odd name is not shown as written"
grep -q 'Its variable\.' "$html/$page" || fail "the odd file's documentation"

python3 "$FIXTURES/check_site.py" "$html" > faults.txt || fail "faults in the pages:
$(head -n 30 faults.txt)"
grep -q $'A brief with \xef\xbf\xbd\xef\xbf\xbd in it' "$html/utf8_8h.html" || fail "bad bytes not replaced"

# a configuration none of whose inputs exists (a run from the wrong
# folder): each is warned of, then the run ends with an error and writes
# no site that would claim sources it never read
mkdir only && cd only
printf 'INPUT = nowhere gone.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n' > Vezuzida
run
expect_eq "status with no input at all" 1 "$rc"
expect_eq "messages with no input at all" "Warning: tag INPUT: input source \`nowhere' does not exist
Warning: tag INPUT: input source \`gone.h' does not exist
Error: nothing was found to document: none of the sources named by INPUT in the configuration file Vezuzida exists" \
  "$(cat err.txt)"
[ -e out ] && fail "an output was written: $(find out | head -5)"
cd ..

# style sheets and a logo that are missing: each is reported once, and the
# pages fall back to the built-in style sheet and show no logo
mkdir sheets && cd sheets
printf '/** A. */\nint a;\n' > a.h
printf 'INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nPROJECT_LOGO = nologo.png\n' > Vezuzida
printf 'HTML_STYLESHEET = nosheet.css\nHTML_EXTRA_STYLESHEET = noextra.css\n' >> Vezuzida
run
expect_eq "status with missing style sheets" 0 "$rc"
expect_eq "missing style sheets and logo" \
  "Error: Style sheet 'nosheet.css' specified by HTML_STYLESHEET does not exist!
Error: Style sheet 'noextra.css' specified by HTML_EXTRA_STYLESHEET does not exist!
Error: Project logo 'nologo.png' specified by PROJECT_LOGO does not exist!" "$(cat err.txt)"
[ -s out/html/lumenta.css ] || fail "no built-in style sheet"
grep -l -e nologo -e nosheet -e noextra out/html/*.html && fail "pages name the missing files"
cd ..
true
