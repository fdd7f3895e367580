# --version prints the release number and a newline, and exits 0.
run --version
expect_eq "exit status" 0 "$rc"
expect_eq "version text" "1.8.4" "$(cat out.txt)"
[ "$(od -An -c < out.txt | tr -d ' \n')" = "1.8.4\n" ] || fail "not one line"
