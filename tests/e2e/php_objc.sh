# PHP and Objective-C sources through the C-family front end: namespaced
# names in prose, imports, comments in bodies, array initial values and defaults, warnings that name
# parameters called $file, $line or $version, an Objective-C superclass
# that shares its name with a protocol, and a brief ending in "etc..".

# The text of the lines of an HTML page that match a pattern, tags removed.
shown() { grep -e "$2" "$1" | sed -e 's/<[^>]*>//g' -e 's/&gt;/>/g' -e 's/&lt;/</g' -e 's/&#160;/ /g'; }

mkdir -p php objc cpp
cat > php/Factory.php <<'P'
<?php
namespace Acme\Http;

/**
 * Builds an Acme\Http\Response, a \Acme\Http\Response or a Http\Response;
 * Acme\Http\Missing names nothing.
 */
class Factory
{
    const DEBUG = 1;
    const INFO = 2;
    /** Level names. */
    public static $levels = [ self::DEBUG => 'DEBUG', self::INFO => 'INFO' ];

    /**
     * Makes a response.
     * @param string $version the protocol version
     * @param int $t a timeout
     * @param array $o options
     */
    public function make($version = '1.1', $t=3, $o = ['a' => 1, 'b' => 2]) {}

    /**
     * Reads a line.
     * @param string $text the text
     */
    public function read($version = '1.1', $line = 2, $file = 'f', $text = '') {}
}
P
cat > php/Response.php <<'P'
<?php
namespace Acme\Http;

/** A response, see Acme\Http\note the end. */
class Response {}
P
cat > cpp/plain.h <<'H'
/** Uses \foo and @bar here; Acme\Http\Response is not a name in C++. */
class Plain {};
H
cat > objc/Shape.h <<'M'
/** Something that draws. */
@protocol Drawable <NSObject>
/** Draws. */
- (void)draw;
@end

/** A shape made of lines, arcs, etc..
 *  More text follows here.
 */
@interface Shape : NSObject <Drawable>
/** The area. */
- (double)area;
@end
M
cat > objc/Runner.h <<'M'
/** Runs things, copied as NSCopying says. */
@interface Runner : NSProxy <NSCopying>
/**
 * Runs.
 * @param completion called at the end
 */
- (void)runWithCompletion:(nullable void (^)(NSError *error, id value))completion;
/** The handler. */
- (void (^)(int code))handler;
@end
M
cat > objc/Shape.m <<'M'
#import "Shape.h"
@interface Shape ()
/** The secret. */
@property (nonatomic) int secret;
@end
@implementation Shape
- (double)area { return 0; }
@end
M
base='OUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\n'

# --- PHP
printf "INPUT = php\nFILE_PATTERNS = *.php\n$base" > Vezuzida
run
expect_eq "php status" 0 "$rc"
page=out/html/classAcme_1_1Http_1_1Factory.html
# A namespaced name reads as the name, linked when it names a class.
expect_eq "namespaced names" \
  'Builds an <a class="el" href="classAcme_1_1Http_1_1Response.html">Acme\Http\Response</a>, a <a class="el" href="classAcme_1_1Http_1_1Response.html">\Acme\Http\Response</a> or a <a class="el" href="classAcme_1_1Http_1_1Response.html">Http\Response</a>; Acme\Http\Missing names nothing. </p>' \
  "$(grep -o 'Builds an.*' "$page")"
# Up to a part that is a command: "Acme\Http" is the name, \note the command.
grep -q '<a class="el" href="namespaceAcme_1_1Http.html">Acme\\Http</a></p>' out/html/classAcme_1_1Http_1_1Response.html ||
  fail "name before a command: $(grep -o 'A response.*' out/html/classAcme_1_1Http_1_1Response.html)"
grep -q 'class="section note".*the end' out/html/classAcme_1_1Http_1_1Response.html || fail "\\note lost"
# The whole array initial value, and no members made of its rest.
expect_eq "array initial value" "static \$levels = [ self::DEBUG => 'DEBUG', self::INFO => 'INFO' ]" \
  "$(shown "$page" 'memItemRight.*\$levels')"
# One spacing for every default; an array default keeps its elements.
expect_eq "defaults" " make (\$version='1.1', \$t=3, \$o=['a'=> 1, 'b'=> 2])
 read (\$version='1.1', \$line=2, \$file='f', \$text='')" \
  "$(shown "$page" 'memItemRight.*(\$version')"
# The warning names the parameters as written; nothing else is reported.
expect_eq "php warnings" "$PWD/php/Factory.php:24: Warning: The following parameters of Acme\\Http\\Factory\\read(\$version='1.1', \$line=2, \$file='f', \$text='') are not documented:
  parameter '\$version'
  parameter '\$line'
  parameter '\$file'" "$(cat err.txt)"

# --- Objective-C with the README's macro list: the availability and
# Swift macros after a declaration are no part of it, nor are GNU
# attributes after a selector or a parameter; the SDK's enum macros make
# enums.
mkdir -p objc2
cat > objc2/Cache.h <<'M'
/** Levels. */
typedef NS_ENUM(NSUInteger, CacheLevel) {
    /** Low. */
    CacheLow,
    CacheHigh
};
/** Options. */
typedef NS_OPTIONS(NSUInteger, CacheOptions) { CacheOptionA = 1 << 0 };
/** Closed. */
typedef NS_CLOSED_ENUM(NSInteger, CacheClosed) { CacheClosedA };
/** Errors. */
typedef NS_ERROR_ENUM(CacheDomain, CacheError) { CacheErrorGone = 1 };
/** A typed name. */
typedef NSString *CacheKey NS_TYPED_ENUM;
/** A string name. */
typedef NSString *CacheName NS_EXTENSIBLE_STRING_ENUM;
/** A cache. */
@interface Cache : NSObject
/** Not made this way. */
- (instancetype)init NS_UNAVAILABLE;
/** Makes one. */
+ (instancetype)cacheWithName:(NSString *)name API_AVAILABLE(ios(10.0), tvos(10.0)) NS_SWIFT_NAME(init(name:));
/** The count. */
@property (nonatomic, readonly) NSUInteger count API_AVAILABLE(ios(10.0));
/** Will log. */
- (void)willLogMessage __attribute__((deprecated("Use -willLogMessage:")));
/** Adds. */
- (void)addToWhitelist:(int)level __attribute__((deprecated("gone")));
/** Sends. */
- (void)send:(int)a __attribute__((unused)) to:(id)b;
@end
M
{ printf "INPUT = objc2\nGENERATE_XML = YES\nGENERATE_HTML = NO\n$base"
  sed -n '/^    MACRO_EXPANSION = YES$/,/^$/p' "$FIXTURES/../../README.md" | sed 's/^    //'; } > Vezuzida
grep -q '^PREDEFINED' Vezuzida || fail "no macro list in the README: $(cat Vezuzida)"
run
expect_eq "objc macros status" 0 "$rc"
expect_eq "objc macro members" "CacheClosed CacheClosedA CacheError CacheErrorGone CacheHigh CacheKey CacheLevel CacheLow CacheName CacheOptionA CacheOptions addToWhitelist: cacheWithName: count init send:to: willLogMessage" \
  "$(sed -n 's/.*kind="[a-z]*"><name>\(.*\)<\/name><\/member>.*/\1/p' out/xml/index.xml | sort | tr '\n' ' ' | sed 's/ $//')"
expect_eq "objc attributed parameters" "(int level);(int a,[to] id b);" \
  "$(grep -o '<argsstring>[^<]*' out/xml/interfaceCache.xml | sed 's/<argsstring>//' | grep int | tr '\n' ';')"

# --- Objective-C generics: a generic class's type parameters and its
# superclass's type arguments are no protocols, and a ">>" closing a
# method's result type in an implementation is no shift.
mkdir -p objc3
cat > objc3/Store.h <<'M'
@protocol Loader
@end
/** A store. */
@interface Store <KeyType, ObjectType> : NSCache <KeyType, ObjectType> <Loader>
/** The name. */
@property (nonatomic, readonly) NSString *name;
@end
/** A plain one. */
@interface Plain<T> : NSObject <Loader>
/** A size. */
@property int size;
@end
M
cat > objc3/Store.m <<'M'
@interface Store <KeyType, ObjectType> ()
@end
@implementation Plain
/** The loaders. */
- (NSArray<id<Loader>> *)loaders {
    return nil;
}
/** Deeper. */
- (NSArray<NSArray<id<Loader>>*>*)deep {
    return nil;
}
@end
M
printf "INPUT = objc3\nGENERATE_XML = YES\nGENERATE_HTML = NO\nEXTRACT_LOCAL_METHODS = YES\n$base" > Vezuzida
run
expect_eq "objc generics status" 0 "$rc"
members() { grep -o '<name>[^<]*</name>' "out/xml/$1" | sed 's/<[^>]*>//g' | tr '\n' ' ' | sed 's/ $//'; }
for c in "interfaceStore.xml|NSCache Loader|name|NSString *" "interfacePlain.xml|NSObject Loader|size|int"; do
  IFS='|' read -r file bases first type <<<"$c"
  expect_eq "$file bases" "$bases" "$(grep -o '<basecompoundref[^>]*>[^<]*' "out/xml/$file" | sed 's/.*>//; s/&lt;//; s/&gt;//' | tr '\n' ' ' | sed 's/ $//')"
  expect_eq "$file first member" "$first" "$(members "$file" | cut -d' ' -f1)"
  expect_eq "$file first type" "$type" "$(grep -m1 -o '<type>[^<]*' "out/xml/$file" | sed 's/<type>//')"
done
expect_eq "objc nested result types" "NSArray&lt; id&lt; Loader &gt; &gt; * Plain::loaders;NSArray&lt; NSArray&lt; id&lt; Loader &gt; &gt; * &gt; * Plain::deep;" \
  "$(grep -o '<definition>NSArray[^<]*' out/xml/interfacePlain.xml | sed 's/<definition>//' | tr '\n' ';')"
[ -s err.txt ] && fail "unexpected objc generics messages: $(head -n 5 err.txt)"

# --- PHP imports and in-body phpDoc
mkdir -p php2
cat > php2/G.php <<'P'
<?php
namespace App;
use Psr\Log\LoggerInterface;
use App\Other\{Helper, Tool as T};
use function strlen;
use const PHP_EOL;

/** G. */
class G
{
    use T1, T2 { T1::x insteadof T2; }

    /** Formats. */
    public function format($x)
    {
        /** @var int $y */
        $y = 1;
        return $y;
    }

    /** Makes a G. */
    public function __construct(/** @var int */ private int $id) {}

    /** Comes last. */
    public function last() {}
}
P
cat > php2/Sends.php <<'P'
<?php
namespace App;

/** Sends requests. */
trait Sends
{
    /** Sends one. */
    public function send($r) {}
}

/** Comes after the trait. */
class After {}
P
cat > php2/Level.php <<'P'
<?php
namespace App;

/** Levels. */
enum Level: int
{
    /** Debug. */
    case Debug = 100;
    case Info;

    /** From a name. */
    public static function fromName(string $name): self { return self::Debug; }

    /** The names. */
    public const NAMES = ['a' => 1];
}
P
printf "INPUT = php2\nGENERATE_XML = YES\nGENERATE_HTML = NO\n$base" > Vezuzida
run
expect_eq "php imports status" 0 "$rc"
# An import declares no namespace; only the file's own is listed.
expect_eq "namespaces" "App" "$(sed -n 's/.*kind="namespace"><name>\(.*\)<\/name>.*/\1/p' out/xml/index.xml)"
# A comment in a body, or before a parameter, documents no other symbol:
# every method stays, after the trait adaptation block too.
# A trait is a class of the members it lends; what follows it stays.
expect_eq "classes" "App::After App::G App::Sends" \
  "$(sed -n 's/.*kind="class"><name>\(.*\)<\/name>.*/\1/p' out/xml/index.xml | sort | tr '\n' ' ' | sed 's/ $//')"
expect_eq "methods" "format __construct last fromName send" \
  "$(sed -n 's/.*kind="function"><name>\(.*\)<\/name>.*/\1/p' out/xml/index.xml | tr '\n' ' ' | sed 's/ $//')"
# An enum holds its cases, its methods and its constants; its backing type
# is no base class.
level=out/xml/enumApp_1_1Level.xml
expect_eq "enum members" "Debug Info NAMES fromName" \
  "$(sed -n 's/.*<member refid.*<name>\(.*\)<\/name><\/member>/\1/p' "$level" | sort | tr '\n' ' ' | sed 's/ $//')"
grep -q basecompoundref "$level" && fail "backing type as a base: $(grep basecompoundref "$level")"
expect_eq "case value" "<initializer>= 100</initializer>" "$(grep -o '<initializer>= 100</initializer>' "$level")"
grep -q "not declared or defined" err.txt && fail "in-body comment documents a symbol: $(cat err.txt)"

# --- PHP 8 declarations: return types, promoted parameters, inherited
# documentation and the deprecated list of a namespaced class
mkdir -p php3
cat > php3/Message.php <<'P'
<?php
namespace Acme\Http;

/** Something with values. */
interface Shape
{
    /**
     * Lists the values.
     * @return array the values
     */
    public function toArray(): array;

    /** Lists the items. */
    public function toList(): array;
}

/** A message. @deprecated Use Other instead. */
class Message implements Shape
{
    /** The client. */
    public Client|\Acme\Client8 $client;

    /** The count. */
    public ?int $count = null;

    /** Makes one. */
    public function __construct(private int $code, public readonly ?string $reason = null) {}

    /** @inheritDoc */
    public function toArray(): array { return []; }

    /** {@inheritdoc} */
    public function toList(): array { return []; }
}
P
printf "INPUT = php3\nGENERATE_XML = YES\n$base" > Vezuzida
run
expect_eq "php 8 status" 0 "$rc"
[ -s err.txt ] && fail "unexpected php 8 messages: $(head -n 5 err.txt)"
msg=out/xml/classAcme_1_1Http_1_1Message.xml
# The return type is the function's type.
expect_eq "return type" "array Acme\Http\Message::toArray" "$(sed -n 's/.*<definition>\(.*toArray\)<\/definition>/\1/p' "$msg")"
# A nullable or a union type keeps its "?" and "|"; a promoted parameter
# is a property too, with its visibility.
expect_eq "properties" 'public Client|\Acme\Client8 $client|public ?int $count|public ?string $reason|private int $code' \
  "$(grep -A3 'memberdef kind="variable"' "$msg" | sed -n -e 's/.*prot="\([a-z]*\)".*/\1/p' -e 's/.*<definition>\(.*\) Acme.*::\(.*\)<\/definition>/\1 \2/p' | paste -d ' ' - - | paste -sd '|')"
# "@inheritDoc" in any spelling takes the documentation of the interface.
expect_eq "inherited docs" "Lists the items.|Lists the values.|Returnsarray the values" \
  "$(shown out/html/classAcme_1_1Http_1_1Message.html '^<p>Lists the\|^<dl class="section return">' | sed 's/ *$//' | sort | paste -sd '|')"
grep -q 'inheritDoc' out/html/classAcme_1_1Http_1_1Message.html && fail "@inheritDoc shown as text"
# The deprecated list names the whole class.
expect_eq "deprecated list" 'Class Acme\Http\Message' "$(shown out/html/deprecated.html '^<dt>' | sed 's/ *$//')"

# --- outside PHP an unknown command warns and stays in the text
printf "INPUT = cpp\n$base" > Vezuzida
run
expect_eq "c++ status" 0 "$rc"
expect_eq "unknown commands shown" 'Uses \foo and @bar here; Acme\Http\Response is not a name in C++. ' \
  "$(shown out/html/classPlain.html 'Uses ')"
expect_eq "unknown command warnings" "$PWD/cpp/plain.h:1: Warning: Found unknown command \`\\foo'
$PWD/cpp/plain.h:1: Warning: Found unknown command \`@bar'
$PWD/cpp/plain.h:1: Warning: Found unknown command \`\\Http'
$PWD/cpp/plain.h:1: Warning: Found unknown command \`\\Response'" "$(cat err.txt)"

# --- Objective-C
printf "INPUT = objc\nJAVADOC_AUTOBRIEF = YES\nCLASS_DIAGRAMS = NO\n$base" > Vezuzida
run
expect_eq "objc status" 0 "$rc"
[ -s err.txt ] && fail "unexpected objc messages: $(head -n 5 err.txt)"
# The superclass is the class NSObject, not the protocol of that name.
expect_eq "class bases" "Inherits NSObject, and <Drawable>." "$(shown out/html/interfaceShape.html '^<p>Inherits')"
expect_eq "protocol bases" "Inherits <NSObject>." "$(shown out/html/protocolDrawable-p.html '^<p>Inherits')"
# A class extension in a source file is part of the class, no entity of
# its own; a protocol known only from a base list links nowhere.
ls out/html | grep_q '^category' && fail "class extension as a category: $(ls out/html | grep '^category')"
for f in $(grep -oh 'href="[^"#]*\.html' out/html/*.html | sed 's/href="//' | sort -u); do
  [ -e "out/html/$f" ] || fail "link to a missing page: $f"
done
# A block type is one parameter type, and one result type.
expect_eq "block parameter" "- (void) runWithCompletion: (nullable void(^)(NSError *error, id value)) completion" \
  "$(grep -A4 'class="memname">- (void) runWithCompletion' out/html/interfaceRunner.html | sed -e 's/<[^>]*>//g' -e 's/&#160;//g' | tr -s ' \n' ' ' | sed -e 's/^ //' -e 's/ $//')"
grep -q 'class="memname">- (void (^)(int code)) handler' out/html/interfaceRunner.html ||
  fail "block result: $(grep -o 'class="memname">[^<]*handler' out/html/interfaceRunner.html)"
# The brief ends after "etc..": the details do not start with a period.
expect_eq "brief" "A shape made of lines, arcs, etc.. " \
  "$(shown out/html/interfaceShape.html 'class="textblock"')"
expect_eq "details" "More text follows here. " \
  "$(grep -A1 'class="textblock"' out/html/interfaceShape.html | tail -n 1 | sed 's/<[^>]*>//g')"
true
