# D-Bus interface files, mapped to the D-Bus front end by extension: the
# documented interface's page, the messages of faulty files, and the files
# the installed Debian packages carry.

ns='https://lumenta.org/dtd/lumenta_dbusxml.dtd'
mkdir -p good bad
cat > good/player.xml <<X
<?xml version="1.0" encoding="UTF-8"?>
<node name="/org/example/Player" xmlns:ext="$ns">
  <!--* Controls playback.

       A player plays one track at a time. -->
  <interface name="org.example.Player">
    <!--* Starts playing a track.
         \param uri where the track is
         \param ok whether it plays -->
    <method name="Play">
      <arg name="uri" type="s" direction="in"/>
      <arg name="ok" type="b" direction="out"/>
    </method>
    <!--* Emitted when the track changes. -->
    <signal name="TrackChanged">
      <arg name="title" type="s"/>
    </signal>
    <!--* The playback volume. -->
    <property name="Volume" type="d" access="readwrite"/>
    <annotation name="org.freedesktop.DBus.Property.EmitsChangedSignal" value="true"/>
    <!--* A position on the screen. -->
    <ext:struct name="Point">
      <ext:member name="x" type="i"/>
      <ext:member name="y" type="i"/>
    </ext:struct>
    <!--* Where the cursor is. -->
    <property name="Cursor" named-type="Point" access="read"/>
    <!--* Repeat modes. -->
    <ext:enum name="Repeat">
      <ext:value name="None" value="0"/><!--*< Plays once. -->
      <ext:value name="All" value="1"/><!--*< Plays forever. -->
    </ext:enum>
  </interface>
</node>
X
cat > bad/direction.xml <<'X'
<?xml version="1.0"?>
<node name="/d">
  <interface name="org.example.Before">
    <!--* Kept. -->
    <method name="Kept"/>
  </interface>
  <interface name="org.example.Broken">
    <signal name="Changed">
      <arg name="value" type="s" direction="inout"/>
    </signal>
  </interface>
</node>
X
# The root node may go without a name (interface files commonly do).
cat > bad/anonymous.xml <<'X'
<?xml version="1.0"?>
<node>
  <interface name="org.example.Thing">
    <method name="Do"><arg name="x" type="s" direction="in"/></method>
  </interface>
</node>
X
cat > bad/docns.xml <<'X'
<node xmlns:doc="http://www.freedesktop.org/dbus/1.0/doc.dtd">
  <interface name="org.example.DocThing">
    <method name="Do"><arg name="x" type="s" direction="in"/></method>
  </interface>
</node>
X
# Elements that cannot stand where they are cost themselves: the unnamed
# method with its argument, the nested unnamed node with its interface.
cat > bad/unnamed.xml <<'X'
<?xml version="1.0"?>
<node name="/un">
  <interface name="org.example.Unnamed">
    <method >name="Lost">
      <arg name="x" type="s" direction="in"/>
    </method>
    <method name="AfterUnnamed"/>
  </interface>
  <node>
    <interface name="org.example.Inner"/>
  </node>
  <interface name="org.example.AfterNode"/>
</node>
X
cat > bad/nested.xml <<X
<?xml version="1.0"?>
<node name="/n" xmlns:ext="$ns">
  <ext:enum name="Outer">
    <ext:value name="v">
      <ext:enum name="Inner"/>
    </ext:value>
  </ext:enum>
</node>
X
# Unknown commands in comments: each warning names the line it stands on.
cat > bad/warned.xml <<'X'
<?xml version="1.0"?>
<node name="/w">
  <!--* An interface
       with \foo unknown -->
  <interface name="org.example.Warned">
    <!--* A method \bar. -->
    <method name="M"/>
  </interface>
</node>
X
# Not well-formed: the interface is never closed.
printf '<?xml version="1.0"?>\n<node name="/u">\n  <interface name="org.example.Open">\n</node>\n' > bad/unclosed.xml
if command -v xmllint >/dev/null 2>&1; then
  for f in good/player.xml bad/direction.xml bad/anonymous.xml bad/docns.xml bad/unnamed.xml bad/nested.xml \
           bad/warned.xml; do
    xmllint --noout "$f" || fail "$f is not well-formed"
  done
else
  echo "xmllint not installed: the fixtures' well-formedness check is skipped"
fi

config() { # config INPUT OUTPUT [MORE]
  printf 'INPUT = %s\nOUTPUT_DIRECTORY = %s\nGENERATE_LATEX = NO\nEXTENSION_MAPPING = xml=dbusxml\n' "$1" "$2"
  printf 'FILE_PATTERNS = *.xml\nHTML_TIMESTAMP = NO\nWARN_IF_UNDOCUMENTED = NO\nWARN_IF_DOC_ERROR = YES\nQUIET = NO\n%s' "${3:-}"
}

# --- a documented interface ---------------------------------------------
config good out > Vezuzida
run Vezuzida
expect_eq "exit status" 0 "$rc"
grep -qF 'Adding custom extension mapping: .xml will be treated as language dbusxml' out.txt ||
  fail "no mapping message: $(head -5 out.txt)"
[ ! -s err.txt ] || fail "messages for a sound file: $(head -5 err.txt)"
page=out/html/interfaceorg_1_1example_1_1Player.html
[ -f "$page" ] || fail "no interface page: $(ls out/html | head -30)"
text() { python3 -c 'import html,re,sys; s=open(sys.argv[1]).read(); s=re.sub(r"<script.*?</script>","",s,flags=re.S); print(re.sub(r"\s+"," ",html.unescape(re.sub(r"<[^>]+>"," ",s))))' "$1"; }
body="$(text "$page")"
for want in "org::example::Player Interface Reference" "Controls playback." "A player plays one track at a time." \
            "Starts playing a track." "where the track is" "Emitted when the track changes." \
            "The playback volume." "Signals" "void TrackChanged" "Repeat modes." "Plays forever." \
            "Point Cursor" "struct Point" "A position on the screen."; do
  case "$body" in *"$want"*) ;; *) fail "the interface page lacks \"$want\": $body" ;; esac
done
# The scopes of the dotted name lead to the page.
grep -qF '<li class="navelem"><b>org</b></li><li class="navelem"><b>example</b></li>' "$page" ||
  fail "no namespaces org and org::example above the page"
[ -f out/html/structorg_1_1example_1_1Player_1_1Point.html ] || fail "no page for the struct"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
config good again > Vezuzida
run Vezuzida
diff -r out/html again/html > diff.txt || fail "two runs differ: $(head -20 diff.txt)"

# A property is no function: listed as a property, with its type and access.
case "$body" in *"Properties"*"double Volume"*) ;; *"Properties"*"d Volume"*) ;; *) fail "Volume is not under Properties: $body" ;; esac
case "$body" in *"Volume ("*|*"Volume()"*) fail "the property Volume has parentheses: $body" ;; esac
case "$body" in *"Volume"*"read"*"write"*) ;; *) fail "the access of Volume is not shown: $body" ;; esac
grep -q '<memberdef kind="property"[^>]*readable="yes" writable="yes"' out/xml/interfaceorg_1_1example_1_1Player.xml 2>/dev/null ||
  [ ! -d out/xml ] || fail "Volume is no property in the XML"
# The listing of an interface file: every line, numbered, each anchor that
# "Definition at line N" links to.
config good listed $'SOURCE_BROWSER = YES\n' > Vezuzida
run Vezuzida
expect_eq "exit status with listings" 0 "$rc"
src=listed/html/player_8xml_source.html
[ -f "$src" ] || fail "no listing of player.xml: $(ls listed/html | head -30)"
expect_eq "numbered lines in the listing" "$(wc -l < good/player.xml)" "$(grep -o 'name="l[0-9]*"' "$src" | wc -l)"
grep -qF '&lt;property name=&quot;Volume&quot;' "$src" || fail "the listing lacks the text of the file"
python3 "$FIXTURES/check_site.py" listed/html > faults.txt || fail "faults in the pages with listings: $(head -5 faults.txt)"

# --- faulty files: warnings naming file and line, what came before stays ----
config bad badout $'GENERATE_XML = YES\n' > Vezuzida
run Vezuzida
expect_eq "exit status with faulty files" 0 "$rc"
for want in "direction.xml:9: Warning: Invalid direction found. The element and what it holds are not read." \
            "nested.xml:6: Warning: Value found outside an enum. The rest of the file is not read." \
            "unclosed.xml:4: Warning: <interface> at line 3 is not closed; it is taken to end here." \
            "unnamed.xml:4: Warning: Method or signal without a name found." \
            "unnamed.xml:9: Warning: Node inside a node. The element and what it holds are not read." \
            "warned.xml:4: Warning: Found unknown command \`\\foo'" "warned.xml:6: Warning: Found unknown command \`\\bar'"; do
  grep -qxF "$PWD/bad/$want" err.txt || fail "no warning [$want]: $(cat err.txt)"
done
! grep -q 'Error\|anonymous.xml\|docns.xml' err.txt || fail "errors, or messages for an anonymous root node: $(cat err.txt)"
! grep -q 'Sanitizer\|runtime error' err.txt || fail "sanitizer report: $(head -20 err.txt)"
for cls in Before Broken Thing DocThing Unnamed AfterNode; do
  [ -f badout/html/interfaceorg_1_1example_1_1$cls.html ] || fail "the interface $cls is gone: $(ls badout/html)"
done
for member in Do Kept Changed AfterUnnamed; do
  grep -q "<name>$member</name>" badout/xml/interfaceorg_1_1example_1_1*.xml || fail "the member $member is gone"
done
[ ! -f badout/html/interfaceorg_1_1example_1_1Inner.html ] || fail "the nested node's interface is documented"
# The signal stays; the argument in error does not.
sed -n '/<name>Changed<\/name>/,/<\/memberdef>/p' badout/xml/interfaceorg_1_1example_1_1Broken.xml | grep -q '<declname>value' &&
  fail "the argument in error is documented"
python3 "$FIXTURES/check_site.py" badout/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# --- container types, arguments in the XML, gdbus-codegen comments ----------
mkdir -p nm codegen
cat > nm/settings.xml <<'X'
<?xml version="1.0"?>
<node name="/org/example/Settings">
  <interface name="org.example.Settings">
    <!--* Gets the applied settings. -->
    <method name="GetApplied">
      <!--* Which connection. -->
      <arg name="id" type="(uu)" direction="in"/>
      <arg name="settings" type="a{sa{sv}}" direction="out"/>
      <arg name="routes" type="aa{sv}" direction="out"/>
      <arg name="dns" type="a(ayuay)" direction="out"/>
    </method>
    <!--* Applies again. -->
    <method name="Reapply"/>
    <!--* Emitted when the addresses change. -->
    <signal name="Changed">
      <arg name="addresses" type="aau"/>
    </signal>
    <!--* The options. -->
    <property name="Options" type="a{ss}" access="read"/>
  </interface>
</node>
X
cat > codegen/animal.xml <<'X'
<?xml version="1.0"?>
<node name="/org/example/Animal">
  <!--
      org.example.Animal:
      @short_description: An animal.
  -->
  <interface name="org.example.Animal">
    <!--
        Poke:
        @sad: Whether to make it sad.
    -->
    <method name="Poke">
      <arg name="sad" type="b" direction="in"/>
    </method>
  </interface>
</node>
X
config nm nmout $'GENERATE_XML = YES\n' > Vezuzida
run Vezuzida
expect_eq "exit status with container types" 0 "$rc"
grep -q 'D-Bus type' err.txt && fail "warnings for valid signatures: $(cat err.txt)"
xml=nmout/xml/interfaceorg_1_1example_1_1Settings.xml
body="$(text nmout/html/interfaceorg_1_1example_1_1Settings.html)"
for want in "out a{sa{sv}} settings" "out aa{sv} routes" "in (uu) id" "out a(ayuay) dns" "a{ss} Options" \
            "void Reapply ()" "Which connection."; do
  case "$body" in *"$want"*) ;; *) fail "the interface page lacks \"$want\": $body" ;; esac
done
grep -qF '<argsstring>(in (uu) id, out a{sa{sv}} settings, out aa{sv} routes, out a(ayuay) dns)</argsstring>' "$xml" \
  || fail "no argument text in the XML: $(grep argsstring "$xml")"
param=$(sed -n '/<name>GetApplied<\/name>/,/<\/memberdef>/p' "$xml" | tr -d '\n' | grep -o '<param>.*</param>' | head -1)
case "$param" in
  *'<attributes>in</attributes>'*'<type>(uu)</type>'*'<declname>id</declname>'*'Which connection.'*'<attributes>out</attributes>'*'<type>a{sa{sv}}</type>'*'<declname>settings</declname>'*) ;;
  *) fail "the parameters of GetApplied are not in the XML: $param" ;;
esac
sed -n '/<name>GetApplied<\/name>/,/<\/memberdef>/p' "$xml" | sed -n '/<detaileddescription>/,/<\/detaileddescription>/p' \
  | grep_q 'Which connection' && fail "the argument's comment became text of its method"
grep -qF '<argsstring>(out aau addresses)</argsstring>' "$xml" || fail "the signal has no argument text"
config codegen cgout > Vezuzida
run Vezuzida
expect_eq "exit status with gdbus-codegen comments" 0 "$rc"
expect_eq "warnings about the gdbus-codegen form" 1 "$(grep -c 'are not read' err.txt)"
grep -qF "codegen/animal.xml:3: Warning: comments of the form <!-- Name: text --> and @arg: text are not read;" err.txt \
  || fail "no warning naming the file and line of the gdbus-codegen comment: $(cat err.txt)"

# --- a method's \param lines and comments before its <arg>; <doc:doc> ------
mkdir -p mixed
cat > mixed/half.xml <<'X'
<node>
  <interface name="org.example.W">
    <!--* Only one param doc.
      \param name The name.
    -->
    <method name="Half">
      <arg name="name" type="s" direction="in"/>
      <!--* The out one. -->
      <arg name="handle" type="o" direction="out"/>
    </method>
  </interface>
</node>
X
cat > mixed/docdoc.xml <<'X'
<node xmlns:doc="http://www.freedesktop.org/dbus/1.0/doc.dtd">
  <interface name="org.example.D">
    <doc:doc>
      <doc:para>The interface.</doc:para>
    </doc:doc>
    <method name="M">
      <doc:doc><doc:description><doc:para>A method.</doc:para></doc:description></doc:doc>
    </method>
  </interface>
</node>
X
config mixed mixout $'EXTRACT_ALL = YES\n' > Vezuzida
run Vezuzida
expect_eq "exit status with mixed parameter documentation" 0 "$rc"
! grep -q 'not documented' err.txt || fail "documented parameters are reported: $(cat err.txt)"
expect_eq "warnings about <doc:doc>, one per file" 1 "$(grep -c 'doc:doc' err.txt)"
grep -qxF "$PWD/mixed/docdoc.xml:3: Warning: <doc:doc> elements are not read; write <!--* text --> before an element (or <!--*< text --> after it) to document it." err.txt \
  || fail "no warning naming the first <doc:doc>: $(cat err.txt)"
page=mixout/html/interfaceorg_1_1example_1_1W.html
expect_eq "Parameters headings of Half" 1 "$(grep -c '>Parameters<' "$page")"
body="$(text "$page")"
for want in "name The name." "handle The out one."; do
  case "$body" in *"$want"*) ;; *) fail "the parameters of Half lack \"$want\": $body" ;; esac
done

# --- the interface files installed by Debian packages ------------------------
installed=(/usr/share/dbus-1/interfaces/*.xml)
if [ -e "${installed[0]}" ]; then
  mkdir -p installed
  cp "${installed[@]}" installed/
  config installed instout $'EXTRACT_ALL = YES\n' > Vezuzida
  run Vezuzida
  expect_eq "exit status on the installed files" 0 "$rc"
  ! grep -q 'Sanitizer\|runtime error' err.txt || fail "installed files: $(head -20 err.txt)"
  # Real files mark signal arguments "out": read as the format has it, with
  # the signals on the pages.
  ! grep -q 'not read\.' err.txt || fail "warnings on the installed files: $(cat err.txt)"
  ls instout/html/interface*.html >/dev/null 2>&1 || fail "no interface pages for the installed files"
  grep -q 'Signal\|signal' instout/html/interface*.html || fail "no signals on the installed files' pages"
  python3 "$FIXTURES/check_site.py" instout/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"
else
  echo "no files in /usr/share/dbus-1/interfaces: the run over installed interfaces is skipped"
fi

# --- one slip costs its own element: the reading goes on after it ----------
# Each case is the file below with one slip; every member but those named
# lost must stay, and the warnings (lines apart by \n) name the slip's line.
mkdir -p slips
cat > slips.base <<'X'
<?xml version="1.0"?>
<!DOCTYPE node [
  <!ENTITY E "x">
]>
<node name="/s">
  <interface name="org.example.Slips">
    <!--* Method A. -->
    <method name="A">
      <arg name="a" type="s" direction="in"/>
    </method>
    <!--* Method B. -->
    <method name="B">
      <arg name="b" type="s" direction="in"/>
    </method>
    <!--* Signal S. -->
    <signal name="S">
      <arg name="s" type="s"/>
    </signal>
    <!--* Property P. -->
    <property name="P" type="s" access="read"/>
    <!--* Method C. -->
    <method name="C"/>
  </interface>
</node>
X
# name | sed script | members lost | the warnings (line: text)
slip_cases=(
  "Sound||||"
  "StrayLt|12s/<method/<<method/||12: Warning: error while parsing content. Reading goes on at line 12."
  "StrayQuote|12s/<method /<method \"/|B|12: Warning: error while parsing element. Reading goes on at line 15."
  "LostEnd|10d||11: Warning: <method> at line 8 is not closed; it is taken to end here."
  "MisspeltEnd|10s/method/metod/||10: Warning: tag mismatch. Reading goes on at line 11."
  "MisspeltStart|12s/<method/<metod/|B|13: Warning: Argument found outside a method or signal. The element and what it holds are not read.\n14: Warning: tag mismatch. Reading goes on at line 15."
  "NestedComment|11s/-->/<!-- an aside -->/||11: Warning: A comment holds '--'; it is read on to its end at line 11."
  "OpenComment|11s/ -->//||11: Warning: A comment is not closed; it is taken to end before line 12."
  "NoRoot|5d||5: Warning: <interface> stands outside a node; it is read as if one held it."
  "MisspeltRoot|5s/<node/<noe/||5: Warning: <noe> is read as the root node."
  "TwiceRoot|5p||6: Warning: The root node's start tag is written twice; it is read as one node."
  "EntitySlip|3s/\"x\"/(\"x\"/||3: Warning: unexpected character. Reading goes on at line 5."
)
for c in "${slip_cases[@]}"; do
  IFS='|' read -r name script _ _ <<< "$c"
  sed -e "$script" -e "s/org\.example\.Slips/org.example.$name/" slips.base > "slips/$name.xml"
done
config slips slipout $'GENERATE_XML = YES\nGENERATE_HTML = NO\n' > Vezuzida
run Vezuzida
expect_eq "exit status with slips" 0 "$rc"
for c in "${slip_cases[@]}"; do
  IFS='|' read -r name _ lost warning <<< "$c"
  xml=slipout/xml/interfaceorg_1_1example_1_1$name.xml
  [ -f "$xml" ] || fail "$name: the interface is gone: $(grep "$name" err.txt)"
  for m in A B S P C; do
    case " $lost " in *" $m "*) want=0 ;; *) want=1 ;; esac
    expect_eq "$name: member $m kept" "$want" "$(grep -q "<name>$m</name>" "$xml" && echo 1 || echo 0)"
  done
  got=$(sed -n "s|^$PWD/slips/$name.xml:||p" err.txt)
  expect_eq "$name: warnings" "$(printf '%b' "$warning")" "$got"
done
# The comments around a slip document their own elements.
for name in LostEnd NestedComment OpenComment StrayQuote; do
  grep -q 'Method C\.' slipout/xml/interfaceorg_1_1example_1_1$name.xml || fail "$name: C lost its comment"
done
for name in LostEnd NestedComment OpenComment; do
  sed -n '/<name>B<\/name>/,/<\/memberdef>/p' slipout/xml/interfaceorg_1_1example_1_1$name.xml | grep_q 'Method B\.' ||
    fail "$name: B lost its comment"
done
