# -g -x writes the template and config.xml with every option and group.
# A longer old config.xml must not leave a tail behind.
head -c 400000 /dev/zero | tr '\0' x > config.xml
run -g -x
expect_eq "status" 0 "$rc"
[ -f Vezuzida ] || fail "no template"
[ -f config.xml ] || fail "no config.xml"
expect_eq "first line" "<lumentaconfig>" "$(head -n 1 config.xml)"
expect_eq "last line" "</lumentaconfig>" "$(tail -n 1 config.xml)"
# One group per section header (17); an element for each of the 251 options
# and each of the 17 obsolete names, which are written too.
expect_eq "groups" 17 "$(grep -c "^  <group name='" config.xml)"
expect_eq "options" 268 "$(grep -c "^    <option type='" config.xml)"
expect_eq "obsolete" 17 "$(grep -c "^    <option type='obsolete'" config.xml)"
grep -q "^    <option type='string' id='PROJECT_LOGO' format='file' docs='$" config.xml || fail "file format"
grep -q "^    <option type='list' id='INPUT' format='filedir' docs='$" config.xml || fail "filedir format"
grep -q "^      <value name='\*.cpp'/>$" config.xml || fail "checked FILE_PATTERNS listed"
grep -q "^    <option type='enum' id='PAPER_TYPE' defval='a4' docs='$" config.xml || fail "enum"
grep -q "defval='\$file:\$line: \$text'/>$" config.xml || fail "WARN_FORMAT default"
# The help texts go into attributes and hold markup characters (<, &, quotes):
# the file stays well-formed XML.
if command -v xmllint >/dev/null 2>&1; then
  xmllint --noout config.xml 2>xmllint.txt || fail "config.xml is not well-formed: $(head -n 5 xmllint.txt)"
else
  echo "xmllint not installed: the well-formedness check of config.xml is skipped"
fi
