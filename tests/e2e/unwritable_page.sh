# A page that cannot be written (a folder stands where it goes) ends the
# run with status 1, with one process and with workers: the report naming
# the page is the last line of the run's output, and neither a temporary
# file nor a store file of the run is left behind.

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
run
expect_eq "first run" 0 "$rc"
rm out/html/classWidget.html
mkdir -p out/html/classWidget.html/inside

for jobs in 1 4; do
  set +e
  LUMENTA_JOBS=$jobs LUMENTA_WORKERS_EVERY_STEP=1 "$LUMENTA" > all.txt 2>&1
  rc=$?
  set -e
  expect_eq "jobs $jobs: status" 1 "$rc"
  expect_eq "jobs $jobs: last line" "Error: Cannot write $PWD/out/html/classWidget.html: it is not a regular file" \
    "$(tail -n 1 all.txt)"
  left=$(find . -name '*.tmp' -o -name 'lumenta_*db*')
  expect_eq "jobs $jobs: work files left" "" "$left"
  [ -d out/html/classWidget.html/inside ] || fail "jobs $jobs: the folder in the page's place was touched"
done
true
