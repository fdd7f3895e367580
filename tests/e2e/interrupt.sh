# An interrupt while files are parsed: the run cleans up its stores,
# interrupts its process group (the running input filter) and ends with
# status 1, without the exit handler's "Exiting...".
command -v setsid >/dev/null || { echo "setsid missing: skipping"; exit 0; }

mkdir out
echo 'int a;' > a.cpp
# The filter is slow, so the interrupt arrives while the file is read.
printf 'INPUT = a.cpp\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nINPUT_FILTER = "sleep 30; cat"\n' > Vezuzida

# In a session of its own the run's process group holds only it and its
# children.
setsid "$LUMENTA" >out.txt 2>err.txt &
pid=$!
for _ in $(seq 1 200); do
  [ -e "out/lumenta_entrydb_$pid.tmp" ] && pgrep -s "$pid" sleep >/dev/null 2>&1 && break
  sleep 0.05
done
[ -e "out/lumenta_objdb_$pid.tmp" ] || fail "symbol store not made: $(ls out)"
[ -e "out/lumenta_entrydb_$pid.tmp" ] || fail "entry store not made: $(ls out)"
started=$SECONDS
kill -INT "$pid"
set +e
wait "$pid"
rc=$?
set -e
expect_eq "interrupt status" 1 "$rc"
grep -qxF 'Cleaning up...' out.txt || fail "no clean-up message: $(cat out.txt)"
grep -q 'Exiting' out.txt && fail "exit handler ran as well"
expect_eq "stores left" "" "$(ls out | grep '\.tmp$' || true)"
# The filter was interrupted too: the run did not wait for its 30 seconds.
[ $((SECONDS - started)) -lt 20 ] || fail "the filter was not interrupted"
# (Children left as zombies for the reaper are gone all the same.)
sleep 0.5
alive="$(ps -e -o sid=,stat=,args= | awk -v s="$pid" '$1 == s && $2 !~ /^Z/')"
expect_eq "processes of the run's session" "" "$alive"
true
