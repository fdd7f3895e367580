# Every file the command line writes replaces its target only once it is
# written in full: links are never followed, what is not a regular file is
# refused, a full disk fails the run, and nothing is changed on a failure.

# The state of the working directory apart from the run's own output.
snapshot() {
  find . -path ./out.txt -o -path ./err.txt -o -printf '%p %y %s %l\n' | sort
  cat real.cfg 2>/dev/null || true
}
# expect_refused WHAT MESSAGE ARGS...: the run fails with MESSAGE and changes nothing.
expect_refused() {
  local what="$1" message="$2"
  shift 2
  local before
  before="$(snapshot)"
  run "$@"
  expect_eq "$what: status" 1 "$rc"
  grep -qF "$message" err.txt || fail "$what: message: $(cat err.txt)"
  expect_eq "$what: files" "$before" "$(snapshot)"
}

mkdir adir && echo keep > adir/inside
mkfifo fifo
echo "TAB_SIZE = 3" > real.cfg
ln -s real.cfg live.cfg
ln -s missing.cfg dangling.cfg
for name in adir fifo live.cfg dangling.cfg; do
  case "$name" in
    *.cfg) why="it is a symbolic link" ;;
    *) why="it is not a regular file" ;;
  esac
  expect_refused "-g $name" "Cannot write $name: $why" -g "$name"
  expect_refused "-l $name" "Cannot write $name: $why" -l "$name"
done
# -u reads through the link but must not write through it.
expect_refused "-u live.cfg" "Cannot write live.cfg: it is a symbolic link" -u live.cfg
[ ! -e missing.cfg ] || fail "a dangling link was followed"

# A backup name that is not a regular file stops the write.
run -s -g
expect_eq "first template" 0 "$rc"
[ ! -e Vezuzida.bak ] || fail "backup of nothing"
mkdir Vezuzida.bak
expect_refused "directory as backup" "Cannot back up Vezuzida as Vezuzida.bak: it is not a regular file" -g
rmdir Vezuzida.bak
ln -s real.cfg Vezuzida.bak
expect_refused "link as backup" "Cannot back up Vezuzida as Vezuzida.bak: it is not a regular file" -u
rm Vezuzida.bak

# config.xml that cannot be written fails -g -x.
mkdir config.xml
run -g -x
expect_eq "-g -x status" 1 "$rc"
grep -qF "Cannot write config.xml: it is not a regular file" err.txt || fail "-g -x message: $(cat err.txt)"
[ -d config.xml ] || fail "config.xml directory replaced"
rmdir config.xml

# The success path: the old file is the backup, the new one gets the usual
# mode, and no temporary file stays behind.
umask 022
mkdir ok && cd ok
echo "old" > Vezuzida
run -s -g
expect_eq "replace status" 0 "$rc"
expect_eq "backup" "old" "$(cat Vezuzida.bak)"
expect_eq "mode" "644" "$(stat -c %a Vezuzida)"
run -l
expect_eq "layout status" 0 "$rc"
expect_eq "left behind" "LumentaLayout.xml Vezuzida Vezuzida.bak err.txt out.txt" "$(ls -A | tr '\n' ' ' | sed 's/ $//')"
cd ..

# A full disk (a file-size limit of 4 KiB; the texts are larger) fails the
# run and leaves the file and its backup as they were.
mkdir full && cd full
echo "old" > Vezuzida
echo "older" > Vezuzida.bak
echo "layout" > LumentaLayout.xml
for args in "-g" "-l" "-g -"; do
  set +e
  # shellcheck disable=SC2086
  (ulimit -f 4; trap '' XFSZ; run $args; exit "$rc")
  rc=$?
  set -e
  expect_eq "full disk $args: status" 1 "$rc"
  case "$args" in
    "-g -") shown="<standard output>" ;;
    "-l") shown="LumentaLayout.xml" ;;
    *) shown="Vezuzida" ;;
  esac
  grep -qF "Failed to write file $shown!" err.txt || fail "full disk $args: message: $(cat err.txt)"
  expect_eq "full disk $args: file" "old" "$(cat Vezuzida)"
  expect_eq "full disk $args: backup" "older" "$(cat Vezuzida.bak)"
  expect_eq "full disk $args: layout" "layout" "$(cat LumentaLayout.xml)"
  expect_eq "full disk $args: left behind" "LumentaLayout.xml Vezuzida Vezuzida.bak err.txt out.txt" \
    "$(ls -A | tr '\n' ' ' | sed 's/ $//')"
done
cd ..

# A directory the user may not write into, over a file the user may: the
# file must not be rewritten in place. Root may write anywhere.
if [ "$(id -u)" != 0 ]; then
  mkdir ro && echo "old" > ro/Vezuzida && chmod 0555 ro
  run -g ro/Vezuzida
  chmod 0755 ro
  expect_eq "read-only status" 1 "$rc"
  grep -qF "Cannot open file ro/Vezuzida for writing" err.txt || fail "read-only message: $(cat err.txt)"
  expect_eq "read-only file" "old" "$(cat ro/Vezuzida)"
  [ ! -e ro/Vezuzida.bak ] || fail "read-only backup"
fi
