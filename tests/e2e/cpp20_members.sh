# Members of C++20 classes as the standard library writes them: a
# conditional explicit specifier before a constructor (its operand, like a
# decltype's, holds operators and no declarator), three-way comparisons as
# members, friends and free functions, and as targets of \ref and
# \copydoc. Each keeps its name, type, documentation and line.

mkdir -p src
cat > src/s.h <<'C'
/** @file s.h */
namespace n {
/** The extent of a dynamic span. */
inline constexpr unsigned long dynamic_extent = -1;
/** A view. */
template<typename T, unsigned long E>
class span {
public:
  /** Empty. */
  constexpr span() noexcept = default;
  /** From a pointer. */
  template<typename It>
  constexpr explicit(E != dynamic_extent)
  span(It first, unsigned long count) noexcept
  : ptr(first) { }
  /** From a range. */
  template<typename R>
  constexpr explicit(E != dynamic_extent && (sizeof(R) > 1)) span(R &&r) noexcept;
  /** Compares. */
  auto operator<=>(const span &) const = default;
  /** Compares with a number. */
  int operator<=> (long) const;
  /** Compares with zero. */
  friend constexpr int
  operator<=>(span v, int) noexcept { return 0; }
  /** Equals zero. */
  friend constexpr bool
  operator==(span v, int) noexcept { return true; }
  /** After. */
  void after();
  /** Scaled. */
  decltype(E * 2) scaled() const;
  /** The data. */
  T *ptr;
};
/** Compares two. */
int operator<=>(const span<int, 1> &, const span<int, 1> &);
/** Compares any. */
template<typename T> int operator<=>(const T &a, const T &b) { return 0; }
/** See @ref operator<=> and @ref span::operator<=>(long) const. */
void see();
/** @copydoc span::operator<=>(long) const */
void copy();
}
C
printf 'INPUT = src\nEXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
expect_eq "messages" "" "$(grep -i warning err.txt || true)"

# members PAGE: "kind name line | definition argsstring | text" of each member
members() {
  awk '/<memberdef /{ kind = $0; sub(/.*kind="/, "", kind); sub(/".*/, "", kind) }
    /<definition>/{ d = $0; sub(/.*<definition>/, "", d); sub(/<\/definition>.*/, "", d) }
    /<argsstring>/{ a = $0; sub(/.*<argsstring>/, "", a); sub(/<\/argsstring>.*/, "", a) }
    /<name>/ && kind != "" { nm = $0; sub(/.*<name>/, "", nm); sub(/<\/name>.*/, "", nm) }
    /<detaileddescription>/ && kind != "" { getline b; sub(/.*<para>/, "", b); sub(/ *<\/para>.*/, "", b) }
    /<location / && kind != "" { l = $0; sub(/.*line="/, "", l); sub(/".*/, "", l)
      print kind " " nm " " l " | " d a " | " b; kind = "" }' "$1" | sort -k3,3n
}
expect_eq "class members" "function span 10 | constexpr n::span&lt; T, E &gt;::span() noexcept=default | Empty.
function span 14 | constexpr explicit(E != dynamic_extent) n::span&lt; T, E &gt;::span(It first, unsigned long count) noexcept | From a pointer.
function span 18 | constexpr explicit(E != dynamic_extent &amp;&amp; (sizeof(R) &gt; 1)) n::span&lt; T, E &gt;::span(R &amp;&amp;r) noexcept | From a range.
function operator&lt;=&gt; 20 | auto n::span&lt; T, E &gt;::operator&lt;=&gt;(const span &amp;) const =default | Compares.
function operator&lt;=&gt; 22 | int n::span&lt; T, E &gt;::operator&lt;=&gt;(long) const  | Compares with a number.
friend operator&lt;=&gt; 25 | constexpr int operator&lt;=&gt;(span v, int) noexcept | Compares with zero.
friend operator== 28 | constexpr bool operator==(span v, int) noexcept | Equals zero.
function after 30 | void n::span&lt; T, E &gt;::after() | After.
function scaled 32 | decltype(E * 2) n::span&lt; T, E &gt;::scaled() const  | Scaled.
variable ptr 34 | T * n::span&lt; T, E &gt;::ptr | The data." "$(members xml/classn_1_1span.xml)"
expect_eq "free functions" "function operator&lt;=&gt; 37 | int n::operator&lt;=&gt;(const span&lt; int, 1 &gt; &amp;, const span&lt; int, 1 &gt; &amp;) | Compares two.
function operator&lt;=&gt; 39 | int n::operator&lt;=&gt;(const T &amp;a, const T &amp;b) | Compares any." \
  "$(members xml/namespacen.xml | grep "^function operator")"

# the comparisons as targets of \ref and \copydoc
ns=xml/namespacen.xml
see=$(sed -n '/<name>see<\/name>/,/<\/memberdef>/p' "$ns")
printf '%s\n' "$see" | grep -q '<ref refid="classn_1_1span_1[0-9a-f]*" kindref="member">span::operator&lt;=&gt;(long) const</ref>' ||
  fail "member link: $(printf '%s\n' "$see" | grep -o '<para>.*')"
printf '%s\n' "$see" | grep -q '<ref refid="namespacen_1[0-9a-f]*" kindref="member">operator&lt;=&gt;</ref>' ||
  fail "free link: $(printf '%s\n' "$see" | grep -o '<para>.*')"
expect_eq "copied" "Compares with a number." \
  "$(sed -n '/<name>copy<\/name>/,/<\/memberdef>/p' "$ns" | sed -n 's/.*<para>\([^<]*\) *<\/para>.*/\1/p' | sed 's/ *$//' | head -1)"
