# The page checker the site cases rely on finds each kind of fault it is
# there for, and passes a sound site; a checker that passes everything
# would hide every broken page.
mkdir -p site/sub
cat > site/good.html <<'H'
<html><body><p id="top">Text<br/><a href="sub/b.html#x">b</a> <a href="#top">up</a>
<a href="https://example.org/">out</a> <img src="sub/i.png" alt=""/>
<table><tr><td>cell<td>cell</table></body></html>
H
echo '<html><body><a name="x"></a><a href="../good.html">back</a></body></html>' > site/sub/b.html
: > site/sub/i.png
echo 'var tree = [ [ "B", "sub/b.html#x", null ] ];' > site/tree.js
python3 "$FIXTURES/check_site.py" site > good.txt || fail "a sound site fails: $(cat good.txt)"

# one fault of each kind, each reported with its page and line
cat > site/bad.html <<'H'
<html><body><div><span>open</div>
<a href="gone.html">x</a>
<a href="sub/b.html#nowhere">y</a>
<a href="../../etc/passwd">z</a>
<p id="twice">a</p><p id="twice">b</p>
</body></html>
H
printf '<html><body>\xff</body></html>' > site/latin.html
echo 'var tree = [ [ "G", "gone2.html", null ] ];' > site/bad.js
set +e
python3 "$FIXTURES/check_site.py" site > bad.txt
status=$?
set -e
expect_eq "status with faults" 1 "$status"
while IFS= read -r want; do
  grep -qF -- "$want" bad.txt || fail "not reported: $want
$(cat bad.txt)"
done <<'W'
bad.html: <span> of line 1 closed by </div> at line 1
bad.html:2: gone.html: no such file
bad.html:3: sub/b.html#nowhere: no anchor #nowhere
bad.html:4: ../../etc/passwd points outside the output
bad.html: id twice twice, again at line 5
latin.html: not UTF-8
bad.js:1: gone2.html: no such file
W
expect_eq "faults found" 7 "$(wc -l < bad.txt)"
