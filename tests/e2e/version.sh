# --version prints the release number and a newline, and exits 0.
set +e
out="$("$LUMENTA" --version)"
rc=$?
set -e
expect_eq "exit status" 0 "$rc"
expect_eq "version text" "1.8.4" "$out"
[ "$("$LUMENTA" --version | od -An -c | tr -d ' \n')" = "1.8.4\n" ] || fail "not one line"
