# What the browser cases share: the skips when the browser or its driver is
# missing (sets deps and chromium), and a server on a free port of
# 127.0.0.1, bounded in time and stopped at the end (serve DIR sets port).
skip() { echo "SKIP: $*"; exit 77; }
deps="${LUMENTA_DEPS_DIR:-$FIXTURES/../../build/deps}"
command -v node >/dev/null 2>&1 || skip "node is not installed"
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || skip "chromium is not installed"
[ -d "$deps/browser/node_modules/puppeteer-core" ] || skip "the browser driver is missing: run scripts/install-deps.sh"

# server_port: the port the server said it listens on, or nothing yet.
server_port() {
  port=$(sed -n 's/.*127\.0\.0\.1 port \([0-9]*\).*/\1/p' server.txt 2>/dev/null || true)
  [ -n "$port" ]
}
serve() {
  # The file exists before the server's shell opens it, so a read never
  # races its creation.
  : > server.txt
  timeout 120 python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1" > server.txt 2>&1 &
  server=$!
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
  port=""
  wait_until 60 server_up || true
  [ -n "$port" ] || fail "the server did not start: $(cat server.txt)"
}
# server_up: the port is known, or the server has ended (no use waiting).
server_up() { server_port || ! kill -0 "$server" 2>/dev/null; }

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
