# Every file of the output replaces its name only once it is written in
# full: a link planted at a page or at a folder the run writes into is
# refused and what it points to stays as it was; a full disk names the
# files it could not write; either way the run ends with status 1.

mkdir src
cat > src/a.h <<'EOF'
/** \file */
/** A documented class. */
class Widget { public: /** Runs. */ void run(); };
/** A documented variable. */
int velocity;
EOF
base() {
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nSEARCHENGINE = YES\nGENERATE_TREEVIEW = YES\n%s\n' \
    'GENERATE_TAGFILE = out/all.tag' "$@" > Vezuzida
}
base
run
expect_eq "first run" 0 "$rc"

# The outside world the links point to.
mkdir elsewhere
echo "precious" > elsewhere/victim.txt
snapshot() { find elsewhere -printf '%p %y %s\n' | sort; cat elsewhere/victim.txt; }
before="$(snapshot)"

# Each row: what is planted, and the message that names it.
#   a page name       -> out/html/index.html
#   a script name     -> out/html/navtree.js
#   an image name     -> out/html/sync_on.png
#   the search folder -> out/html/search
#   a page subfolder  -> out/html/d0 (CREATE_SUBDIRS)
while read -r name target subdirs; do
  rm -rf out
  base "CREATE_SUBDIRS = $subdirs"
  run
  expect_eq "$name: clean run" 0 "$rc"
  rm -rf "out/html/$name"
  ln -s "$PWD/$target" "out/html/$name"
  run
  expect_eq "$name: status" 1 "$rc"
  grep -qxF "Error: Cannot write $PWD/out/html/$name: it is a symbolic link" err.txt ||
    fail "$name: message: $(cat err.txt)"
  expect_eq "$name: outside untouched" "$before" "$(snapshot)"
  [ -L "out/html/$name" ] || fail "$name: the link itself was replaced"
  # The run ended while the tag file was being written: its temporary goes too.
  [ -z "$(find out -name '.*.tmp')" ] || fail "$name: temporaries left: $(find out -name '.*.tmp')"
done <<'ROWS'
index.html elsewhere/victim.txt NO
navtree.js elsewhere/victim.txt NO
sync_on.png elsewhere/victim.txt NO
search elsewhere NO
d0 elsewhere YES
ROWS

# A format folder that is a link follows the same rule in every format:
# refused with the folder's name before any format is written, and what it
# points to stays empty.
formats='GENERATE_LATEX = YES
GENERATE_RTF = YES
GENERATE_MAN = YES
GENERATE_XML = YES
GENERATE_DOCBOOK = YES'
for folder in html latex rtf man xml docbook; do
  rm -rf out linked && mkdir -p out linked
  ln -s "$PWD/linked" "out/$folder"
  base "$formats"
  run
  expect_eq "linked $folder: status" 1 "$rc"
  grep -qxF "Error: Cannot write $PWD/out/$folder: it is a symbolic link" err.txt ||
    fail "linked $folder: message: $(cat err.txt)"
  expect_eq "linked $folder: written through the link" "" "$(ls -A linked)"
  expect_eq "linked $folder: files written" "" "$(find out/ -type f | head -n 3)"
done
rm -rf out linked

# A full disk: a file-size limit in a child process, below the size of the
# larger pages and scripts. The files that could not be written are named,
# the ones already there stay whole, and no temporary file is left. The
# project name in every page header changes, so that no page can stay as it
# was.
rm -rf out
base
run
expect_eq "run before the full disk" 0 "$rc"
cp out/html/index.html index.before
base 'PROJECT_NAME = Renamed'
set +e
(ulimit -f 2; trap '' XFSZ; run; exit "$rc")
rc=$?
set -e
expect_eq "full disk: status" 1 "$rc"
grep -q "^Error: Failed to write file $PWD/out/html/.*!$" err.txt || fail "full disk: no file named: $(head -c 2000 err.txt)"
empty=$(find out/html -type f -empty | grep -v '\.map$' || true)
expect_eq "full disk: empty files" "" "$empty"
[ -z "$(find out -name '.*.tmp')" ] || fail "full disk: temporaries left: $(find out -name '.*.tmp')"
cmp -s index.before out/html/index.html || [ "$(wc -c < out/html/index.html)" -le 2048 ] ||
  fail "full disk: index.html neither kept nor rewritten whole"
true
