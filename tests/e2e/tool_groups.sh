# A program stopped at the time limit is stopped with what it started: a
# dot that is a script leaves no helper running after the run. A program
# stopped there three times is not run again: it is named once, and the
# graphs after it fail at once instead of each holding the run for the
# limit. No real dot is needed: the dot here never draws.
mkdir src bin
cp "$(command -v sleep)" bin/lumenta_nap
printf '#!/bin/sh\necho "$@" >> "$(dirname "$0")/calls"\n"$(dirname "$0")/lumenta_nap" 1000\n' > bin/dot
chmod +x bin/dot
{
  echo '/** The base. */ class B {};'
  for i in 1 2 3 4 5 6; do echo "/** Derived $i. */ class C$i : public B {};"; done
} > src/a.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\nHAVE_DOT = YES\nDOT_NUM_THREADS = 1\nDOT_PATH = "%s/bin"\n' \
  "$PWD" > Vezuzida
helpers() { pgrep -f -- "$PWD/bin/lumenta_nap" || true; }
no_helpers() { [ -z "$(helpers)" ]; }
# (Helpers left by a failing run are ended by their ids.)
end_helpers() { for p in $(helpers); do kill "$p" 2>/dev/null || true; done; }
trap end_helpers EXIT

bounded_run "hanging dot"
# (a stopped helper may take a moment to go on a loaded machine)
wait_until 20 no_helpers || true
expect_eq "helpers of the stopped dot still running" "" "$(helpers)"
expect_eq "runs of the hanging dot" 3 "$(wc -l < bin/calls)"
given_up="program \`$PWD/bin/dot' was stopped at the time limit of 1 second 3 times; it is not run again in this run"
expect_eq "notices that dot is given up" 1 "$(grep -cF "$given_up" err.txt)"
grep -qF "Problems running dot: not run, having been stopped at the time limit 3 times, command='$PWD/bin/dot'" err.txt ||
  fail "the graphs after it are not reported: $(head -5 err.txt)"
[ -s out/html/classC6.html ] && [ -s out/html/index.html ] || fail "pages missing"
true
