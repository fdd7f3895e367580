# Input found by attacking the program: names that resolve to their own
# scope, file names holding separators and shell characters, a file that
# only looks like UTF-16, broken tag files, commands with impossible
# arguments, a configuration with old Mac line ends. Each run ends with
# status 0 and its pages, and no message is an internal text (an assertion,
# a container's diagnostic, a sanitizer report).

# internal_text: lines of err.txt no user should ever see
internal_text() { grep -E 'ASSERT|Sanitizer|^[A-Z][A-Za-z]*::[A-Za-z]*: |runtime error' err.txt || true; }
expect_clean_run() {
  expect_eq "$1: status" 0 "$rc"
  local bad
  bad=$(internal_text)
  [ -z "$bad" ] || fail "$1: internal text: $bad"
}
configure() { printf 'INPUT = %s\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n' "$1" > Vezuzida; }

# A name whose scope part is its own definition: the scopes stay a tree.
scope_cases=(
  'struct A<B::>{namespace{}};'
  'namespace A<B::>{namespace{}}'
  'struct A<::>{namespace{}};'
  'struct A<B::>{namespace N{ struct D{}; }};'
  'struct A<B::C::>{namespace X{namespace{}}};'
  'struct A::B<C::>{namespace{} struct E{};};'
  'namespace N { struct A<N::>{namespace{}}; }'
  'template<class T> struct A<T::>{namespace{}};'
)
for i in "${!scope_cases[@]}"; do
  mkdir "scope$i" && cd "scope$i"
  echo "${scope_cases[$i]}" > a.h
  configure a.h
  printf 'GENERATE_TREEVIEW = YES\nEXTRACT_ALL = YES\n' >> Vezuzida
  run
  expect_clean_run "${scope_cases[$i]}"
  [ -s out/html/index.html ] && [ -s out/html/navtree.js ] || fail "${scope_cases[$i]}: no pages"
  cd ..
done

# File names that hold a backslash, shell and quoting characters, a line
# end or a leading dash: each keeps its page and its documented function.
mkdir names && cd names && mkdir src
names=('a\b.h' 'd$x.h' 'q"uote.h' "s'q.h" $'new\nline.h' '-lead.h' 'back\slash\twice.h')
for i in "${!names[@]}"; do
  printf '/** \\file\n * File number %d.\n */\n/** Function number %d. */\nvoid func%d();\n' "$i" "$i" "$i" \
    > "src/${names[$i]}"
done
configure src
run
expect_clean_run "odd file names"
for i in "${!names[@]}"; do
  page=$(grep -l -F "File number $i." out/html/*_8h.html || true)
  [ -n "$page" ] || fail "no page for ${names[$i]}: $(cat err.txt)"
  grep -q -F "Function number $i." "$page" || fail "the function of ${names[$i]} is lost"
done
cd ..

# A file that starts with a UTF-16 mark and is no UTF-16 is read with its
# bad units replaced; the other files are still documented.
mkdir utf16 && cd utf16 && mkdir src
printf '\xff\xfe\x40' > src/odd.h
# "/** W */" on line 1, then a lone surrogate on line 2
printf '\xff\xfe/\x00*\x00*\x00 \x00W\x00 \x00*\x00/\x00\n\x00i\x00n\x00t\x00 \x00\x00\xd8w\x00;\x00\n\x00' > src/lone.h
printf '/** \\file */\n/** Still here. */\nint good;\n' > src/good.h
configure src
run
expect_clean_run "UTF-16 mark"
for f in odd.h:1 lone.h:2; do
  grep -qF "src/$f: Warning: input starts with a UTF-16 byte-order mark but is not valid UTF-16" err.txt ||
    fail "no warning for $f: $(cat err.txt)"
done
grep -q 'Still here\.' out/html/good_8h.html || fail "the other file is lost"
cd ..

# Tag files: an include of a file the tag file does not describe, names
# left empty, a NUL byte.
mkdir tags && cd tags && mkdir src
echo '/** \file */ /** f */ void f();' > src/a.h
cat > ext.tag <<'EOF'
<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>
  <compound kind="file">
    <name>real.h</name>
    <path>/x/</path>
    <filename>real_8h</filename>
    <includes id="other_8h" name="other.h" local="yes" imported="no">other.h</includes>
  </compound>
  <compound kind="file">
    <name></name>
    <path></path>
    <filename></filename>
    <includes id="" name="" local="no" imported="no"></includes>
    <docanchor file="" title=""></docanchor>
  </compound>
  <compound kind="class"><name></name><filename></filename><docanchor file=""></docanchor></compound>
</tagfile>
EOF
printf '<?xml version="1.0"?>\n<tagfile>\n<compound kind="class"><name>Ab\0cd</name>' > nul.tag
printf '<filename>x.html</filename></compound>\n</tagfile>\n' >> nul.tag
configure src
printf 'TAGFILES = ext.tag=http://ext nul.tag=http://nul\n' >> Vezuzida
run
expect_clean_run "tag files"
grep -qF "$PWD/ext.tag:7: Warning: include of \`other.h' names no file of the tag file; it is skipped" err.txt ||
  fail "the include nobody can place: $(cat err.txt)"
grep -qxF "Error: NUL character at line 3, file $PWD/nul.tag" err.txt || fail "the NUL byte: $(cat err.txt)"
cd ..

# Commands whose arguments no formula or link can carry.
mkdir commands && cd commands
printf '/** \\file */\n/** A \\form#99999999999999 b. */\nvoid f1();\n' > a.h
printf '/** See <see cref=""/> here. */\nvoid f2();\n' >> a.h
configure a.h
run
expect_clean_run "impossible arguments"
grep -q 'here\.' out/html/a_8h.html || fail "the documentation around them is lost"
cd ..

# A configuration written with carriage returns alone.
mkdir macconfig && cd macconfig && mkdir src
echo '/** \file */ /** Mac. */ int m;' > src/m.h
printf 'INPUT = src\rOUTPUT_DIRECTORY = out\rGENERATE_LATEX = NO\r' > Vezuzida
run
expect_clean_run "old Mac line ends"
[ -s err.txt ] && fail "old Mac line ends: $(cat err.txt)"
grep -q 'Mac\.' out/html/m_8h.html || fail "the configuration was not read line by line"
cd ..
# A project name with markup, quotes and backslashes stays one text in the
# HTML footer and in the man page's title line.
mkdir projname && cd projname && mkdir src
echo '/** \file */ /** P. */ int p;' > src/p.h
configure src
printf 'PROJECT_NAME = "My \\"P<x>&\\\\ z"\nGENERATE_MAN = YES\n' >> Vezuzida
run
expect_clean_run "odd project name"
[ -s err.txt ] && fail "odd project name: $(cat err.txt)"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
grep -q -F 'for My &quot;P&lt;x&gt;&amp;' out/html/index.html || fail "project name not escaped in the footer"
head -1 out/man/man3/p.h.3 | grep_q -F '"My \(dqP<x>&\e\e z" \" -*- nroff -*-' ||
  fail "project name breaks the man title line: $(head -1 out/man/man3/p.h.3)"
cd ..
true
