# Input filters run as every other program does: bounded by the tool time
# limit (a filter that hangs is stopped with what it started, named with
# the file, and the run goes on), reading an empty standard input rather
# than the one the run was started with, on the file name quoted for the
# shell. INPUT_FILTER, FILTER_PATTERNS and FILE_VERSION_FILTER alike.
mkdir src bin
cp "$(command -v sleep)" bin/lumenta_nap
echo '/** Documented a. */ int a;' > src/a.c
echo '/** Documented b. */ int b;' > "src/it's \$(touch PWNED) b.c"
echo '/** Documented c. */ int c;' > src/c.py.h
echo '/** Documented d. */ int d;' > src/d.c
# hang: never ends; asks: reads its standard input into the text.
printf '#!/bin/sh\n"$(dirname "$0")/lumenta_nap" 1000\ncat "$1"\n' > bin/hang
printf '#!/bin/sh\nread answer\necho "/** read [$answer] */ int asked;"\ncat "$1"\n' > bin/asks
chmod +x bin/hang bin/asks
helpers() { pgrep -f -- "$PWD/bin/lumenta_nap" || true; }
no_helpers() { [ -z "$(helpers)" ]; }
end_helpers() { for p in $(helpers); do kill "$p" 2>/dev/null || true; done; }
trap end_helpers EXIT
config() {
  printf 'INPUT = src\nFILE_PATTERNS = *.c *.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nEXTRACT_ALL = YES\n%s\n' "$@" > Vezuzida
}
# frun: a bounded run whose standard input holds an answer and never ends
# (a pipe whose writer stays open).
mkfifo answers
exec 3<>answers
echo secret >&3
frun() {
  rm -rf out
  BOUNDED_INPUT=answers bounded_run "$1"
  # (a stopped helper may take a moment to go on a loaded machine)
  wait_until 20 no_helpers || true
  expect_eq "helpers left running ($1)" "" "$(helpers)"
  if find . -name 'PWNED*' | grep_q .; then fail "a file name ran as a command ($1)"; fi
}

config "INPUT_FILTER = \"$PWD/bin/hang\""
frun INPUT_FILTER
grep -qF "filter \`$PWD/bin/hang '$PWD/src/a.c'' " err.txt || fail "the filter is not named: $(head -3 err.txt)"
# Three files are stopped at the limit, which gives the filter up; the
# fourth is not filtered. Each message names its file.
expect_eq "filters stopped" 3 "$(grep -c "was stopped after 1 second while reading file $PWD/src/" err.txt)"
grep -qF "program \`$PWD/bin/hang' was stopped at the time limit of 1 second 3 times" err.txt ||
  fail "the filter is not given up: $(cat err.txt)"
expect_eq "files not filtered" 1 "$(grep -c "was not run, having been stopped at the time limit 3 times" err.txt)"
for f in a.c "it's \$(touch PWNED) b.c" c.py.h d.c; do
  grep -qF "file $PWD/src/$f" err.txt || fail "the file $f is not named: $(cat err.txt)"
done
[ -s out/html/index.html ] || fail "the pages are not written after the stopped filter"

config "FILTER_PATTERNS = *.py.h=\"$PWD/bin/hang\""
frun FILTER_PATTERNS
grep -qF "was stopped after 1 second while reading file $PWD/src/c.py.h" err.txt ||
  fail "the stopped pattern filter is not reported: $(cat err.txt)"
grep -q 'Documented a' out/html/*.html || fail "the files without a filter are not documented"

config "FILE_VERSION_FILTER = \"$PWD/bin/hang\"" "SHOW_FILES = YES"
frun FILE_VERSION_FILTER
grep -qF "filter \`$PWD/bin/hang '$PWD/src/a.c'' for the version of file $PWD/src/a.c was stopped after 1 second" err.txt ||
  fail "the stopped version filter is not reported: $(cat err.txt)"

# A filter that reads its standard input finds it empty (with a limit that a
# loaded machine does not reach: this filter ends by itself).
config "INPUT_FILTER = \"$PWD/bin/asks\""
TOOL_LIMIT=60 frun "reading filter"
grep -q 'read \[\]' out/html/*.html || fail "the filter's text is missing: $(ls out/html)"
grep -q 'secret' out/html/*.html && fail "the filter read the run's standard input"
true
