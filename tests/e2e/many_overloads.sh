# Many overloads of one free function (free/), declared in a header and
# defined in a source: each definition takes the documentation of the declaration with
# its argument types (a typedef of the same class, other names or none,
# "()" for "(void)", the difference in the second argument), a declaration
# repeated is one member, and the declarations without a definition keep
# no body.
#
# Many overloads of one member (member/), declared in the class and
# defined outside it: each definition takes the documentation of the declaration with its
# argument types (a typedef of the same class, other names or none, "()"
# for "(void)", a const method beside the plain one), a member of another
# class or of a template with the name is matched in its own class, and a
# definition that matches none is warned about with every candidate.

# Documents src/ of the current folder as XML.
document() {
  cat > Vezuzida <<'CFG'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
GENERATE_HTML = NO
GENERATE_XML = YES
QUIET = YES
CFG
  run Vezuzida
  expect_eq "status" 0 "$rc"
}

mkdir -p free member
cd free
mkdir -p src
cat > src/over.h <<'H'
/** @file over.h Overloads of one free function. */
struct A {};
struct B {};
struct C {};
/** The same class as A. */
typedef A AliasA;
/** f of none. */ void f(void);
/** f of A. */ void f(A a);
/** f of B. */ void f(B b);
/** f of C. */ void f(C c);
/** f of an int and A. */ void f(int n, A a);
/** f of an int and B. */ void f(int n, B b);
/** f of A and an int. */ void f(A a, int n);
/** f of B and an int. */ void f(B b, int n);
/** f of a pointer to A. */ void f(A *p);
/** f of a char pointer. */ void f(const char *s);
/** f of an unsigned. */ void f(unsigned u);
/** f of an unsigned long. */ void f(unsigned long u);
/** f of three. */ void f(A a, B b, C c);
void f(B b);
H
cat > src/over.cpp <<'C'
#include "over.h"
/** @file over.cpp Definitions. */
void f() {}
void f(AliasA first) {}
void f(B) {}
void f(int count, B b) {}
void f(B b, int count) {}
void f(const char *text) {}
void f(unsigned long value) {}
void f(A a, B b, C c) {}
void f(A *p) {}
C
document
python3 "$FIXTURES/list_members.py" f out/xml/over_8h.xml out/xml/over_8cpp.xml > members.txt
cat > expected.txt <<'E'
over_8h.xml (void) | f of none. | 3
over_8h.xml (A a) | f of A. | 4
over_8h.xml (B b) | f of B. | 5
over_8h.xml (C c) | f of C. | None
over_8h.xml (int n, A a) | f of an int and A. | None
over_8h.xml (int n, B b) | f of an int and B. | 6
over_8h.xml (A a, int n) | f of A and an int. | None
over_8h.xml (B b, int n) | f of B and an int. | 7
over_8h.xml (A *p) | f of a pointer to A. | 11
over_8h.xml (const char *s) | f of a char pointer. | 8
over_8h.xml (unsigned u) | f of an unsigned. | None
over_8h.xml (unsigned long u) | f of an unsigned long. | 9
over_8h.xml (A a, B b, C c) | f of three. | 10
over_8cpp.xml () | f of none. | 3
over_8cpp.xml (AliasA first) | f of A. | 4
over_8cpp.xml (B) | f of B. | 5
over_8cpp.xml (int count, B b) | f of an int and B. | 6
over_8cpp.xml (B b, int count) | f of B and an int. | 7
over_8cpp.xml (const char *text) | f of a char pointer. | 8
over_8cpp.xml (unsigned long value) | f of an unsigned long. | 9
over_8cpp.xml (A a, B b, C c) | f of three. | 10
over_8cpp.xml (A *p) | f of a pointer to A. | 11
E
diff expected.txt members.txt > members.diff || fail "overloads joined otherwise: $(cat members.diff)"

cd ../member
mkdir -p src
cat > src/c.h <<'H'
/** @file c.h Overloads of one member. */
struct A {};
struct B {};
/** The same class as A. */
typedef A AliasA;
/** The class. */
class C
{
public:
  /** f of none. */ void f(void);
  /** f of A. */ void f(A a);
  /** f of B. */ void f(B b);
  /** f of an int and A. */ void f(int n, A a);
  /** f of an int and B. */ void f(int n, B b);
  /** f of A and an int. */ void f(A a, int n);
  /** f of a pointer to A. */ void f(A *p);
  /** f of a char pointer. */ void f(const char *s);
  /** f of an unsigned. */ void f(unsigned u);
  /** f of an unsigned long. */ void f(unsigned long u);
  /** f of A, constant. */ void f(A a) const;
};
/** Another class with the name. */
class D
{
public:
  /** D's f of A. */ void f(A a);
  /** D's f of B. */ void f(B b);
};
/** A template. */
template <class T> class E
{
public:
  /** E's f of T. */ void f(T t);
  /** E's f of A. */ void f(A a);
};
H
cat > src/c.cpp <<'C'
#include "c.h"
/** @file c.cpp Definitions. */
void C::f() {}
void C::f(AliasA first) {}
void C::f(B) {}
void C::f(int count, B b) {}
void C::f(A a, int count) {}
void C::f(const char *text) {}
void C::f(unsigned long value) {}
void C::f(A *p) {}
void C::f(A a) const {}
void D::f(B b) {}
template <class T> void E<T>::f(T t) {}
template <class T> void E<T>::f(A a) {}
void C::f(double d) {}
C
document
python3 "$FIXTURES/list_members.py" f out/xml/class*.xml > members.txt
cat > expected.txt <<'E'
classC.xml (void) | f of none. | 3
classC.xml (A a) | f of A. | 4
classC.xml (B b) | f of B. | 5
classC.xml (int n, A a) | f of an int and A. | None
classC.xml (int n, B b) | f of an int and B. | 6
classC.xml (A a, int n) | f of A and an int. | 7
classC.xml (A *p) | f of a pointer to A. | 10
classC.xml (const char *s) | f of a char pointer. | 8
classC.xml (unsigned u) | f of an unsigned. | None
classC.xml (unsigned long u) | f of an unsigned long. | 9
classC.xml (A a) const  | f of A, constant. | 11
classD.xml (A a) | D's f of A. | None
classD.xml (B b) | D's f of B. | 12
classE.xml (T t) | E's f of T. | 13
classE.xml (A a) | E's f of A. | 14
E
diff expected.txt members.txt > members.diff || fail "overloads joined otherwise: $(cat members.diff)"
grep -A1 "c.cpp:15: Warning: no uniquely matching class member found for" err.txt | grep -q "void C::f(double d)" ||
  fail "no warning for the definition without a declaration: $(cat err.txt)"
expect_eq "candidates" 11 "$(grep -c "^  void C::f(.*at line" err.txt)"
