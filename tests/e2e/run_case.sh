#!/usr/bin/env bash
# run_case.sh BINARY SCRIPT WORKDIR
# Runs one end-to-end case in a fresh working directory. The case script
# sees LUMENTA (the binary), FIXTURES (tests/e2e) and the helpers below.
set -euo pipefail
export LUMENTA="$1"
# Small projects are worth no worker; the cases that compare the pages of
# workers with those of one process get workers all the same.
export LUMENTA_WORKERS_EVERY_STEP=1
script="$2"
work="$3"
export FIXTURES
FIXTURES="$(cd "$(dirname "$script")" && pwd)"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  if [ "$2" != "$3" ]; then
    fail "$1: expected [$2], got [$3]"
  fi
}
# run ARGS...: runs the binary, leaving its output in out.txt and err.txt
# and its exit status in $rc, without ending the case on a failure.
run() { set +e; "$LUMENTA" "$@" >out.txt 2>err.txt; rc=$?; set -e; }
# timed_run SECONDS ARGS...: run, ended by timeout (status 124) after SECONDS.
timed_run() { local s=$1; shift; set +e; timeout "$s" "$LUMENTA" "$@" >out.txt 2>err.txt; rc=$?; set -e; }
# runs_one_and_four NAME: documents the project folder NAME (its Vezuzida)
# with one process and with four workers, each from a copy named run so
# that the paths in the messages agree, and keeps the two as NAME-1 and
# NAME-4, each with "status N" as the last line of its err.txt.
runs_one_and_four() {
  local jobs
  for jobs in 1 4; do
    rm -rf "$1-$jobs" run; cp -r "$1" run
    (cd run && LUMENTA_JOBS="$jobs" run Vezuzida; echo "status $rc" >> err.txt)
    mv run "$1-$jobs"
  done
}
# bounded_run WHAT: runs the binary on Vezuzida with a tool time limit of
# one second (TOOL_LIMIT seconds where set), its standard input from $BOUNDED_INPUT (/dev/null by
# default), and fails the case when the run does not end or ends by a
# signal; its status is left in $rc.
bounded_run() {
  set +e
  LUMENTA_TOOL_TIME_LIMIT="${TOOL_LIMIT:-1}" timeout 120 "$LUMENTA" Vezuzida <"${BOUNDED_INPUT:-/dev/null}" >out.txt 2>err.txt
  rc=$?
  set -e
  [ "$rc" != 124 ] || fail "the run did not end ($1): $(tail -3 err.txt)"
  [ "$rc" -lt 128 ] || fail "the run ended by a signal ($1): $rc"
}
# grep_q ARGS...: grep -q that reads its whole input. grep -q stops at the
# first match, and under pipefail the writer's broken pipe would then fail
# (or pass) the pipeline whatever was found.
grep_q() { grep "$@" > /dev/null; }
# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds, for at most
# SECONDS (then returns 1). The bound is time, not a count of polls, and a
# generous one: on a loaded machine a process may take seconds to start,
# write its first line or go away.
wait_until() {
  local limit=$1 start=$SECONDS
  shift
  until "$@"; do
    [ $((SECONDS - start)) -lt "$limit" ] || return 1
    sleep 0.05
  done
}
# keeps_after_slip DIR EXTRACT_OPTION WARNINGS MEMBERS...: documents the
# sources in DIR with everything extracted (EXTRACT_ALL and EXTRACT_OPTION
# set) into XML; the warnings (file:line: text, without the folder) must be
# WARNINGS, and each of MEMBERS ("kind name" as the XML index lists compounds
# and members) must be kept.
keeps_after_slip() {
  local dir=$1 option=$2 warnings=$3
  shift 3
  printf 'INPUT = .\nEXTRACT_ALL = YES\n%s = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' "$option" > "$dir/Vezuzida"
  (cd "$dir" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$dir status" 0 "$(cat "$dir/rc.txt")"
  expect_eq "$dir warnings" "$warnings" "$(sed "s|^$PWD/$dir/||" "$dir/err.txt")"
  local want kept
  want=$(printf '%s\n' "$@" | sort)
  kept=$(sed -n 's/.*kind="\([a-z]*\)"><name>\([^<]*\)<.*/\1 \2/p' "$dir/out/xml/index.xml" | sort | grep -Fx -f <(printf '%s\n' "$@") || true)
  expect_eq "$dir members" "$want" "$kept"
}
export -f fail expect_eq run timed_run runs_one_and_four bounded_run grep_q wait_until keeps_after_slip
source "$script"
