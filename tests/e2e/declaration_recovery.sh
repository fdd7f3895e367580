# One odd declaration in C++ or Objective-C costs that declaration alone:
# a comparison in template arguments, a lambda with statements in a member
# initializer, a method type or a method whose ")" or ";" is missing. What
# came before stays, the scan goes on after it, and what the reader cannot
# place is named with its file and the line where the trouble starts.
# Each case is a source, the entities expected from it ("kind scope::name",
# one per line, sorted) and the warnings expected ("line: text", or none).

# "kind scope::name" of every compound and member of the XML in $1
entities() { python3 "$FIXTURES/xml_entities.py" "$1" --file-members; }

# check CASE FILE [OPTION...]: documents cases/CASE/FILE (with the options
# given, one a line) and compares its entities and warnings with
# cases/CASE/entities and cases/CASE/warnings
check() {
  local dir="cases/$1"
  printf 'INPUT = %s\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nQUIET = YES\n' \
    "$2" > "$dir/Vezuzida"
  [ $# -gt 2 ] && printf '%s\n' "${@:3}" >> "$dir/Vezuzida"
  (cd "$dir" && run Vezuzida && echo "$rc" > status)
  expect_eq "$1: status" 0 "$(cat "$dir/status")"
  expect_eq "$1: entities" "$(cat "$dir/entities")" "$(entities "$dir/out/xml")"
  expect_eq "$1: warnings" "$(cat "$dir/warnings")" \
    "$(sed -n "s|^.*/$2:\([0-9]*\): Warning: |\1: |p" "$dir/err.txt")"
}

# case NAME FILE: the source from standard input; the expected entities and
# warnings follow in the files written by the caller
case_src() { mkdir -p "cases/$1"; cat > "cases/$1/$2"; }

# A "<" after a template parameter of value kind, a number or a variable
# compares (the form clang-format writes); the declaration and all after
# it in ns stay.
case_src value_param a.h <<'C'
constexpr int kFile = 1;
namespace ns {
template <typename T> struct count { static constexpr int value = 3; };
constexpr int kMax = 3;
int before_it();
template <typename T, int I> constexpr typename std::enable_if < I<count<T>::value, int>::type size_from() { return 1; }
template <std::size_t N> typename std::enable_if < 2<N, int>::type two_below();
template <typename T> typename std::enable_if < kMax<count<T>::value, int>::type below_max();
template <typename T> typename std::enable_if < kFile<count<T>::value, int>::type below_file();
int after_it();
class Later { public: int m(); };
}
int global_after();
C
cat > cases/value_param/entities <<'E'
class ns::Later
function ::global_after
function ns::Later::m
function ns::after_it
function ns::before_it
function ns::below_file
function ns::below_max
function ns::size_from
function ns::two_below
namespace ns
struct ns::count
variable ::kFile
variable ns::count::value
variable ns::kMax
E
: > cases/value_param/warnings
check value_param a.h

# A "<" the reader cannot tell from an opening bracket (a value declared
# elsewhere), before a body, a ";" and the "}" of the scope: each
# declaration alone is skipped.
case_src unclosed_angle a.h <<'C'
namespace ns {
int before_it();
template <typename T> typename std::enable_if < kMax<count<T>::value, int>::type with_body() { return 1; }
int after_body();
template <typename T> typename std::enable_if < kMax<T::value, int>::type prototype();
int after_prototype();
template <typename T> typename std::enable_if < kMax<T::value, int>::type at_end() }
int global_after();
C
cat > cases/unclosed_angle/entities <<'E'
function ::global_after
function ns::after_body
function ns::after_prototype
function ns::before_it
namespace ns
E
cat > cases/unclosed_angle/warnings <<'E'
3: the `<' after `std::enable_if' is not closed; the declaration is skipped
5: the `<' after `std::enable_if' is not closed; the declaration is skipped
7: the `<' after `std::enable_if' is not closed; the declaration is skipped
E
check unclosed_angle a.h

# The initializer list ends at the body's "{", whatever its arguments hold.
case_src ctor_lambda a.h <<'C'
class Check {
public:
    explicit Check(const std::string &name) : fn_([](std::string &s) { auto val = s.size(); if(val == 0) { return std::string("empty"); } return std::string{}; }) {}
    Check(int a, int b) : a_(a), b_{[] { int t = 1; return t; }()} {}
    int after() const;
private:
    int a_;
};
C
cat > cases/ctor_lambda/entities <<'E'
class Check
function Check::Check
function Check::Check
function Check::after
variable Check::a_
E
: > cases/ctor_lambda/warnings
check ctor_lambda a.h

# A method type without its ")" ends at the ";"; a method without its ";"
# ends at the next method head or directive.
case_src objc_open_type a.h <<'C'
@interface Thing : NSObject
- (void)first;
- (void)setDelegate:(id delegate;
- (int)second:(int)x;
- (void)noEnd:(int)y
@property (nonatomic) int third;
- (void)noEndEither
- (void)fourth;
@end
@interface Other : NSObject
- (void)inOther;
@end
C
cat > cases/objc_open_type/entities <<'E'
class Other
class Thing
function Other::inOther
function Thing::first
function Thing::fourth
function Thing::noEnd:
function Thing::noEndEither
function Thing::second:
function Thing::setDelegate:
property Thing::third
E
cat > cases/objc_open_type/warnings <<'E'
3: the `(' of a type in the Objective-C method `setDelegate:' is not closed
5: the Objective-C method `noEnd:' has no `;'
7: the Objective-C method `noEndEither' has no `;'
E
check objc_open_type a.h

# An unclosed "<" in a type, after a compound's name, in a base and in a
# template header, a stray "<" between declarations, a macro before
# "typedef" and a parameter list without ")": each costs its own
# declaration at most (the template header takes the struct after it).
case_src cpp_slips a.h <<'C'
namespace n {
typedef mat<4, 2> <m42;
int after_type();
template <typename T> struct styled_arg<
{
  int m();
};
class B : public X<int {
  int bm();
};
template <typename I, <std::size_t R> struct Dims {
  int dm();
};
int after_header();
}<
FOO typedef int myint;
int k(int x, int y;
int after_all();
C
cat > cases/cpp_slips/entities <<'E'
class n::B
function ::after_all
function ::k
function n::B::bm
function n::Dims::dm
function n::after_header
function n::after_type
function n::styled_arg::m
namespace n
struct n::Dims
struct n::styled_arg
typedef ::myint
typedef n::m42
E
cat > cases/cpp_slips/warnings <<'E'
15: a stray `<' is ignored
16: the declaration starts with the unexpanded macro FOO; see MACRO_EXPANSION
17: the `(' of `k' is not closed; it ends at the `;'
2: a stray `<' is ignored
4: the `<' after `styled_arg' is not closed; it is ignored
8: the `<' after `X' is not closed; it is ignored
11: a template parameter list is not closed
E
check cpp_slips a.h

# An Objective-C container whose "@end" is misspelt ends at the next
# container, a category without ")" is read without a category, and a
# stray "<" between containers is ignored (in a .m file, whose language
# holds between its containers too).
case_src objc_containers a.m <<'C'
@interface A : NSObject
- (void)a;
@ned

@interface B (: NSObject
- (void)b;
@end<
@interface C : NSObject
- (void)c;
@end
C
cat > cases/objc_containers/entities <<'E'
class A
class B
class C
function A::a
function B::b
function C::c
E
cat > cases/objc_containers/warnings <<'E'
1: the Objective-C container `A' has no `@end'
5: the `(' after the Objective-C container `B' is not closed; it is ignored
7: a stray `<' is ignored
E
check objc_containers a.m

# A stray quote in a method's head ends with its line: where it took the
# body's "{", the method ends there and its body's lines are passed over
# up to the next method; elsewhere it is only a stray character, and a
# head that goes on over the next lines keeps its later parts.
case_src objc_open_quote a.m <<'C'
@implementation Loader
- (void)first {
    [self run];
}
- (instancetype)init" {
    self = [super init];
    return self;
}
- (void)second {
    [self run];
}
- (void)loadURL:(NSURL *)url
        options:(int)options"
       progress:(id)progress {
    [self run];
}
- (UIImage *)imageForKey:(nullable" NSString *)key {
    return nil;
}
- (void)last" {
    [self run];
}
@end
@interface After : NSObject
- (void)after;
@end
C
cat > cases/objc_open_quote/entities <<'E'
class After
class Loader
function After::after
function Loader::first
function Loader::imageForKey:
function Loader::init
function Loader::last
function Loader::loadURL:options:progress:
function Loader::second
E
cat > cases/objc_open_quote/warnings <<'E'
5: string literal not closed on its line; its quote is ignored
17: string literal not closed on its line; its quote is ignored
20: string literal not closed on its line; its quote is ignored
13: string literal not closed on its line; it is taken to end there
E
check objc_open_quote a.m 'EXTRACT_LOCAL_METHODS = YES'

# A quote left open in a macro definition ends with its line, and the
# definition with it; a string continued with a backslash goes on.
case_src define_open_quote a.h <<'C'
#ifndef EASY_H
#define EASY_H'
#define BLOB_COPY 1 /* copy */
#define NAME "easy
#define JOINED "a\
b"
#define CHAR 'x
#define MILLION 1'000'000
int easy_init(void);
int easy_setopt(int x);
#endif
C
cat > cases/define_open_quote/entities <<'E'
define ::BLOB_COPY
define ::CHAR
define ::EASY_H
define ::JOINED
define ::MILLION
define ::NAME
function ::easy_init
function ::easy_setopt
E
cat > cases/define_open_quote/warnings <<'E'
2: character literal not closed on its line; it is taken to end there
4: string literal not closed on its line; it is taken to end there
7: character literal not closed on its line; it is taken to end there
E
check define_open_quote a.h

# A quote left open in code ends with its line for the preprocessor too:
# the conditional section and the macros after it are read as usual, and
# a raw string still spans its lines.
case_src code_open_quote a.h <<'C'
#define UNAVAILABLE __attribute__((unavailable))
int before(void);
const char *stray = "abc;
#if 0
int hidden(void);
#endif
int after(void) UNAVAILABLE;
const char *raw = R"(one
#if 0
two)";
int last(void);
C
cat > cases/code_open_quote/entities <<'E'
define ::UNAVAILABLE
function ::after
function ::before
function ::last
variable ::raw
variable ::stray
E
cat > cases/code_open_quote/warnings <<'E'
3: string literal not closed on its line; it is taken to end there
E
check code_open_quote a.h 'MACRO_EXPANSION = YES'

# A misspelt container directive at a line start is read as the one it is
# a letter or two from, with a warning; its methods stay its own (also for
# the file's first container, a class extension here). A misspelt @property
# is a property.
case_src objc_misspelt_directive a.m <<'C'
@intrface Foo ()
@property (nonatomic) int hidden;
@end
@interface Foo : NSObject
- (void)a;
@end
@iterface Bar : Foo
- (void)b;
@property (nonatomic) int p;
@end
@implemenation Foo
- (void)a {
    [self run];
}
- (void)local {
    [self run];
}
@end
@protocl Proto
- (void)c;
@propery (nonatomic, copy) NSString *name;
@end
C
cat > cases/objc_misspelt_directive/entities <<'E'
class Bar
class Foo
function Bar::b
function Foo::a
function Foo::local
function Proto-p::c
property Bar::p
property Foo::hidden
property Proto-p::name
protocol Proto-p
E
cat > cases/objc_misspelt_directive/warnings <<'E'
1: unknown directive `@intrface'; it is read as `@interface'
7: unknown directive `@iterface'; it is read as `@interface'
11: unknown directive `@implemenation'; it is read as `@implementation'
19: unknown directive `@protocl'; it is read as `@protocol'
21: unknown directive `@propery'; it is read as `@property'
E
check objc_misspelt_directive a.m 'EXTRACT_LOCAL_METHODS = YES'

# A type in a method head with a "(" too many ends at its first inner ")";
# the name and the selector parts after it are read again, so the method
# keeps its full selector. A block type's parentheses still pair up.
case_src objc_extra_paren a.h <<'C'
@interface Foo : NSObject
- (nullable( NSString *)valueForHeader:(nullable NSString *)field;
- ((nonnull instancetype)initWithConfig:(nullable id)config;
+( (BOOL)isHDR:(int)image;
- (void)setImage:(NSURL *)url
       placeholder:(nullable( UIImage *)placeholder
           options:(int)options;
- (nullable( NSString *)plainName;
- (void)withBlock:(void (^)(NSError *error))block;
- (void)after;
@end
C
cat > cases/objc_extra_paren/entities <<'E'
class Foo
function Foo::after
function Foo::initWithConfig:
function Foo::isHDR:
function Foo::plainName
function Foo::setImage:placeholder:options:
function Foo::valueForHeader:
function Foo::withBlock:
E
cat > cases/objc_extra_paren/warnings <<'E'
2: the `(' of a type in an Objective-C method is not closed
3: the `(' of a type in an Objective-C method is not closed
4: the `(' of a type in an Objective-C method is not closed
6: the `(' of a type in the Objective-C method `setImage:placeholder:' is not closed
8: the `(' of a type in an Objective-C method is not closed
E
check objc_extra_paren a.h

# A stray character glued to a container directive, or a stray quote or
# comment closer after the container's name, is passed over: the container
# keeps its head and its methods.
case_src objc_stray_directive a.m <<'C'
@interface Other : NSObject
- (void)other;
@end
@implementation" Foo {
    int _count;
}
- (void)first {
    _count = 1;
}
@end
@interface) Bar : NSObject
- (void)bar;
@end
@protocol< Proto <NSObject>
- (void)proto;
@end
@implementation*/ Other
- (void)other {
}
@end
@interface Late*/ : NSObject
- (void)late;
@end
@implementation UIView' (Web)
- (void)web {
}
@end
C
cat > cases/objc_stray_directive/entities <<'E'
category UIView(Web)
class Bar
class Foo
class Late
class Other
function Bar::bar
function Foo::first
function Late::late
function Other::other
function Proto-p::proto
function UIView(Web)::web
protocol Proto-p
variable Foo::_count
E
cat > cases/objc_stray_directive/warnings <<'E'
4: string literal not closed on its line; its quote is ignored
11: stray `)' after `@interface'; it is ignored
14: stray `<' after `@protocol'; it is ignored
17: stray `*/' after `@implementation'; it is ignored
21: stray `*/' after the Objective-C container `Late'; it is ignored
24: stray `'' after the Objective-C container `UIView'; it is ignored
E
check objc_stray_directive a.m 'EXTRACT_LOCAL_METHODS = YES'

# A macro call whose ")" is missing ends at a string left open on its line
# or at a ";" outside braces, with a warning at the line of its name; a
# stray quote in its arguments is one character. The declarations after it
# stay, and a call that goes on over lines is read whole. A comment opened
# in its arguments that runs into a later comment is a slip's: ignored.
case_src objc_open_macro_call a.h <<'C'
@interface Foo : NSObject
- (void)first;
- (void)cut API_DEPRECATED("Use other instead. Update y
- (void)afterCut;
@property (nonatomic) int quoted API_AVAILABLE(macos(10.12), 'tvos(10.0));
- (void)afterQuote;
- (void)paren API_AVAILABLE(macos(10.12), (ios(10.0));
- (void)afterParen;
- (void)commented API_AVAILABLE(macos(10.12),/* ios(10.0));
// A note.
- (void)afterComment;
/** Doc. */
- (void)documented;
- (void)multi API_AVAILABLE(macos(10.12),
                            ios(10.0));
@end
@interface Bar : NSObject
- (void)last;
@end
C
cat > cases/objc_open_macro_call/entities <<'E'
class Bar
class Foo
function Bar::last
function Foo::afterComment
function Foo::afterCut
function Foo::afterParen
function Foo::afterQuote
function Foo::commented
function Foo::cut
function Foo::documented
function Foo::first
function Foo::multi
function Foo::paren
property Foo::quoted
E
cat > cases/objc_open_macro_call/warnings <<'E'
3: the arguments of the macro call 'API_DEPRECATED' are not closed; they are taken to end at line 3
7: the arguments of the macro call 'API_AVAILABLE' are not closed; they are taken to end at line 7
9: the comment opened here runs into the comment of line 10; it is taken to end here
3: the Objective-C method `cut' has no `;'
E
check objc_open_macro_call a.h 'MACRO_EXPANSION = YES' 'PREDEFINED = "API_AVAILABLE(...)=" "API_DEPRECATED(...)="'

# A pointer declarator whose ")" is missing ends at the ";": the property
# or field is kept, and so is everything after it in its container.
case_src open_pointer_declarator a.h <<'C'
@interface Foo : NSObject
@property (nonatomic, class, readonly) Config( *defaultConfig;
@property (nonatomic) int after;
- (void)method;
@end
struct S {
  Handler( *handler;
  int field;
};
int last(void);
C
cat > cases/open_pointer_declarator/entities <<'E'
class Foo
function ::last
function Foo::method
property Foo::after
property Foo::defaultConfig
struct S
variable S::field
variable S::handler
E
cat > cases/open_pointer_declarator/warnings <<'E'
2: the `(' before `defaultConfig' is not closed; it ends at the `;'
7: the `(' before `handler' is not closed; it ends at the `;'
E
check open_pointer_declarator a.h
