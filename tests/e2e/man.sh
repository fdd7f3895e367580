# Man pages: every page of the library fixture and of a fixture with every
# kind of documentation text passes groff's warnings, every link page names
# a page that exists, the HTML pages do not change when man pages are
# written beside them, and man shows the texts as written.

if ! command -v groff >/dev/null 2>&1 || ! command -v man >/dev/null 2>&1; then
  echo "groff or man not installed; man page case skipped"
  exit 77
fi

# check_pages DIR: groff reads every page from the man root as man does, so
# that ".so man3/x.3" resolves, and says nothing; lexgrog, which mandb and
# so apropos read the NAME lines with, accepts every page that is not a link.
check_pages() {
  local root="$1" page n=0
  for page in "$root"/man3/*.3; do
    n=$((n + 1))
    local msgs
    msgs="$(cd "$root" && groff -k -man -Tutf8 -ww -z "man3/${page##*/}" 2>&1)"
    [ -z "$msgs" ] || fail "groff on ${page##*/}: $msgs"
    if head -n 1 "$page" | grep_q '^\.so '; then
      local target
      target="$(head -n 1 "$page" | cut -c5-)"
      [ -f "$root/$target" ] || fail "${page##*/} sources a missing $target"
    elif command -v lexgrog >/dev/null 2>&1; then
      lexgrog "$page" >/dev/null 2>&1 || fail "lexgrog rejects the NAME line of ${page##*/}: $(sed -n '/^\.SH NAME/{n;p}' "$page")"
    fi
  done
  [ "$n" -gt 0 ] || fail "no pages in $root/man3"
}

# (a) The library fixture, with and without man pages.
cp -r "$FIXTURES/library" lib
cd lib
run Vezuzida
expect_eq "HTML-only status" 0 "$rc"
mv out/html ../html-only
rm -rf out
printf 'GENERATE_MAN = YES\nMAN_LINKS = YES\n' >> Vezuzida
run Vezuzida
expect_eq "status with man pages" 0 "$rc"
check_pages out/man
diff -r ../html-only out/html >/dev/null || fail "HTML output changed by the man pages"
# Members of one name in several classes (Circle::kind, Polygon::kind) share
# a link page: the class written first keeps it, whatever the workers.
expect_eq "shared link page" ".so man3/geo_Circle.3" "$(cat out/man/man3/kind.3)"
mv out/man ../man-one
for try in 1 2 3 4; do
  rm -rf out
  LUMENTA_JOBS=4 run Vezuzida
  diff -r ../man-one out/man >/dev/null || fail "man pages differ with 4 workers (run $try): $(diff -r ../man-one out/man | head -5)"
done
cd ..

# (b) Every kind of text, a specialisation and members with one name.
cp -r "$FIXTURES/man" demo
cd demo
run Vezuzida
expect_eq "status" 0 "$rc"
check_pages out/man
man3=out/man/man3
expect_eq "head" '.TH "Klass" 3' "$(head -n 1 $man3/Klass.3 | cut -d' ' -f1-3)"
expect_eq "head fields" '"Version 1.2" "Demo" \" -*- nroff -*-' "$(head -n 1 $man3/Klass.3 | sed 's/.*" "Version/"Version/')"
expect_eq "head lines" $'.ad l\n.nh\n.SH NAME\nKlass \\- Klass Class Reference' "$(sed -n 2,5p $man3/Klass.3)"
expect_eq "member link" ".so man3/ns_Klass.3" "$(cat $man3/run.3)"
expect_eq "specialisation link" ".so man3/Foo__int__.3" "$(cat $man3/set.3)"
[ -f "$man3/Foo__int__.3" ] || fail "no page for Foo<int>: $(ls $man3)"
# A directory page is named by the path it is shown with, not by the path
# of the machine that built it; its NAME line by the directory's name, its
# title describes it.
for d in alpha beta; do
  page=$man3/src_${d}_.3
  [ -f "$page" ] || fail "no page for the $d directory: $(ls $man3)"
  if command -v lexgrog >/dev/null 2>&1; then
    expect_eq "whatis of the $d directory" "$page: \"$d - $d Directory Reference.\"" "$(lexgrog "$page" 2>&1)"
  fi
done
ls $man3 | grep '^_' && fail "pages named by an absolute path"
# Files of one name in two directories keep a page each.
for f in alpha_util.h.3 beta_util.h.3; do [ -f "$man3/$f" ] || fail "no page $f: $(ls $man3)"; done
shown="$(cd out/man && MANWIDTH=120 man -l man3/Klass.3 2>&1)"
for text in './configure --prefix=/usr' 'back\slash' 'ü, ü, é, ñ, ø, å and ß' "'a' == c;" 'const char *s = "\n";' \
            '$\frac{a}{b} + \sqrt{x}$' 'Usage'; do
  grep -qF -- "$text" <<<"$shown" || fail "man does not show [$text]: $shown"
done
bp="$(cd out/man && man -l man3/backpage.3 2>&1)"
for text in 'Back\slash guide' 'Section back\nslash'; do
  grep -qF -- "$text" <<<"$bp" || fail "man does not show [$text]: $bp"
done

# An empty project number drops the version field; ".3x" names its own
# directory and suffix.
rm -rf out
printf 'PROJECT_NUMBER =\nMAN_EXTENSION = .3x\n' >> Vezuzida
run Vezuzida
expect_eq "status with .3x" 0 "$rc"
[ -f out/man/man3x/Klass.3x ] || fail "no man3x/Klass.3x: $(ls out/man)"
head -n 1 out/man/man3x/Klass.3x | grep_q '" "Demo" \\" -\*- nroff -\*-$' || fail "version field kept"
head -n 1 out/man/man3x/Klass.3x | grep_q 'Version' && fail "version field kept"
expect_eq "link with .3x" ".so man3x/ns_Klass.3x" "$(cat out/man/man3x/run.3x)"

# A section directory that cannot be made ends the run.
rm -rf out
mkdir -p out/man
: > out/man/man3x
run Vezuzida
expect_eq "status without directory" 1 "$rc"
grep -qE "Could not create output directory (.*/)?out/man/man3x$" err.txt || fail "message: $(cat err.txt)"

# (c) Texts that troff would read as its own: a "%" in the ".TH" fields (the
# page number in page titles), control characters of a comment, double
# quotes and a line break in a brief written into a quoted row argument.
cd ..
mkdir -p odd/src
cd odd
printf 'PROJECT_NAME = "P %%~"\nPROJECT_NUMBER = 1%%2\nINPUT = src\nOUTPUT_DIRECTORY = out\n' > Vezuzida
printf 'GENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_MAN = YES\nJAVADOC_AUTOBRIEF = YES\n' >> Vezuzida
printf '/** \\file */\n/** Says "hi" to\001 you\013 and\033 me.\n *\n * A "quoted" text.\n */\nclass Klass {};\n' > src/k.h
printf '/** Line one<br>line two.\n *\n * More.\n */\nvoid twoLines();\n/// A function.\n/// <h2>Head<br>line</h2>\nvoid heads();\n' >> src/k.h
run Vezuzida
expect_eq "status of the odd texts" 0 "$rc"
check_pages out/man
shown="$(cd out/man && MANWIDTH=100 man -l man3/Klass.3 2>&1)"
head -n 1 <<<"$shown" | grep_q -F 'P %~' || fail "project name not shown as written: $(head -n 1 <<<"$shown")"
tail -n 1 <<<"$shown" | grep_q -F 'Version 1%2' || fail "version not shown as written: $(tail -n 1 <<<"$shown")"
for text in 'Says "hi" to you and me.' 'A "quoted" text.'; do
  grep -qF -- "$text" <<<"$shown" || fail "man does not show [$text]: $shown"
done
shown="$(cd out/man && MANWIDTH=100 man -l man3/k.h.3 2>&1)"
for text in 'Line one line two.' 'Head line'; do
  grep -qF -- "$text" <<<"$shown" || fail "man does not show [$text]: $shown"
done
grep -q 'two\. *"$\|line"$' <<<"$shown" && fail "a stray quote is shown: $shown"
true

# (d) whatis and apropos read each page's one-line description from its
# NAME line: the brief of a class, file, namespace and group follows the
# name there, and a page's title does; a group is named by its name, its
# title and brief describing it.
cd ..
if command -v lexgrog >/dev/null 2>&1; then
  mkdir -p whatis/src
  cd whatis
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_MAN = YES\n' > Vezuzida
  cat > src/shape.h <<'SRC'
/** \file shape.h
 *  \brief Shapes to draw.
 */
/** \defgroup geom Geometry
 *  \brief Things with coordinates.
 *
 *  More about them.
 */
/** \brief Where the shapes live. */
namespace geo {
/** \brief A drawable shape.
 *
 *  Details of the shape.
 */
class Shape { public: /** The area. */ int area(); };
}
/** \defgroup shapes Geometry shapes
 *  \brief Shapes to draw.
 */
/** \defgroup plain Plain group */
/** \page guide Guide
 *  How to start.
 */
SRC
  run Vezuzida
  expect_eq "status of the whatis case" 0 "$rc"
  check_pages out/man
  for want in 'geo_Shape.3|geo::Shape - A drawable shape.' 'shape.h.3|src/shape.h - Shapes to draw.' \
              'geo.3|geo - Where the shapes live.' 'geom.3|geom - Geometry. Things with coordinates.' \
              'shapes.3|shapes - Geometry shapes. Shapes to draw.' 'plain.3|plain - Plain group.' \
              'guide.3|guide - Guide How to start.'; do
    page="${want%%|*}"
    expect_eq "whatis of $page" "out/man/man3/$page: \"${want#*|}\"" "$(lexgrog "out/man/man3/$page" 2>&1)"
  done
  cd ..
else
  echo "lexgrog not installed; whatis lines not checked"
fi

# (e) Java and C# generic classes are named on the NAME line as a C++
# template is, by the scoped name without the argument lists and with the
# language's separator, the name with its arguments describing them; a
# brief that shows nothing (an empty C# summary, empty markup) describes
# the page by its title, as no brief does.
if command -v lexgrog >/dev/null 2>&1; then
  mkdir -p generic/src
  cd generic
  printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_MAN = YES\n' > Vezuzida
  cat > src/Box.java <<'SRC'
package p;
/** A box. */
public class Box<K, V> {
    /** Gets. */
    public V get(K k) { return null; }
    /** An entry. */
    public static class Entry<E extends Comparable<E>> { }
}
SRC
  cat > src/Gen.cs <<'SRC'
namespace N {
/// <summary>A generic.</summary>
public class Gen<T> { public void G() {} }
/// <summary>
/// </summary>
public class Empty { public void F() {} }
/// <summary><b></b></summary>
public class Bold { public void F() {} }
}
SRC
  cat > src/t.h <<'SRC'
/** \file
 *  \brief <em></em>
 */
/** \brief A template. */
template<class T> class CBox { public: T get(); };
SRC
  run Vezuzida
  expect_eq "status of the generic case" 0 "$rc"
  check_pages out/man
  for want in 'CBox.3|CBox - CBox< T >. A template.' 'p_Box__K,_V__.3|p.Box - p.Box< K, V >.' \
              'p_Box__K,_V___Entry__E_extends_Comparable__E____.3|p.Box.Entry - p.Box< K, V >.Entry< E extends Comparable< E > >.' \
              'N_Gen__T__.3|N.Gen - N.Gen< T >. A generic.' 'N_Empty.3|N.Empty - N.Empty Class Reference' \
              'N_Bold.3|N.Bold - N.Bold Class Reference' 't.h.3|src/t.h - src/t.h File Reference'; do
    page="${want%%|*}"
    expect_eq "whatis of $page" "out/man/man3/$page: \"${want#*|}\"" "$(lexgrog "out/man/man3/$page" 2>&1)"
  done
  expect_eq "generic head" '.TH "N.Gen< T >" 3' "$(head -n 1 out/man/man3/N_Gen__T__.3 | cut -d' ' -f1-5)"
  shown="$(cd out/man && MANWIDTH=100 man -l man3/N_Empty.3 2>&1)"
  grep -qF 'N.Empty - N.Empty Class Reference' <<<"$shown" || fail "man shows no description of N.Empty: $shown"
  cd ..
fi

# (d) Directories shown alike (each STRIP_FROM_PATH entry leaves "sub" of
# its own) still get a page each, named by their path below the common one.
mkdir -p dirs/a/sub dirs/b/sub
cd dirs
for d in a b; do
  printf '/** @file */\n/** %s */ int %s;\n' "$d" "$d" > $d/sub/$d.h
done
printf 'INPUT = a b\nRECURSIVE = YES\nSTRIP_FROM_PATH = a b\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_MAN = YES\n' > Vezuzida
run Vezuzida
expect_eq "status of the directory case" 0 "$rc"
check_pages out/man
for f in a_sub_.3 b_sub_.3; do [ -f "out/man/man3/$f" ] || fail "no page $f: $(ls out/man/man3)"; done
cd ..
true
