# What a page prints does not depend on the pages written before it: a
# link to "f()" matched against a member declared "f(void)" and then
# against B::f() leaves B::f as declared, "( )", whether the link is on a
# page written before B's page or after it, and with one worker or four.

# site LINKER JOBS: documents the classes with the link to B::f() on the
# page of LINKER (A, written before B, or C, written after), in ./LINKER-JOBS.
site() {
  local linker="$1" jobs="$2" dir="$1-$2"
  rm -rf "$dir"; mkdir -p "$dir/src"
  local linkA="" linkC=""
  [ "$linker" = A ] && linkA="Calls B::f()."
  [ "$linker" = C ] && linkC="Calls B::f()."
  cat > "$dir/src/order.h" <<EOF
/** \\file */
/** V, whose f reads (void). */
class V { public: /** V's f. */ void f(void) {} };
/** A. $linkA */
class A { public: /** A's g. */ void g(); };
/** B. */
class B { public: /** B's f, defined here. */ void f() {} };
/** C. $linkC */
class C { public: /** C's h. */ void h(); };
EOF
  cat > "$dir/Vezuzida" <<'EOF'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
HTML_TIMESTAMP = NO
EOF
  (cd "$dir" && LUMENTA_JOBS="$jobs" run Vezuzida; echo "status $rc" >> err.txt)
  expect_eq "$dir status" "status 0" "$(tail -n 1 "$dir/err.txt")"
}

# B::f's detailed entry, from its name to the end of its argument list
entry() { grep -A3 "B::f </td>" "$1/out/html/classB.html" | tr -d '\n'; }

for jobs in 1 4; do
  for linker in A C; do site "$linker" "$jobs"; done
  grep -q 'href="classB.html#' A-$jobs/out/html/classA.html || fail "jobs $jobs: no link to B::f on A's page"
  grep -q 'href="classB.html#' C-$jobs/out/html/classC.html || fail "jobs $jobs: no link to B::f on C's page"
  expect_eq "jobs $jobs: B::f after a link on an earlier page" "$(entry C-$jobs)" "$(entry A-$jobs)"
  case "$(entry A-$jobs)" in
    *paramtype*) fail "jobs $jobs: B::f reads other than declared: $(entry A-$jobs)" ;;
  esac
  diff -r A-$jobs/out C-1/out > /dev/null && fail "the link made no difference at all"
done
diff -r A-1/out A-4/out > diff.txt || fail "one worker and four differ: $(head -n 20 diff.txt)"
