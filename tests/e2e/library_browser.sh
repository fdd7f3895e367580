# The fixture library's pages in a real browser (headless chromium driven
# by the pinned driver of tests/e2e/browser), served from 127.0.0.1: the
# navigation tree, the search box and the class page, with no script
# error. Leaves class_page.png in the case's directory; a copy for people
# to look at is kept in tests/e2e/library/expected.
skip() { echo "SKIP: $*"; exit 77; }
deps="${LUMENTA_DEPS_DIR:-$FIXTURES/../../build/deps}"
command -v node >/dev/null 2>&1 || skip "node is not installed"
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || skip "chromium is not installed"
[ -d "$deps/browser/node_modules/puppeteer-core" ] || skip "the browser driver is missing: run scripts/install-deps.sh"

cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" .
run
expect_eq "status" 0 "$rc"
grep -q 'was not available' out/html/jquery.js && skip "the script packages were not fetched: run scripts/install-deps.sh"

# A server on a free port, bounded in time and stopped at the end.
timeout 120 python3 -u -m http.server 0 --bind 127.0.0.1 --directory out/html > server.txt 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.*127\.0\.0\.1 port \([0-9]*\).*/\1/p' server.txt)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || fail "the server did not start: $(cat server.txt)"

set +e
NODE_PATH="$deps/browser/node_modules" timeout 100 node "$FIXTURES/browser/library.js" \
  "http://127.0.0.1:$port" "$chromium" "$PWD/class_page.png" > browser.txt 2>&1
status=$?
set -e
[ "$status" -eq 0 ] || fail "in the browser (status $status):
$(cat browser.txt)"
[ -s class_page.png ] || fail "no screenshot"
true
