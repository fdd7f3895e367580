# Which files a run collects: directory walks, patterns, exclusions, hidden
# entries and symbolic links. The order of the per-file lines is the parse
# order.

mkdir -p proj/src/sub proj/src/.hid
cd proj
echo 'int a;' > src/a.cpp
echo 'int b;' > src/b.h
echo 'int c;' > src/sub/c.cpp
echo 'int x;' > src/.hid/x.cpp
echo 'int h;' > src/.h1.h
echo 'text' > src/notes.txt
echo 'text' > notes.txt

# collected: the files read or preprocessed, in order, relative to here
collected() {
  sed -n -E "s|^(Preprocessing\|Reading) $PWD/(.*)\.\.\.$|\2|p" out.txt | tr '\n' ' '
}
# walked: the directories searched, relative to here
walked() {
  sed -n -E "s|^Searching for files in directory $PWD/(.*)$|\1|p" out.txt | tr '\n' ' '
}
# config LINES...: a configuration with the common settings and LINES
config() {
  { echo 'FILE_PATTERNS = *.cpp *.h'; echo 'GENERATE_LATEX = NO'; echo 'QUIET = NO'
    printf '%s\n' "$@"; } > Vezuzida
}

# Recursive walk with one file excluded; a hidden directory is not
# entered, a hidden file is collected.
config 'INPUT = src' 'RECURSIVE = YES' 'EXCLUDE = src/b.h'
run
expect_eq "walk status" 0 "$rc"
expect_eq "walk dirs" "src src/sub " "$(walked)"
expect_eq "walk files" "src/.h1.h src/a.cpp src/sub/c.cpp " "$(collected)"

# A trailing "/" changes nothing.
config 'INPUT = src/' 'RECURSIVE = YES' 'EXCLUDE = src/b.h'
run
expect_eq "trailing slash dirs" "src src/sub " "$(walked)"
expect_eq "trailing slash files" "src/.h1.h src/a.cpp src/sub/c.cpp " "$(collected)"

# A file named twice, or named and found in a walk, is parsed once.
config 'INPUT = src/a.cpp src src/a.cpp' 'RECURSIVE = NO'
run
expect_eq "duplicates" "src/a.cpp src/.h1.h src/b.h " "$(collected)"

# Without RECURSIVE only the files directly in the directory.
config 'INPUT = src' 'RECURSIVE = NO'
run
expect_eq "flat dirs" "src " "$(walked)"
expect_eq "flat files" "src/.h1.h src/a.cpp src/b.h " "$(collected)"

# A file named directly is taken whatever the patterns and EXCLUDE_PATTERNS
# say; in a walk both apply (to files and to directories).
config 'INPUT = notes.txt src src/sub/c.cpp' 'RECURSIVE = YES' 'EXCLUDE_PATTERNS = */sub/* */sub *.h'
run
expect_eq "patterns dirs" "src " "$(walked)"
expect_eq "patterns files" "notes.txt src/a.cpp src/sub/c.cpp " "$(collected)"

# A missing EXCLUDE entry is ignored silently; a missing INPUT entry warns.
config 'INPUT = nope.cpp src/a.cpp' 'EXCLUDE = nothere'
run
expect_eq "missing status" 0 "$rc"
grep -qxF "Warning: source nope.cpp is not a readable file or directory... skipping." err.txt \
  || fail "missing input warning: $(cat err.txt)"
grep -q "nothere" err.txt && fail "missing EXCLUDE entry reported: $(cat err.txt)"
expect_eq "missing files" "src/a.cpp " "$(collected)"

# Links: a directory link back to an ancestor is entered once (listed at
# its real place, so nothing is collected twice) and the walk ends; a file
# link is a file like any other.
rm -f src/.h1.h src/b.h
ln -s .. src/sub/back
ln -s a.cpp src/lnk.cpp
config 'INPUT = src' 'RECURSIVE = YES'
run
expect_eq "loop status" 0 "$rc"
expect_eq "loop dirs" "src src/sub src/sub/back src/sub " "$(walked)"
expect_eq "loop files" "src/a.cpp src/lnk.cpp src/sub/c.cpp " "$(collected)"

# A linked directory that is an include directory too is still walked for
# the input (listed at its real place).
ln -s src linked
config 'INPUT = linked' 'INCLUDE_PATH = linked' 'RECURSIVE = NO'
run
expect_eq "linked input files" "src/a.cpp src/lnk.cpp " "$(collected)"
rm linked

# With EXCLUDE_SYMLINKS neither linked files nor linked directories count,
# not even when named directly.
config 'INPUT = src src/lnk.cpp' 'RECURSIVE = YES' 'EXCLUDE_SYMLINKS = YES'
run
expect_eq "no links dirs" "src src/sub " "$(walked)"
expect_eq "no links files" "src/a.cpp src/sub/c.cpp " "$(collected)"

# A link to itself ends at once, and the walk goes on.
ln -s self src/self
config 'INPUT = src' 'RECURSIVE = YES'
run
expect_eq "self link status" 0 "$rc"
expect_eq "self link files" "src/a.cpp src/lnk.cpp src/sub/c.cpp " "$(collected)"

# A pipe, a device or a file of /proc named in INPUT is skipped with a
# warning that names it (reading one would block, never end, or document
# the run's own memory map); the rest is documented.
mkdir -p special
mkfifo special/pipe
echo '/** Kept. */ int kept;' > special/kept.h
printf 'INPUT = special/kept.h special/pipe /dev/zero /proc/self/maps\nOUTPUT_DIRECTORY = special/out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\n' > Vspecial
timed_run 60 Vspecial
expect_eq "status with special inputs" 0 "$rc"
for name in special/pipe /dev/zero; do
  grep -qxF "Warning: source $name is not a regular file or directory... skipping." err.txt ||
    fail "no warning for $name: $(cat err.txt)"
done
grep -qxF "Warning: source /proc/self/maps is a special file that tells no size... skipping." err.txt ||
  fail "no warning for /proc/self/maps: $(cat err.txt)"
grep_q 'kept' special/out/xml/kept_8h.xml || fail "the regular file was not documented"
