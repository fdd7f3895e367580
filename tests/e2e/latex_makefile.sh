# The Makefile of the LaTeX output runs the programs the configuration
# names (MAKEINDEX_CMD_NAME, LATEX_CMD_NAME) and nothing else: a folder
# name holding a backquote, "$(...)" or a make function call reaches
# neither the shell nor make. Stand-ins on PATH take the places of the TeX
# programs, so that make runs every line in a moment.
skip() { echo "SKIP: $*"; exit 77; }
command -v make >/dev/null 2>&1 || skip "make is not installed"

mkdir src bin
echo '/** A documented function. */ void f();' > src/a.h
# stub DIR NAME: a program NAME in DIR that notes its call in DIR/calls.
stub() {
  mkdir -p "$1"
  printf '#!/bin/sh\necho "%s $*" >> "$(dirname "$0")/calls"\n' "$2" > "$1/$2"
  chmod +x "$1/$2"
}
for p in pdflatex bibtex; do stub "$PWD/bin" $p; done
no_pwned() { if find . -name 'PWNED*' | grep_q .; then fail "a command in a program's folder name ran ($1)"; fi; }

folders=('mk`touch PWNED1`dir' 'mk$(touch PWNED2)dir' 'mk$(shell touch PWNED3)dir' "mk'x;touch PWNED4;'dir" 'sp $$HOME dir')
i=0
for f in "${folders[@]}"; do
  i=$((i + 1))
  dir="$PWD/tools$i/$f"
  stub "$dir" makeindex
  stub "$dir" mylatex
  for pdf in YES NO; do
    rm -f "$dir/calls"
    printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nQUIET = YES\nUSE_PDFLATEX = %s\nMAKEINDEX_CMD_NAME = $(MK)\nLATEX_CMD_NAME = $(LX)\n' \
      $pdf > Vezuzida
    rm -rf out
    MK="$dir/makeindex" LX="$dir/mylatex" run Vezuzida
    expect_eq "status ($f, pdf $pdf)" 0 "$rc"
    # the stand-ins make no file: the status of make says nothing here
    set +e; (cd out/latex && PATH="$OLDPWD/bin:$PATH" timeout 120 make </dev/null >make.txt 2>&1); set -e
    grep -q "^makeindex refman.idx" "$dir/calls" 2>/dev/null ||
      fail "the makeindex in $f did not run (pdf $pdf): $(cat out/latex/make.txt)"
    if [ $pdf = NO ]; then
      grep -q "^mylatex refman.tex" "$dir/calls" || fail "the latex in $f did not run: $(cat out/latex/make.txt)"
    fi
    no_pwned "$f, pdf $pdf"
  done
done

# The default names stay plain program names on the lines.
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nQUIET = YES\nUSE_PDFLATEX = NO\n' > Vezuzida
rm -rf out
run Vezuzida
expect_eq "status (default names)" 0 "$rc"
grep -qx "$(printf "\t'makeindex' refman.idx")" out/latex/Makefile || fail "no makeindex line: $(cat out/latex/Makefile)"
grep -qx "$(printf "\t'latex' refman.tex")" out/latex/Makefile || fail "no latex line: $(cat out/latex/Makefile)"
true

# A log that still asks for a rerun after the last rerun: make ends with the
# status of the last LaTeX run, not with that of the loop's counter.
rerun_stub() { # rerun_stub DIR STATUS
  mkdir -p "$1"
  printf '#!/bin/sh\necho "Rerun LaTeX" > refman.log\necho run >> runs\nexit %s\n' "$2" > "$1/pdflatex"
  chmod +x "$1/pdflatex"
}
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nQUIET = YES\nMAKEINDEX_CMD_NAME = true\n' > Vezuzida
rm -rf out
run Vezuzida
expect_eq "status (reruns)" 0 "$rc"
rerun_stub "$PWD/rerun-ok" 0
set +e; (cd out/latex && PATH="$OLDPWD/rerun-ok:$PATH" timeout 120 make </dev/null >make.txt 2>&1); mk=$?; set -e
expect_eq "make status when the reruns run out: $(tail -3 out/latex/make.txt)" 0 "$mk"
expect_eq "LaTeX runs" 8 "$(wc -l < out/latex/runs)"
true
