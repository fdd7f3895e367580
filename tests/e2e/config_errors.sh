# Command-line and configuration-file errors: message, usage and status 1.
run nosuch.cfg
expect_eq "missing config status" 1 "$rc"
expect_eq "missing config message" "Error: configuration file nosuch.cfg not found!" "$(cat err.txt)"
grep -q '^Lumenta version 1.8.4$' out.txt || fail "usage not printed"
grep -q 'If configName is omitted `Vezuzida'"'"' will be used as a default.' out.txt || fail "usage tail"

run
expect_eq "no config status" 1 "$rc"
expect_eq "no config message" "Error: Vezuzida not found and no input file specified!" "$(cat err.txt)"

run -q
expect_eq "unknown option status" 1 "$rc"
expect_eq "unknown option message" "Error: Unknown option -q" "$(cat err.txt)"

run -h
expect_eq "help status" 1 "$rc"
grep -q '^1) Use lumenta to generate a template configuration file:$' out.txt || fail "help text"

# A directory given as the configuration file is not read as an empty one.
mkdir adir
run adir
expect_eq "directory status" 1 "$rc"
grep -q "could not open or read configuration file adir!" err.txt || fail "directory message: $(cat err.txt)"

# A malformed line is reported with file and line, and the run goes on.
printf 'PROJECT_NAME = x\nbogus = 1\nTAB_SIZE += 3\nCGI_NAME = a\n' > Vezuzida
run
expect_eq "bad lines status" 0 "$rc"
grep -q "Warning: ignoring unsupported tag \`bogus =' at line 2, file Vezuzida" err.txt || fail "unsupported tag"
grep -q "Warning: operator += not supported for \`TAB_SIZE +='. Ignoring line at line 3, file Vezuzida" err.txt \
  || fail "+= on a non-list"
grep -q "Warning: Tag \`CGI_NAME' at line 4 of file Vezuzida has become obsolete." err.txt || fail "obsolete"

# An include that is not found ends the run.
printf '@INCLUDE = missing.cfg\n' > Vezuzida
run
expect_eq "include status" 1 "$rc"
grep -q "Error: @INCLUDE = missing.cfg: not found!" err.txt || fail "include message"

# The configuration read from standard input.
printf 'QUIET = YES\n' > stdin.cfg
run - < stdin.cfg
expect_eq "stdin status" 0 "$rc"

# A template that cannot be written.
run -g no/such/dir/x.cfg
expect_eq "unwritable template status" 1 "$rc"
expect_eq "unwritable template message" "Error: Cannot open file no/such/dir/x.cfg for writing" "$(cat err.txt)"
