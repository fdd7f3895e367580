# The fixture library's pages in a real browser (headless chromium driven
# by the pinned driver of tests/e2e/browser), served from 127.0.0.1: the
# navigation tree, the search box and the class page, with no script
# error. Leaves class_page.png in the case's directory; a copy for people
# to look at is kept in tests/e2e/library/expected.
. "$FIXTURES/browser/common.sh"

cp -r "$FIXTURES/library/src" "$FIXTURES/library/Vezuzida" .
run
expect_eq "status" 0 "$rc"
grep -q 'was not available' out/html/jquery.js && skip "the script packages were not fetched: run scripts/install-deps.sh"

serve out/html

drive library.js "$PWD/class_page.png"
[ -s class_page.png ] || fail "no screenshot"
true
