# A signal that stops the run (SIGINT, SIGTERM, SIGHUP) while files are
# parsed: the run cleans up its stores, stops the programs it started (the
# running input filter) and ends with status 1, without the exit handler's
# "Exiting...". It never signals the process group of whoever started it,
# and a run cut off by a broken pipe cleans up as well.
command -v setsid >/dev/null || { echo "setsid missing: skipping"; exit 0; }

mkdir out
echo 'int a;' > a.cpp
echo 'int b;' > b.cpp
# The filter is slow, so the signal arrives while the first file is read,
# with the parse workers waiting for it.
printf 'INPUT = a.cpp b.cpp\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nINPUT_FILTER = "sleep 30; cat"\n' > Vezuzida
export LUMENTA_JOBS=2

# wait_for_stores PID: until the run PID has made its stores and started
# the filter (a sleep of the session SESSION).
stores_and_filter() { [ -e "out/lumenta_entrydb_$1.tmp" ] && pgrep -s "$2" sleep >/dev/null 2>&1; }
wait_for_stores() {
  wait_until 60 stores_and_filter "$1" "$2" || true
  [ -e "out/lumenta_objdb_$1.tmp" ] || fail "symbol store not made: $(ls out)"
  [ -e "out/lumenta_entrydb_$1.tmp" ] || fail "entry store not made: $(ls out)"
}

# session_processes SID: the live (not zombie) processes of the session.
session_processes() { ps -e -o sid=,stat=,args= | awk -v s="$1" '$1 == s && $2 !~ /^Z/'; }
session_ended() { [ -z "$(session_processes "$1")" ]; }

# A fault (SEGV, ABRT: here sent, as a crash or an abort would raise it)
# cleans up as well, and then ends the run as the fault would.
ulimit -c 0
for sig in INT TERM HUP SEGV ABRT; do
  rm -f out/*.tmp
  # In a session of its own the run's processes are easy to find.
  setsid "$LUMENTA" >out.txt 2>err.txt &
  pid=$!
  wait_for_stores "$pid" "$pid"
  started=$SECONDS
  kill -"$sig" "$pid"
  set +e
  wait "$pid"
  rc=$?
  set -e
  case "$sig" in
    SEGV|ABRT) [ "$rc" -ne 0 ] || fail "status 0 after SIG$sig" ;;
    *)
      expect_eq "status after SIG$sig" 1 "$rc"
      grep -qxF 'Cleaning up...' out.txt || fail "no clean-up message after SIG$sig: $(cat out.txt)"
      grep -q 'Exiting' out.txt && fail "exit handler ran as well after SIG$sig" ;;
  esac
  expect_eq "stores left after SIG$sig" "" "$(ls out | grep '\.tmp$' || true)"
  # The filter was stopped too: the run did not wait for its 30 seconds.
  [ $((SECONDS - started)) -lt 20 ] || fail "the filter was not stopped after SIG$sig"
  # (Children left as zombies for the reaper are gone all the same.)
  wait_until 20 session_ended "$pid" || true
  alive="$(session_processes "$pid")"
  expect_eq "processes of the run's session after SIG$sig" "" "$alive"
done

# A supervisor (a CI step, a make) started with setsid runs the program in
# its own process group and interrupts the program alone: no signal reaches
# the supervisor, which sees the program's status.
rm -f out/*.tmp
cat > supervise.sh <<'SH'
echo "$$" > supervisor.pid
trap 'echo "the supervisor got SIGINT" >> supervisor.txt' INT
"$LUMENTA" >sup_out.txt 2>sup_err.txt &
pid=$!
echo "$pid" > lumenta.pid
# (A trapped signal ends the first wait early.)
wait "$pid"
wait "$pid"
echo "ended $?" >> supervisor.txt
echo done > supervisor.done
SH
# Started in the foreground and forked by setsid, so that the supervisor
# does not begin with SIGINT ignored as a background job of this script
# would (its trap would then be void).
setsid -f bash supervise.sh
wait_until 60 test -s lumenta.pid || fail "the supervisor did not start the program"
pid=$(cat lumenta.pid)
wait_for_stores "$pid" "$(cat supervisor.pid)"
kill -INT "$pid"
wait_until 60 test -e supervisor.done || true
[ -e supervisor.done ] || fail "the supervisor did not end: $(cat supervisor.txt 2>/dev/null)"
expect_eq "what the supervisor saw" "ended 1" "$(cat supervisor.txt 2>/dev/null)"
expect_eq "stores left (supervised)" "" "$(ls out | grep '\.tmp$' || true)"

# Output cut off by the reader (`| head -1`): the stores in the working
# folder are removed and the status is not success.
mkdir many
for i in $(seq 1 300); do echo "/** v$i */ int v$i;" > "many/f$i.c"; done
printf 'INPUT = many\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\n' > Vpipe
set +e
"$LUMENTA" Vpipe 2>pipe_err.txt | head -1 > head.txt
rcs=("${PIPESTATUS[@]}")
set -e
[ -s head.txt ] || fail "no first line"
[ "${rcs[0]}" != 0 ] || fail "a run cut off by a broken pipe ended with success"
expect_eq "stores left (broken pipe)" "" "$(ls | grep '^lumenta_.*\.tmp$' || true)"
true

# A file-size limit is a full disk, not a signal that kills the run: the
# write fails, the file is named, and neither the stores nor a temporary
# are left, with one process and with workers. (No `trap '' XFSZ` here:
# the run itself must not die by the signal.)
mkdir -p limit/src
for i in $(seq 1 300); do echo "/** v$i */ int v$i; /** f$i */ void f$i(int a, int b);"; done > limit/src/a.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n' > limit/Vezuzida
for size in 20 200; do
  for jobs in 1 4; do
    rm -rf limit/out
    set +e
    (cd limit && ulimit -f "$size" && LUMENTA_JOBS=$jobs exec "$LUMENTA" Vezuzida >out.txt 2>err.txt)
    rc=$?
    set -e
    expect_eq "status under a limit of $size KiB, $jobs jobs" 1 "$rc"
    grep_q -E '^Error: (Failed to write|.*could not write its log)' limit/err.txt ||
      fail "no write failure reported under a limit of $size KiB: $(head -c 400 limit/err.txt)"
    expect_eq "files left under a limit of $size KiB, $jobs jobs" "" \
      "$(find limit/out -name 'lumenta_*' -o -name '*.tmp' | head -n 3)"
  done
done

# stop_in_tool CASE SEEN FIND...: for each stop signal, runs the program in
# CASE until the tool that only waits (a sleep) runs, checks that the HTML
# folder then holds a file matching SEEN, stops the run and checks that it
# ends with status 1 and that `find CASE/out FIND...` names nothing.
stop_in_tool() {
  local dir=$1 seen=$2
  shift 2
  for sig in INT TERM HUP; do
    rm -rf "$dir/out"
    (cd "$dir" && exec setsid "$LUMENTA" Vezuzida >out.txt 2>err.txt) &
    pid=$!
    wait_until 60 pgrep -s "$pid" sleep >/dev/null 2>&1 || true
    ls "$dir/out/html" | grep_q "$seen" || fail "no $seen before SIG$sig in $dir: $(ls "$dir/out/html")"
    kill -"$sig" "$pid"
    set +e
    wait "$pid"
    rc=$?
    set -e
    expect_eq "status after SIG$sig in $dir" 1 "$rc"
    expect_eq "work files left after SIG$sig in $dir" "" "$(find "$dir/out" \( "$@" \) | head -n 3)"
  done
}

# A run stopped while dot draws the graphs removes what a complete run
# removes: the graphs' .dot texts and the font written for dot, in every
# format folder. The dot here only waits, so the signal finds both there.
mkdir -p graphs/src graphs/bin
printf '#!/bin/sh\nsleep 30\n' > graphs/bin/dot
chmod +x graphs/bin/dot
for i in 1 2 3; do echo "/** C$i */ class C$i {}; /** D$i */ class D$i : public C$i {};"; done > graphs/src/a.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nHAVE_DOT = YES\nDOT_PATH = bin\nGENERATE_LATEX = YES\n' > graphs/Vezuzida
stop_in_tool graphs '\.dot$' -name '*.dot' -o -name 'FreeSans.ttf' -o -name '*.tmp'

# A run stopped while LaTeX typesets the formulas removes the folder the
# formula tools work in, as a complete run does. The latex here only
# waits, so the signal finds the folder there.
mkdir -p formulas/src formulas/bin
printf '#!/bin/sh\nexec sleep 30\n' > formulas/bin/latex
chmod +x formulas/bin/latex
printf '/** @file f.h Formulas: \\f$a^2\\f$ and \\f$\\sqrt{x}\\f$. */\n' > formulas/src/f.h
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nLATEX_CMD_NAME = %s\n' \
  "$PWD/formulas/bin/latex" > formulas/Vezuzida
stop_in_tool formulas '^_formulas_' -name '_form*' -o -name '*.tmp'
