# The client-side search box in a real browser (headless chromium driven by
# the pinned driver of tests/e2e/browser), on pages served from 127.0.0.1:
# a class whose name begins with a non-ASCII capital is found whatever the
# case of what is typed.
skip() { echo "SKIP: $*"; exit 77; }
deps="${LUMENTA_DEPS_DIR:-$FIXTURES/../../build/deps}"
command -v node >/dev/null 2>&1 || skip "node is not installed"
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || skip "chromium is not installed"
[ -d "$deps/browser/node_modules/puppeteer-core" ] || skip "the browser driver is missing: run scripts/install-deps.sh"

cp "$FIXTURES/search/shapes.h" .
printf 'INPUT = shapes.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nSEARCHENGINE = YES\n' > Vezuzida
run
expect_eq "status" 0 "$rc"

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
NODE_PATH="$deps/browser/node_modules" timeout 100 node "$FIXTURES/browser/search_names.js" \
  "http://127.0.0.1:$port" "$chromium" index.html \
  'Ärger=class_xC3_x84rger.html' 'ärger=class_xC3_x84rger.html' 'ÄRG=class_xC3_x84rger.html' \
  'squ=classgeo_1_1Square.html' > browser.txt 2>&1
status=$?
set -e
[ "$status" -eq 0 ] || fail "in the browser (status $status):
$(cat browser.txt)"
true
