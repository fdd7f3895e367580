# What the browser cases share: the skips when the browser or its driver is
# missing (sets deps and chromium), and a server on a free port of
# 127.0.0.1, bounded in time and stopped at the end (serve DIR sets port).
skip() { echo "SKIP: $*"; exit 77; }
deps="${LUMENTA_DEPS_DIR:-$FIXTURES/../../build/deps}"
command -v node >/dev/null 2>&1 || skip "node is not installed"
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || skip "chromium is not installed"
[ -d "$deps/browser/node_modules/puppeteer-core" ] || skip "the browser driver is missing: run scripts/install-deps.sh"

serve() {
  timeout 120 python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1" > server.txt 2>&1 &
  server=$!
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
  port=""
  for _ in $(seq 100); do
    port=$(sed -n 's/.*127\.0\.0\.1 port \([0-9]*\).*/\1/p' server.txt)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || fail "the server did not start: $(cat server.txt)"
}

# drive SCRIPT ARGS...: runs the driver script against the server; fails the
# case with what the browser said unless it succeeds
drive() {
  local script=$1 status
  shift
  set +e
  NODE_PATH="$deps/browser/node_modules" timeout 100 node "$FIXTURES/browser/$script" \
    "http://127.0.0.1:$port" "$chromium" "$@" > browser.txt 2>&1
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "in the browser (status $status):
$(cat browser.txt)"
}
