# An output file that cannot be written (a folder stands where it goes: a
# page of each format, the LaTeX makefile, the tag file) ends the run with
# status 1, with one process and with workers: the report naming the file
# is the last line of the run's output, and neither a temporary file nor a
# store file of the run is left behind.

mkdir src
cat > src/a.h <<'EOF2'
/** \file */
/** A documented class. */
class Widget { public: /** Runs. */ void run(); };
/** Another documented class. */
class Gadget { public: /** Stops. */ void stop(); };
EOF2
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = YES\nGENERATE_RTF = YES\nGENERATE_MAN = YES\n%s\n' \
  'GENERATE_TAGFILE = out/all.tag' > Vezuzida

# Each row: the file a folder replaces, and how the report names it.
while read -r file named; do
  rm -rf out
  run
  expect_eq "$file: first run" 0 "$rc"
  rm -f "$file"
  mkdir -p "$file/inside"
  for jobs in 1 4; do
    set +e
    LUMENTA_JOBS=$jobs LUMENTA_WORKERS_EVERY_STEP=1 "$LUMENTA" > all.txt 2>&1
    rc=$?
    set -e
    expect_eq "$file, jobs $jobs: status" 1 "$rc"
    expect_eq "$file, jobs $jobs: last line" "Error: Cannot write $named: it is not a regular file" "$(tail -n 1 all.txt)"
    left=$(find . -name '*.tmp' -o -name 'lumenta_*db*')
    expect_eq "$file, jobs $jobs: work files left" "" "$left"
    [ -d "$file/inside" ] || fail "$file, jobs $jobs: the folder in the file's place was touched"
  done
done <<ROWS
out/html/classWidget.html $PWD/out/html/classWidget.html
out/latex/classGadget.tex $PWD/out/latex/classGadget.tex
out/man/man3/Widget.3 $PWD/out/man/man3/Widget.3
out/rtf/refman.rtf $PWD/out/rtf/refman.rtf
out/latex/Makefile $PWD/out/latex/Makefile
out/all.tag out/all.tag
ROWS
true
