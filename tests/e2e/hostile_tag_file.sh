# A downloaded tag file is another project's text: its page names, anchors,
# names and titles never become markup or script of the pages that link to
# it, and never name a file outside the output. A class derives from a
# class of such a file and uses its members in code shown as a listing;
# every external class is listed, in the tree view too. Page names and
# anchors no generator writes are refused, each with a warning naming the
# tag file and line; the destination of the tag file (the user's own
# configuration) holds quotes and is escaped where it is written. A tag file
# with pages in sub-folders, as projects with sub-directories write them,
# still links, and its tree scripts stay in the output folder.
mkdir -p src
cat > src/mine.h <<'SRC'
/** \file */
#include "e.h"
/** uses Ext and Ext::run() and efun() and Legit, see \ref extlab and \ref goodlab */
class Mine : public Ext { public: /** r */ void r() { Ext e; e.run(); e.other(0); efun(); } };
/** Derives from a class whose pages stand in sub-folders. */
class Mine2 : public Legit { };
SRC
member() { # kind name anchorfile anchor [type] [arglist]
  printf '    <member kind="%s">\n      <type>%s</type>\n      <name>%s</name>\n' "$1" "${5:-void}" "$2"
  printf '      <anchorfile>%s</anchorfile>\n      <anchor>%s</anchor>\n      <arglist>%s</arglist>\n    </member>\n' \
    "$3" "$4" "${6:-()}"
}
{
  echo '<?xml version="1.0"?>'
  echo '<tagfile>'
  # line 3 onwards
  echo '  <compound kind="class">'
  echo '    <name>Ext</name>'
  echo '    <filename>x" onmouseover="pwn(1)" y=".html</filename>'
  echo '  </compound>'
  echo '  <compound kind="class">'
  echo '    <name>Ext</name>'
  echo '    <filename>classExt.html</filename>'
  echo '    <base>Evil"&lt;b onmouseover=pwn(4)&gt;</base>'
  echo '    <templarg>T"&lt;script&gt;pwn(12)&lt;/script&gt;</templarg>'
  member function run 'javascript:pwn(2)//' a1
  member function run classExt.html 'a"&gt;&lt;script&gt;pwn(3)&lt;/script&gt;'
  member function other classExt.html a1234 'int"&lt;script&gt;pwn(5)&lt;/script&gt;' \
    '(int a"&lt;script&gt;pwn(6)&lt;/script&gt;)'
  echo '  </compound>'
  echo '  <compound kind="class">'
  echo '    <name>Evil"&lt;b onmouseover=pwn(4)&gt;</name>'
  echo '    <filename>classEvil.html</filename>'
  member function ev classEvil.html a99
  echo '  </compound>'
  echo '  <compound kind="class">'
  echo '    <name>Victim</name>'
  echo '    <filename>../../victim</filename>'
  member function vv classVictim.html a5
  echo '  </compound>'
  echo '  <compound kind="class">'
  echo '    <name>E6</name>'
  echo '    <filename>e6=pwn(11),x</filename>'
  member function e6f classE6.html a6
  echo '  </compound>'
  echo '  <compound kind="file">'
  echo '    <name>e.h</name>'
  echo '    <path>/a"&lt;script&gt;pwn(10)&lt;/script&gt;/</path>'
  echo '    <filename>e_8h.html</filename>'
  member function efun e_8h.html a77
  echo '  </compound>'
  echo '  <compound kind="namespace">'
  echo '    <name>Ns"&lt;script&gt;pwn(14)&lt;/script&gt;</name>'
  echo '    <filename>namespaceNs.html</filename>'
  echo '  </compound>'
  echo '  <compound kind="group">'
  echo '    <name>grp</name>'
  echo '    <title>G"&lt;script&gt;pwn(7)&lt;/script&gt;</title>'
  echo '    <filename>group__grp.html</filename>'
  echo '  </compound>'
  echo '  <compound kind="page">'
  echo '    <name>extpage</name>'
  echo '    <title>P"&lt;script&gt;pwn(15)&lt;/script&gt;</title>'
  echo '    <filename>extpage.html</filename>'
  echo '    <docanchor file="x&quot; onmouseover=&quot;pwn(8)" title="t">extlab</docanchor>'
  echo '    <docanchor file="extpage.html" title="T&quot;pwn(9) &amp;lt; 1">goodlab</docanchor>'
  echo '  </compound>'
  echo '  <compound kind="class">'
  echo '    <name>Legit</name>'
  echo '    <filename>d4/d5d/classLegit.html</filename>'
  member function lg d4/d5d/classLegit.html a0123abc
  echo '  </compound>'
  echo '</tagfile>'
} > ext.tag
echo 'not to be touched' > victim.js

configure() { # HAVE_DOT
  cat > Vezuzida <<CFG
INPUT = src
OUTPUT_DIRECTORY = out
TAGFILES = "ext.tag=http://ext.example/d\\" onmouseover=\\"pwn(20)"
SOURCE_BROWSER = YES
ALLEXTERNALS = YES
GENERATE_TREEVIEW = YES
CLASS_DIAGRAMS = YES
HAVE_DOT = $1
GENERATE_XML = YES
GENERATE_LATEX = NO
SEARCHENGINE = YES
CFG
}
dots=NO
command -v dot >/dev/null 2>&1 && dots="NO YES"
# the files beside the output, the checks' own notes left out
beside() {
  find . -path ./out -prune -o -print | sort | grep -v -x -e './Vezuzida' -e './out.txt' -e './err.txt' \
    -e './want.txt' -e './diff.txt' -e './faults.txt' || true
}
before=$(beside)
for dot in $dots; do
  rm -rf out
  configure "$dot"
  run Vezuzida
  expect_eq "status (HAVE_DOT=$dot)" 0 "$rc"
  # each refused value is reported where it stands, and nothing else
  tag="$PWD/ext.tag"
  cat > want.txt <<W
$tag:5: Warning: file name \`x" onmouseover="pwn(1)" y=".html' is not a relative page name; the compound is skipped
$tag:15: Warning: file name \`javascript:pwn(2)//' is not a relative page name; the member is skipped
$tag:23: Warning: anchor \`a"><script>pwn(3)</script>' is not a link label; the member is skipped
$tag:47: Warning: file name \`../../victim' is not a relative page name; the compound is skipped
$tag:58: Warning: file name \`e6=pwn(11),x' is not a relative page name; the compound is skipped
$tag:92: Warning: file name \`x" onmouseover="pwn(8)' is not a relative page name; the anchor is skipped
$PWD/src/mine.h:3: Warning: unable to resolve reference to \`extlab' for \\ref command
W
  diff want.txt err.txt > diff.txt || fail "the warnings (HAVE_DOT=$dot): $(cat diff.txt)"

  # the values are texts wherever they stand, and the pages are whole
  python3 "$FIXTURES/check_markup.py" out 'pwn(' > faults.txt || fail "markup from the tag file: $(head -20 faults.txt)"
  python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
  if command -v xmllint >/dev/null 2>&1; then
    xmllint --noout out/xml/*.xml || fail "the XML output is not well-formed"
  fi

  # nothing outside the output folder was written or replaced
  diff <(echo "$before") <(beside) > diff.txt || fail "files outside the output: $(cat diff.txt)"
  expect_eq "the file beside the output" "not to be touched" "$(cat victim.js)"

  # the sound entries still link: the class with pages in sub-folders, its
  # member in the listing and its tree script inside the output folder
  grep -qF 'href="http://ext.example/d&quot; onmouseover=&quot;pwn(20)/d4/d5d/classLegit.html"' out/html/classMine2.html ||
    fail "no link to Legit: $(grep -o 'href="http://ext[^"]*"' out/html/classMine2.html)"
  grep -qF 'href="http://ext.example/d&quot; onmouseover=&quot;pwn(20)/classExt.html#a1234">other</a>' \
    out/html/mine_8h_source.html || fail "no link to Ext::other in the listing"
  grep -qF '"d4_2fd5d_2fclassLegit" ]' out/html/annotated.js || fail "the tree names no script for Legit: $(cat out/html/annotated.js)"
  grep -qF 'var d4_2fd5d_2fclassLegit =' out/html/d4_2fd5d_2fclassLegit.js || fail "no tree script for Legit"
done
