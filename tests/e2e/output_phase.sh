# The output phase: the symbol dump of -m, the tag file's frame, and tag
# files read with their warnings.

mkdir src
printf 'Intro\n=====\n\nText.\n' > "src/it's.md"
cat > ext.tag <<'TAG'
<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>
  <compound kind="class">
    <name>Ext</name>
    <filename>classExt.html</filename>
    <member kind="function">
      <type>int</type>
      <name>f</name>
      <anchorfile>classExt.html</anchorfile>
      <anchor>a1</anchor>
      <arglist>()</arglist>
    </member>
  </compound>
  <compound kind="page">
    <name>p</name>
    <member kind="function"><name>g</name></member>
  </compound>
  <compound kind="Class">
    <name>Bad</name>
  </compound>
</tagfile>
TAG
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nTAGFILES = ext.tag\n' > base.cfg
config() { { cat base.cfg; printf '%s\n' "$@"; } > Vezuzida; }

# Tag-file warnings name the file and line; the run goes on.
config
run -m
tag="$PWD/ext.tag"
grep -qxF "$tag:16: Warning: Unexpected tag \`member' found" err.txt || fail "member in a page: $(cat err.txt)"
grep -qxF "$tag:18: Warning: Unknown compound attribute \`Class' found!" err.txt || fail "capital kind"

# -m: one REPLACE statement per symbol, quotes doubled, no scope for a
# global class, a member's anchor after its page; no pages, no stores.
expect_eq "dump status" 0 "$rc"
[ -s symbols.sql ] || fail "no symbols.sql"
bad=$(grep -cv '^REPLACE INTO symbols .*;$' symbols.sql || true)
expect_eq "statement lines" 0 "$bad"
grep -qF "VALUES('classExt.html','','Ext'," symbols.sql || fail "global class: $(cat symbols.sql)"
grep -qF "VALUES('classExt.html:a1','classExt.html','f'," symbols.sql || fail "member"
grep -qF "'$PWD/src/it''s.md'" symbols.sql || fail "quote not doubled: $(cat symbols.sql)"
grep -qxF "Exiting..." out.txt || fail "no Exiting..."
grep -q "^Generating \(style sheet\|.* documentation\)\.\.\.$" out.txt && fail "pages generated with -m"
[ -z "$(ls -A out/html)" ] || fail "files in out/html"
[ -z "$(find . -name '*.tmp')" ] || fail "store file left: $(find . -name '*.tmp')"

# A symbol dump that cannot be written fails the run.
rm symbols.sql
mkdir symbols.sql
run -m
expect_eq "unwritable dump status" 1 "$rc"
grep -q "symbols.sql" err.txt || fail "no message for symbols.sql: $(cat err.txt)"
rmdir symbols.sql
# The same for the configuration description of -x.
mkdir config.xml
run -g cfg.out -x
expect_eq "unwritable config.xml status" 1 "$rc"
grep -q "config.xml" err.txt || fail "no message for config.xml: $(cat err.txt)"
rmdir config.xml

# The built-in library classes are symbols like parsed ones.
config 'BUILTIN_STL_SUPPORT = YES'
run -m
expect_eq "stl status" 0 "$rc"
grep -qF "VALUES('classstd_1_1map.html','namespacestd.html','std::map','[STL]','1');" symbols.sql \
  || fail "std::map: $(grep map symbols.sql)"
grep -qF "'classstd_1_1map.html','std::map::const_reverse_iterator'," symbols.sql || fail "map iterator"
rm symbols.sql

# The tag file written: its frame and nothing half-written; a tag file
# that cannot be opened ends the run with status 1.
config 'GENERATE_TAGFILE = out/own.tag'
run
expect_eq "tag file status" 0 "$rc"
expect_eq "tag file head" "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>" "$(head -n 2 out/own.tag)"
expect_eq "tag file end" "</tagfile>" "$(tail -n 1 out/own.tag)"
# the Markdown page is the only compound
expect_eq "tag compounds" '  <compound kind="page">' "$(grep '<compound' out/own.tag)"
grep -qxF "Generating style sheet..." out.txt || fail "style sheet step"
grep -qxF "finished..." out.txt || fail "not finished"

# With every format off the pages are walked only for what still takes
# them: the tag file, or the warnings about undocumented members.
mkdir -p off/src
cd off
printf 'namespace ns {\n/** A class. */\nclass Doc { public: int f(); };\n}\n' > src/doc.h
off_run() { { printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n'
              printf '%s\n' "$@"; } > Vezuzida; run; }
off_run 'EXTRACT_ALL = YES'
expect_eq "formats off status" 0 "$rc"
grep -qxF "Generating class documentation..." out.txt || fail "class step not announced: $(cat out.txt)"
grep -q "Generating docs for" out.txt && fail "pages walked with every format off: $(cat out.txt)"
off_run 'EXTRACT_ALL = NO' 'WARN_IF_UNDOCUMENTED = YES'
grep -q "Member f() (function) of class ns::Doc is not documented." err.txt ||
  fail "undocumented warning lost with every format off: $(cat err.txt)"
off_run 'EXTRACT_ALL = YES' 'GENERATE_TAGFILE = own.tag'
grep -qF '<name>ns::Doc</name>' own.tag || fail "class missing from the tag file: $(cat own.tag)"
cd ..

mkdir dir.tag
config 'GENERATE_TAGFILE = dir.tag'
run
expect_eq "unopenable tag file status" 1 "$rc"
grep -q "dir.tag" err.txt || fail "no message for the tag file: $(cat err.txt)"
grep -q "^finished" out.txt && fail "finished after a failed tag file"
true
