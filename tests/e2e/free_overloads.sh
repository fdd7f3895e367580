# Many overloads of one free function, declared in a header and defined in
# a source: each definition takes the documentation of the declaration with
# its argument types (a typedef of the same class, other names or none,
# "()" for "(void)", the difference in the second argument), a declaration
# repeated is one member, and the declarations without a definition keep
# no body.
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
python3 - > members.txt <<'PY'
import xml.etree.ElementTree as ET
for f in ['over_8h.xml', 'over_8cpp.xml']:
    for m in ET.parse('out/xml/' + f).iter('memberdef'):
        if m.findtext('name') == 'f':
            doc = ''.join(m.find('detaileddescription').itertext()).strip()
            print('%s %s | %s | %s' % (f, m.findtext('argsstring'), doc, m.find('location').get('bodystart')))
PY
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
