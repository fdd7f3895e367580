# The file index: files.html holds the directory tree with a link to each
# documented file, listed below its directory; SHOW_FILES = NO writes no
# file index at all.

mkdir -p src/sub
printf '/** \\file */\n/** A documented variable. */\nint velocity;\n' > src/a.h
printf '/** \\file */\n/** Another one. */\nint depth;\n' > src/sub/b.h
base() { printf 'INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n%s\n' "$@" > Vezuzida; }

base 'SHOW_FILES = YES'
run
expect_eq "status" 0 "$rc"
[ -s out/html/files.html ] || fail "html/files.html missing"
grep -q '<table class="directory">' out/html/files.html || fail "no directory table in files.html"
grep -q 'href="a_8h.html"' out/html/files.html || fail "no link to a.h in files.html"
grep -q 'href="b_8h.html"' out/html/files.html || fail "no link to b.h in files.html"
# b.h sits in the row of its directory's sub-tree, a level below "src/sub"
grep -q '<tr id="row_0_0_0_".*b_8h.html' out/html/files.html || fail "b.h not under its directory"
grep -q "Generating file index..." out.txt || fail "no progress message"
python3 "$FIXTURES/../unit/output/html_balance.py" out/html/files.html || fail "unbalanced files.html"

rm -rf out
base 'SHOW_FILES = NO'
run
expect_eq "status without files" 0 "$rc"
[ -e out/html/files.html ] && fail "files.html written with SHOW_FILES = NO"
true
