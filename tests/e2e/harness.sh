# The waits the cases share hold on a loaded machine: a server that takes
# longer than usual to say its port is still waited for, and a wait bounded
# by time gives up when its time is over.
source "$FIXTURES/browser/common.sh"
# A python3 that starts slowly, as one does beside a full build.
mkdir bin site
real_python=$(command -v python3)
printf '#!/bin/sh\nsleep 12\nexec %s "$@"\n' "$real_python" > bin/python3
chmod +x bin/python3
echo hello > site/index.html
PATH="$PWD/bin:$PATH" serve site
[ -n "$port" ] || fail "no port"
expect_eq "page served" hello "$("$real_python" -c "import urllib.request,sys; print(urllib.request.urlopen('http://127.0.0.1:$port/').read().decode().strip())")"

started=$SECONDS
if wait_until 2 false; then fail "a wait for what never holds succeeded"; fi
[ $((SECONDS - started)) -lt 10 ] || fail "the wait did not end at its bound"
true
