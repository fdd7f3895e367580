# File names given to \include and \image: a relative name that starts with
# "../" is read whole; \include opens only files inside EXAMPLE_PATH,
# whatever the name's ".." parts say (they are resolved by name, so ".."
# after a link in the folder stays in it too); a link the user put in the
# folder is followed; a folder given as the file is a warning at the
# comment's file and line.

mkdir -p src examples/sub examples/deep img elsewhere
printf 'int main() { return 42; }\n' > examples/s.cpp
printf 'int deep() { return 7; }\n' > examples/deep/d.cpp
printf 'PNG' > img/p.png
mkdir -p pics
printf 'not registered' > pics/p.png
printf 'the secret\n' > secret.txt
printf 'int linked() { return 9; }\n' > elsewhere/l.cpp
ln -s ../elsewhere examples/ln
cat > src/a.h <<'EOF2'
/** \file
 * Example: \include ../examples/s.cpp
 * Deeper: \include deep/../deep/d.cpp
 * Folder: \include sub
 * Outside: \include ../secret.txt
 * Through a link: \include ln/l.cpp
 * Climbing: \include deep/../../secret.txt
 * Back from a link: \include ln/../s.cpp
 * Out of a link: \include ln/../../secret.txt
 * Image: \image html ../img/p.png
 * Other folder: \image html ../pics/p.png
 */
EOF2
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n' > Vezuzida
printf 'EXAMPLE_PATH = examples\nIMAGE_PATH = img\n' >> Vezuzida

run
expect_eq "status" 0 "$rc"
page=out/html/a_8h.html
grep -q 'Unexpected character' err.txt && fail "a name is cut: $(cat err.txt)"
grep -q '^Error' err.txt && fail "an error without a place: $(cat err.txt)"
grep -q 'return</span> 42' "$page" || fail "../examples/s.cpp is not included"
grep -q 'return</span> 7' "$page" || fail "deep/../deep/d.cpp is not included"
grep -q 'return</span> 9' "$page" || fail "the link in the folder is not followed"
expect_eq "../examples/s.cpp and ln/../s.cpp" 2 "$(grep -c 'return</span> 42' "$page")"
expect_eq "the folder" "$PWD/src/a.h:4: Warning: included file sub is a folder, not a file. Check your EXAMPLE_PATH" \
  "$(grep 'sub' err.txt)"
# outside the example folder nothing is opened: the file outside and the
# one a link inside the folder leads to are not found, as names go
grep -q 'the secret' "$page" && fail "a file outside EXAMPLE_PATH was included"
grep -qF "$PWD/src/a.h:5: Warning: included file ../secret.txt is not found" err.txt || fail "outside: $(cat err.txt)"
grep -qF "$PWD/src/a.h:7: Warning: included file deep/../../secret.txt is not found" err.txt ||
  fail "climbing: $(cat err.txt)"
grep -qF "$PWD/src/a.h:9: Warning: included file ln/../../secret.txt is not found" err.txt ||
  fail "out of a link: $(cat err.txt)"
# the image is read whole and found among the IMAGE_PATH files by the
# folders its name keeps; it is copied under its own name, and a name whose
# folders match no image file is left as an external image
grep -q '<img src="p\.png"' "$page" || fail "image name: $(grep -o '<img[^>]*>' "$page")"
cmp -s img/p.png out/html/p.png || fail "the image is not copied"
grep -q 'image file \.\./img' err.txt && fail "image: $(grep 'image file' err.txt)"
grep -q '<img src="\.\./pics/p\.png"' "$page" || fail "other folder: $(grep -o '<img[^>]*>' "$page")"
grep -qF "$PWD/src/a.h:11: Warning: image file ../pics/p.png is not found in IMAGE_PATH" err.txt ||
  fail "other folder: $(cat err.txt)"
true
