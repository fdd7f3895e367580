# A run that runs out of memory ends with one clear error, status 1 (not a
# signal) and its work files removed; no internal message, no image
# reported unwritten for want of memory. The memory is bounded with
# `ulimit -v`, which the sanitizers' allocators cannot run under: their
# builds skip this case (the handler's own test covers them).
skip() { echo "SKIP: $*"; exit 77; }
case "${LUMENTA_SANITIZED:-OFF}" in
  ON | on | 1 | TRUE | YES) skip "a sanitizer build cannot run under a memory limit" ;;
esac

mkdir src
awk 'BEGIN {
  for (f = 0; f < 300; f++) {
    file = sprintf("src/h%d.h", f)
    printf "/** @file */\nnamespace n%d {\n", f > file
    for (c = 0; c < 20; c++) {
      printf "/** Class %d. */\nclass C%d {\npublic:\n", c, c > file
      for (m = 0; m < 8; m++) printf "  /** Method %d. @param x the x */\n  int m%d(int x);\n", m, m > file
      printf "};\n" > file
    }
    printf "}\n" > file
    close(file)
  }
}'
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\n' > Vezuzida

# The memory a run needs depends on the machine (threads, allocator), so
# several limits are tried: each run either completes or ends as above, and
# at least one runs out.
# With workers the one message is the parent's, whichever process ran out,
# and no page's temporary is left in any output folder.
ran_out=0
for jobs in 1 4; do
  for mb in 60 80 100 120 140 170; do
    rm -rf out
    set +e
    (ulimit -v $((mb * 1024)); LUMENTA_JOBS=$jobs exec "$LUMENTA" Vezuzida >out.txt 2>err.txt)
    rc=$?
    set -e
    [ "$rc" = 0 ] && continue
    expect_eq "status at $mb MB, $jobs workers" 1 "$rc"
    grep -qx 'Error: out of memory\|Error: a worker process .* ran out of memory (worker [0-9]*)' err.txt ||
      fail "errors at $mb MB, $jobs workers: $(cat err.txt)"
    expect_eq "messages at $mb MB, $jobs workers" 1 "$(wc -l < err.txt)"
    expect_eq "work files left at $mb MB, $jobs workers" "" "$(find out -name '*.tmp' 2>/dev/null)"
    ran_out=$((ran_out + 1))
  done
done
[ "$ran_out" -gt 0 ] || fail "no limit made the run run out of memory"
true
