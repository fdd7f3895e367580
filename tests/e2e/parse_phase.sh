# The run from the configuration to the end of the building passes: derived
# settings, tag files, output directories, the front end chosen per file,
# the pass announcements and the end of a completed run.

mkdir -p src src.inc
echo 'int a;' > src/a.cpp
echo '# Notes' > src/notes.inc
echo 'int r;' > src.inc/README
printf 'INPUT = src src.inc/README\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' > base.cfg
# config LINES...: base.cfg plus LINES as Vezuzida
config() { { cat base.cfg; printf '%s\n' "$@"; } > Vezuzida; }
# passes: the announcements from "Parsing files" to the end of the passes
passes() { sed -n '/^Parsing files$/,/^Generating style sheet\.\.\.$/p' out.txt | grep -v '^\(Preprocessing\|Reading\|Parsing file\) '; }

# Extension mappings and tag files; a bad entry of either is reported and
# the run goes on. The extension of a file comes from its own name: the
# "." of the directory src.inc does not make README an ".inc" file.
echo '<tagfile/>' > real.tag
config 'EXTENSION_MAPPING = inc=md foo=cobol nomapping' 'TAGFILES = x.tag dest.tag=http://x/ real.tag "real.tag = ../ext"'
run
expect_eq "mapping status" 0 "$rc"
grep -qxF 'Adding custom extension mapping: .inc will be treated as language md' out.txt || fail "mapping notice"
grep -qxF "Error: Failed to map file extension 'foo' to unsupported language 'cobol'." err.txt \
  || fail "bad mapping: $(cat err.txt)"
grep -qxF 'Check the EXTENSION_MAPPING setting in the config file.' err.txt || fail "bad mapping advice"
grep -q nomapping out.txt err.txt && fail "an entry without = is reported"
grep -qxF "Error: Tag file \`x.tag' does not exist or is not a file. Skipping it..." err.txt || fail "tag file"
grep -qxF "Error: Tag file \`dest.tag' does not exist or is not a file. Skipping it..." err.txt \
  || fail "tag file with destination"
grep -qxF "Reading tag file \`real.tag'..." out.txt || fail "tag file read"
grep -qxF "Reading tag file \`real.tag', location \`../ext'..." out.txt || fail "tag file with location read"
grep -qxF "Reading $PWD/src/notes.inc..." out.txt || fail "mapped file not read as Markdown"
grep -qxF "Preprocessing $PWD/src/a.cpp..." out.txt || fail "C++ file not preprocessed"
# Each C-family file is preprocessed first, then parsed.
expect_eq "C++ file steps" "Preprocessing $PWD/src/a.cpp...
Parsing file $PWD/src/a.cpp..." "$(grep -F "$PWD/src/a.cpp..." out.txt)"
grep -qxF "Preprocessing $PWD/src.inc/README..." out.txt || fail "README taken for a .inc file"

# The output directory is made (one level) and holds no store afterwards;
# a completed run ends with the cache report and "finished...", without
# "Exiting...".
grep -qxF "Notice: Output directory \`out' does not exist. I have created it for you." out.txt || fail "notice"
[ -d out/html ] || fail "html output directory"
expect_eq "stores left" "" "$(ls out | grep '\.tmp$' || true)"
grep -q 'Exiting' out.txt && fail "completed run printed Exiting"
expect_eq "last lines" "lookup cache used 0/65536 hits=0 misses=0
finished..." "$(tail -n 2 out.txt)"

# 45 passes with the four optional ones off, 49 with them on; the entry
# tree is freed right after the lists are sorted.
config 'INLINE_SIMPLE_STRUCTS = NO' 'DISTRIBUTE_GROUP_DOC = NO' 'INHERIT_DOCS = NO' 'DIRECTORY_GRAPH = NO'
run
# Counted with "Parsing files", "Freeing entry tree" and the first output step.
expect_eq "passes off" 48 "$(passes | wc -l)"
grep -q 'tag less structs\|Distributing\|Inheriting\|dependencies between' out.txt && fail "optional pass ran"
config 'INLINE_SIMPLE_STRUCTS = YES' 'DISTRIBUTE_GROUP_DOC = YES' 'INHERIT_DOCS = YES' 'DIRECTORY_GRAPH = YES'
run
expect_eq "passes on" 52 "$(passes | wc -l)"
expect_eq "free after sort" "Freeing entry tree" "$(passes | grep -A1 -x 'Sorting lists...' | tail -n 1)"
expect_eq "first pass" "Building group list..." "$(passes | sed -n 2p)"

# -d time: every line carries the elapsed time; the report lists each step.
run -d time
expect_eq "time status" 0 "$rc"
grep -qE '^[0-9]+\.[0-9]{3} sec: Parsing files$' out.txt || fail "time prefix"
grep -qE '^Spent [0-9]+\.[0-9]{3} seconds in Parsing files$' out.txt || fail "time report"
# seven collection steps, "Parsing files" and the 49 passes
expect_eq "time report steps" 57 "$(sed '/^Spent .* in Generating style sheet/,$d' out.txt | grep -c '^Spent ')"
grep -q 'finished' out.txt && fail "finished printed with -d time"
grep -qE '^[0-9]+\.[0-9]{3} sec: Total elapsed time: [0-9]+\.[0-9]{3} seconds$' out.txt || fail "total time"

# An output directory two levels deep that does not exist ends the run.
config 'OUTPUT_DIRECTORY = a/b'
run
expect_eq "deep output status" 1 "$rc"
grep -qxF "Error: tag OUTPUT_DIRECTORY: Output directory \`a/b' does not exist and cannot be created" err.txt \
  || fail "deep output message: $(cat err.txt)"
[ -e a ] && fail "a level was made"

# A format directory that cannot be made ends the run too, after the stores
# were made: the exit handler removes them.
config 'HTML_OUTPUT = x/y'
run
expect_eq "format dir status" 1 "$rc"
grep -qxF "Error: Could not create output directory $PWD/out/x/y" err.txt || fail "format dir: $(cat err.txt)"
expect_eq "stores left after failure" "" "$(ls out | grep '\.tmp$' || true)"
expect_eq "exit handler" "Exiting..." "$(tail -n 1 out.txt)"
