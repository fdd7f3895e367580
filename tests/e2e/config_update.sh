# -u rewrites a configuration file with its values, comments and quoting kept,
# and a second -u changes nothing.
cat > Vezuzida <<'CFG'
## The project's own name
PROJECT_NAME = "My Great Project"
QUIET = yes
TAB_SIZE=8
INPUT = src include "dir with blanks"
INPUT += extra
FILE_PATTERNS = *.c \
                *.h
# plain comments vanish
PROJECT_BRIEF = "a b" c\
STRIP_FROM_PATH = /tmp/
## left at the end
CFG
run -s -u
expect_eq "update status" 0 "$rc"
expect_eq "update message" "$(printf '\n\nConfiguration file `Vezuzida'"'"' updated.')" "$(cat out.txt)"
[ -f Vezuzida.bak ] || fail "no backup of the updated file"
grep -qx '## The project.s own name' Vezuzida || fail "user comment lost"
grep -qx 'PROJECT_NAME           = "My Great Project"' Vezuzida || fail "quoted value"
grep -qx 'QUIET                  = yes' Vezuzida || fail "bool text as read"
grep -qx 'TAB_SIZE               = 8' Vezuzida || fail "int text"
grep -qx 'INPUT                  = src \\' Vezuzida || fail "list first line"
grep -qx '                         "dir with blanks" \\' Vezuzida || fail "quoted list item"
grep -qx '                         extra' Vezuzida || fail "appended item"
tail -n 1 Vezuzida | grep_q -x '## left at the end' || fail "trailing comment"
# The value ending in a backslash must not swallow the next line.
grep -qx 'PROJECT_BRIEF          = "a b c\\ "' Vezuzida || fail "value ending in a backslash"
grep -q '^STRIP_FROM_PATH *= /tmp/$' Vezuzida || fail "line after the backslash value"
cp Vezuzida first.cfg
run -s -u
expect_eq "second update status" 0 "$rc"
expect_eq "second update warnings" "" "$(cat err.txt)"
cmp -s first.cfg Vezuzida || fail "second update changed the file: $(diff first.cfg Vezuzida)"

# The full form keeps the values and the user comments as well.
run -u
expect_eq "full update status" 0 "$rc"
grep -q '^# The TAB_SIZE tag' Vezuzida || fail "full update lacks help texts"
cp Vezuzida full.cfg
run -u
expect_eq "second full update status" 0 "$rc"
cmp -s full.cfg Vezuzida || fail "full update is not stable: $(diff full.cfg Vezuzida)"
run -s -u
expect_eq "brief after full status" 0 "$rc"
cmp -s first.cfg Vezuzida || fail "brief form after the full one differs: $(diff first.cfg Vezuzida)"

# "-" reads standard input (a last line without a line end included) and
# writes the update to standard output.
printf 'TAB_SIZE = 7' > input.cfg
run -s -u - < input.cfg
expect_eq "update through standard input status" 0 "$rc"
grep -qx 'TAB_SIZE               = 7' out.txt || fail "update through standard input"
# The brief form, as -s -g writes it: 304 lines.
expect_eq "update on standard output" 304 "$(wc -l < out.txt)"
