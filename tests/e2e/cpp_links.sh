# Links and relations of C++ as libraries write them: operators named with
# their brackets as targets of \copydoc, \ref and \link; a scoped name in
# prose is no address; a value of a scoped enumeration named through its
# enumeration; a base with template arguments (CRTP) lists its derived
# classes; a template's forward declaration read before its definition
# takes neither its place nor its parameter names.

# document DIR INPUT: documents DIR with XML output, messages in DIR/err.txt.
document() {
  printf 'INPUT = %s\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nOUTPUT_DIRECTORY = out\n' \
    "$2" > "$1/Vezuzida"
  (cd "$1" && run Vezuzida && echo "$rc" > rc.txt)
  expect_eq "$1 status" 0 "$(cat "$1/rc.txt")"
}
# refs FILE: "text -> refid" of every reference of an XML page.
refs() { sed -e 's/<ref /\n<ref /g' "$1" | sed -n 's/^<ref refid="\([^"]*\)"[^>]*>\([^<]*\)<\/ref>.*/\2 -> \1/p'; }
# member_id PAGE NAME: the id of the first member NAME of an XML page.
member_id() {
  awk -v want="<name>$2</name>" '/<(memberdef|enumvalue) /{ sub(/.* id="/, ""); sub(/".*/, ""); id = $0 }
    index($0, want) { print id; exit }' "$1"
}

# --- operators as targets, and scoped names and addresses in prose
mkdir -p ops
cat > ops/v.h <<'E'
/** @file v.h */
/** The protocol. */
namespace http {
/** Reads a message. */
void read();
}
/** A vector. */
class Vec {
public:
  /** Element access. */
  int operator[](int i) const;
  /** @copydoc operator[] */
  int at(int i) const;
  /** Equality. */
  bool operator==(const Vec &o) const;
  /** Shifts. */
  Vec &operator<<(int n);
  /** Calls. */
  int operator()(int x);
  /** New. */
  static void *operator new(unsigned long n);
  /** See @ref operator==, \link operator<< the shift\endlink, @ref Vec::operator()(int),
   *  \link operator new the allocation\endlink and @ref operator[].
   */
  void see();
};
/** Calls http::read to read, as http://example.org/a::b says (news:comp.lang.c). */
void caller();
E
document ops v.h
expect_eq "operator messages" "" "$(cat ops/err.txt)"
page=ops/out/xml/classVec.xml
expect_eq "copied from operator[]" "Element access." \
  "$(sed -n '/<name>at<\/name>/,/<\/memberdef>/p' "$page" | sed -n 's/.*<para>\([^<]*\) *<\/para>.*/\1/p' | sed 's/ *$//')"
see=$(sed -n '/<name>see<\/name>/,/<\/memberdef>/p' "$page")
while IFS='|' read -r text name; do
  id=$(member_id "$page" "$name")
  [ -n "$id" ] || fail "no member $name"
  printf '%s\n' "$see" | grep -qF "<ref refid=\"$id\" kindref=\"member\">$text</ref>" ||
    fail "link $text: $(printf '%s\n' "$see" | grep -o '<para>.*')"
done <<'ROWS'
operator==|operator==
the shift|operator&lt;&lt;
Vec::operator()(int)|operator()
the allocation|operator new
operator[]|operator[]
ROWS
file=ops/out/xml/v_8h.xml
grep -q 'ulink url="http::' "$file" && fail "a scoped name taken for an address: $(grep -o '<ulink url="http::[^"]*"' "$file")"
grep -q '<ulink url="http://example.org/a::b">http://example.org/a::b</ulink>' "$file" ||
  fail "address lost: $(grep -o 'as .\{0,80\}' "$file")"
grep -q '<ulink url="news:comp.lang.c">news:comp.lang.c</ulink>' "$file" || fail "news address lost"
grep -q "Calls <ref refid=\"namespacehttp_1[0-9a-f]*\" kindref=\"member\">http::read</ref> to read" "$file" ||
  fail "scoped name: $(grep -o 'Calls .\{0,80\}' "$file")"

# --- values of a scoped enumeration, through its name from the scope
#     outward (a class member's comment reaches its namespace's enum too)
mkdir -p enums
cat > enums/e.h <<'E'
/** @file e.h */
/** Net. */
namespace net {
/** Errors. */
enum class error { eof, /**< End. */ bad /**< Bad. */ };
/** See @ref error::eof and @ref net::error::bad. */
void f();
/** A socket. */
class socket {
public:
  /** Fails with @ref error::bad. */
  void g();
};
}
/** Outside: @ref net::error::eof. */
void h();
E
document enums e.h
expect_eq "enum value messages" "" "$(cat enums/err.txt)"
ns=enums/out/xml/namespacenet.xml
eof=$(member_id "$ns" eof)
bad=$(member_id "$ns" bad)
for pair in "$ns|error::eof|$eof" "$ns|net::error::bad|$bad" "enums/out/xml/classnet_1_1socket.xml|error::bad|$bad" \
  "enums/out/xml/e_8h.xml|net::error::eof|$eof"; do
  IFS='|' read -r page text id <<<"$pair"
  refs "$page" | grep -qxF "$text -> $id" || fail "ref $text in $page: $(refs "$page" | tr '\n' ' ')"
done

# --- a base with template arguments lists its derived classes
mkdir -p crtp
cat > crtp/c.h <<'E'
/** Out. */
template<class D, int N> class Out {};
/** Bin. */
class Bin : public Out<Bin, 1> {};
/** Txt. */
class Txt : public Out<Txt, 2> {};
/** Sub, a template deriving from the template. */
template<class T> class Sub : public Out<Sub<T>, 3> {};
E
document crtp c.h
expect_eq "derived classes of Out" "Bin
Sub< T >
Txt" "$(sed -n 's/.*<derivedcompoundref [^>]*>\([^<]*\)<.*/\1/p' crtp/out/xml/classOut.xml | sed 's/&lt;/</;s/&gt;/>/' | sort)"
grep -q '<basecompoundref refid="classOut" prot="public" virt="non-virtual">Out&lt; Bin, 1 &gt;</basecompoundref>' \
  crtp/out/xml/classBin.xml || fail "Bin's base: $(grep basecompoundref crtp/out/xml/classBin.xml)"

# --- the definition places the class, whichever file comes first
mkdir -p fwd
printf 'namespace n {\n/// Declared.\ntemplate<typename, typename = void> class basic_any;\n}\n' > fwd/fwd.hpp
cat > fwd/any.hpp <<'E'
namespace n {
/** @brief The any.
 * @tparam Type the type
 * @tparam Other the other
 */
template<typename Type, typename Other>
class basic_any { public: /** V. */ int v; };
}
E
for order in "fwd.hpp any.hpp" "any.hpp fwd.hpp"; do
  document fwd "$order"
  expect_eq "forward declaration messages ($order)" "" "$(cat fwd/err.txt)"
  page=fwd/out/xml/classn_1_1basic__any.xml
  expect_eq "template parameters ($order)" "<templateparamlist><param><type>typename</type><declname>Type</declname><defname>Type</defname></param><param><type>typename</type><declname>Other</declname><defname>Other</defname><defval>void</defval></param></templateparamlist>" \
    "$(sed -n '/<templateparamlist>/,/<\/templateparamlist>/p' "$page" | tr -d ' \n')"
  expect_eq "brief and details ($order)" "<briefdescription><para>The any. </para></briefdescription><detaileddescription><para>Declared.</para>" \
    "$(sed -n '/^    <briefdescription>/,/<\/detaileddescription>/p' "$page" | tr -d '\n' | sed 's/^ *//;s/> *</></g;s/<para><parameterlist.*//')"
  grep -q "<location file=\"$PWD/fwd/any.hpp\" line=\"7\"" "$page" || fail "location ($order): $(grep '<location' "$page" | tail -n 1)"
  grep -q '<includes refid="any_8hpp" local="no">any.hpp</includes>' "$page" || fail "include ($order): $(grep '<includes' "$page")"
done
