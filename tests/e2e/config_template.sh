# -g writes the configuration template: brief to standard output with -s -g -,
# a full "Vezuzida" with the creation message, and a backup on the second run.
run -s -g -
expect_eq "brief exit status" 0 "$rc"
brief="$(cat out.txt)"
# The brief form: the version line, an empty line, three lines per section
# header (17 of them) and one line for each of the 251 options.
expect_eq "brief line count" 304 "$(printf '%s\n' "$brief" | wc -l)"
expect_eq "version line" "# Vezuzida 1.8.4" "$(printf '%s\n' "$brief" | sed -n 1p)"
expect_eq "section header rules" 34 "$(printf '%s\n' "$brief" | grep -c '^#-\{75\}$')"
expect_eq "assignments" 251 "$(printf '%s\n' "$brief" | grep -c '^[A-Z][A-Z0-9_]* *=')"
# Names are padded to 23 columns; a name that long is followed by "=" at once.
expect_eq "padding" "TAB_SIZE               = 4" "$(printf '%s\n' "$brief" | grep '^TAB_SIZE')"
expect_eq "23 characters" "GENERATE_DEPRECATEDLIST= YES" \
  "$(printf '%s\n' "$brief" | grep '^GENERATE_DEPRECATEDLIST')"
expect_eq "quoted default" 'PROJECT_NAME           = "My Project"' \
  "$(printf '%s\n' "$brief" | grep '^PROJECT_NAME')"

# -d never takes an option as its label, nor fails as the last element.
run -d -s -g - -d
expect_eq "with -d status" 0 "$rc"
expect_eq "with -d" "$brief" "$(cat out.txt)"
# -b (unbuffered output) is a run option, not an unknown one.
run -b -s -g -
expect_eq "with -b status" 0 "$rc"
expect_eq "with -b" "$brief" "$(cat out.txt)"

mkdir empty && cd empty
run -g
expect_eq "template status" 0 "$rc"
[ -f Vezuzida ] || fail "Vezuzida not written"
[ ! -e Vezuzida.bak ] || fail "backup on the first run"
expected="$(printf '\n\nConfiguration file `Vezuzida'"'"' created.\n\nNow edit the configuration file and enter\n\n  lumenta\n\nto generate the documentation for your project')"
expect_eq "created message" "$expected" "$(cat out.txt)"
grep -q '^# The TAB_SIZE tag' Vezuzida || fail "full template lacks help texts"
# A help text says what its option does in today's program: none calls a
# capability missing or temporary, so an option whose feature gets built
# cannot keep its old excuse. The comment lines are joined, so that a phrase
# broken over two lines is found too; the allowed texts are true sentences.
allowed=('"Output language ... not supported! Using English instead."')
text=$(grep '^#' Vezuzida | sed 's/^# \{0,1\}//' | tr '\n' ' ' | tr -s ' ')
for a in "${allowed[@]}"; do text=${text//"$a"/}; done
stale=$(grep -oiE '.{0,60}\b(yet|for now|so far|not built|not supported|not implemented|at present)\b.{0,20}' <<<"$text" || true)
expect_eq "help texts that call a capability missing" "" "$stale"
first="$(cat Vezuzida)"
echo "# marker" >> Vezuzida
run -g
expect_eq "second template status" 0 "$rc"
[ -f Vezuzida.bak ] || fail "second run left no Vezuzida.bak"
tail -n 1 Vezuzida.bak | grep_q '^# marker' || fail "backup is not the old file"
expect_eq "rewritten template" "$first" "$(cat Vezuzida)"

# A named template gets the message with its name.
run -g my.cfg
expect_eq "named template status" 0 "$rc"
grep -qx '  lumenta my.cfg' out.txt || fail "named template message: $(cat out.txt)"

# The file that -g writes is read back without a single warning (a source
# in the directory keeps the input from being empty).
printf 'int a;\n' > a.c
run Vezuzida
expect_eq "reading the template" 0 "$rc"
expect_eq "template warnings" "" "$(cat err.txt)"
# -u of a new template writes the same file again: the help texts (with
# their example lines) are comments that survive a round trip unchanged.
cp Vezuzida fresh.cfg
run -u fresh.cfg
expect_eq "update of the template status" 0 "$rc"
expect_eq "update of the template warnings" "" "$(cat err.txt)"
cmp -s fresh.cfg Vezuzida || fail "-u changed the new template: $(diff Vezuzida fresh.cfg)"
