# One slip in an Objective-C file costs the construct it is in: the warning
# names the line of the slip, and the containers, methods and functions
# around it stay.

check() { keeps_after_slip "$1" EXTRACT_LOCAL_METHODS "${@:2}"; }

mkdir -p quote_brace cut_property lost_implementation

# a quote that its line does not close, before a function's '{': the body's
# braces still pair up and the implementation after it stays
cat > quote_brace/c.m <<'E'
/// A.
static BOOL A(void) {
    return NO;
}

static BOOL" Buggy(void) {
    if (@available(iOS 17, *)) {
        return NO;
    }
    return YES;
}

/// The coder.
@implementation Coder
/// Decodes.
- (void)decode {
    [self run];
}
@end
E
check quote_brace "c.m:6: Warning: string literal not closed on its line; its quote is ignored" \
  "function A" "function Buggy" "class Coder" "function decode"

# a '/*' in a property's attributes runs into a '//' comment: it ends at
# its opener, not at a '*/' in a string far below
cat > cut_property/d.m <<'E'
@interface Downloader ()
@property (strong, nonatomic,/* nonnull) NSMutableDictionary<NSURL *, id> *URLOperations;
@property (strong, nonatomic, nullable) NSMutableDictionary<NSString *, NSString *> *HTTPHeaders;

// The session in which data tasks will run
@property (strong, nonatomic) NSURLSession *session;
@end

/// The downloader.
@implementation Downloader
/// Makes one.
- (instancetype)init {
    headers[@"Accept"] = @"image/*,*/*;q=0.8";
    return self;
}
/// Cancels.
- (void)cancel {
    [self stop];
}
@end
E
check cut_property "d.m:2: Warning: the comment opened here runs into the comment of line 5; it is taken to end here" \
  "class Downloader" "property HTTPHeaders" "property session" "function init" "function cancel"

# the line "@implementation Manager {" deleted: its instance variables' '}'
# closes nothing, and its methods are still read into the implementation
cat > lost_implementation/m.m <<'E'
@interface Manager ()
@property (nonatomic, strong) NSArray *loaders;
@end

    NSLock *_lock;
}

/// Shared.
+ (Manager *)sharedManager {
    static Manager *manager;
    return manager;
}

/// Init.
- (instancetype)init {
    self = [super init];
    return self;
}
@end

/// After.
void after(void);
E
check lost_implementation "m.m:6: Warning: unbalanced '}': it has no '{' to close and is ignored
m.m:9: Warning: an Objective-C method outside any @implementation; it is read into one of \`Manager'" \
  "class Manager" "function sharedManager" "function init" "function after"

# the line "@implementation Token" deleted after another class's
# implementation: its methods are read into the class that the file declares
# an interface of and has not implemented yet, not into the one before them
mkdir -p lost_second_implementation
cat > lost_second_implementation/t.m <<'E'
@interface Token ()
- (instancetype)initWithOperation:(id)operation;
@end

@interface Downloader ()
@property (nonatomic) int count;
@end

@implementation Downloader
/// Starts.
- (void)start {
    [self run];
}
@end

/// Frees.
- (void)dealloc {
    [self stop];
}

/// Makes one.
- (instancetype)initWithOperation:(id)operation {
    return self;
}
@end
E
check lost_second_implementation \
  "t.m:17: Warning: an Objective-C method outside any @implementation; it is read into one of \`Token'" \
  "class Token" "class Downloader" "function start" "function dealloc" "function initWithOperation:" "property count"

# a stray '{' in a property's line is dropped: no block opens in a
# property, so the property stays
mkdir -p property_brace
cat > property_brace/c.h <<'E'
/// The config.
@interface Config : NSObject
/// Weak cache.
@property (assign, nonatomic){ BOOL shouldUseWeakMemoryCache;

/// Max age.
@property (assign, nonatomic) NSTimeInterval maxDiskAge;
@end
E
check property_brace "c.h:4: Warning: unbalanced '{': it is never closed and is ignored" \
  "class Config" "property shouldUseWeakMemoryCache" "property maxDiskAge"

# a '<' that the ';' or the body's '{' of its line finds open is a slip's:
# it is dropped, and the declaration keeps its name
mkdir -p stray_angle
cat > stray_angle/s.m <<'E'
/// Options.
typedef< NSDictionary<NSString *, id> Options;

/// The config.
@interface Config : NSObject
/// Max age.
@property (assign, nonatomic) NSTimeInterval< maxDiskAge;
/// Min age.
@property (assign, nonatomic) NSTimeInterval minDiskAge;
@end

/// Runs a block.
static <inline void RunOnMain(dispatch_block_t block) {
    block();
}
/// After.
void after(void);
E
check stray_angle "s.m:2: Warning: the \`<' after \`typedef' is not closed; it is ignored
s.m:13: Warning: the \`<' after \`static' is not closed; it is ignored
s.m:7: Warning: the \`<' after \`NSTimeInterval' is not closed; it is ignored" \
  "typedef Options" "class Config" "property maxDiskAge" "property minDiskAge" "function RunOnMain" "function after"

# a stray ')' after a method's result type is dropped: the word before it is
# the rest of the type, and the method keeps its selector
mkdir -p method_type_close
cat > method_type_close/t.h <<'E'
/// Transforms.
@interface UIImage (Transform)
/// Flips.
- (nullable) UIImage *)sd_flippedImageWithHorizontal:(BOOL)horizontal vertical:(BOOL)vertical;
/// Blurs.
- (nullable UIImage *)sd_blurredImageWithRadius:(CGFloat)blurRadius;
/// Cancels.
- (void)cancel);
@end
E
check method_type_close "t.h:4: Warning: a stray \`)' in the head of an Objective-C method is ignored
t.h:8: Warning: a stray \`)' in the head of an Objective-C method is ignored" \
  "function sd_flippedImageWithHorizontal:vertical:" "function sd_blurredImageWithRadius:" "function cancel"

# the last line of a method's head, with its '{', deleted: the '{' is put
# back after the head's last selector part, and the methods after it stay
mkdir -p lost_method_open
cat > lost_method_open/d.m <<'E'
@implementation Downloader
/// Caches.
- (void)URLSession:(NSURLSession *)session
          dataTask:(NSURLSessionDataTask *)dataTask
 willCacheResponse:(NSCachedURLResponse *)proposedResponse

    // Identify the operation
    id op = [self operationWithTask:dataTask];
    if (op) {
        [op run];
    } else {
        [self stop];
    }
}

/// Completes.
- (void)URLSession:(NSURLSession *)session task:(NSURLSessionTask *)task didCompleteWithError:(NSError *)error {
    [self finish];
}
@end
E
check lost_method_open "d.m:5: Warning: the block closed at line 14 has no '{'; it is taken to open at the end of this line" \
  "class Downloader" "function URLSession:dataTask:willCacheResponse:" "function URLSession:task:didCompleteWithError:"

# a stray '<' before a category's name is dropped: no protocol list starts
# with '(', and the category keeps its name
mkdir -p category_angle
cat > category_angle/v.h <<'E'
/// Web cache.
@interface UIView <(WebCache)
/// Loads.
- (void)sd_load;
@end
E
check category_angle "v.h:2: Warning: stray \`<' after the Objective-C container \`UIView'; it is ignored" \
  "category UIView(WebCache)" "function sd_load"

# a method's head cut inside its result type: the type ends with its line
# where an empty line follows, and the next method stays
mkdir -p cut_method_type
cat > cut_method_type/t.h <<'E'
/// Transforms.
@interface UIImage (Transform)
/// Colors.
- (nullable NSArray<UIColor *> *

#pragma mark - Image Effect

/**
 Blurs.

 @param blurRadius The radius of the blur in points, 0 means no blur effect.
 */
- (nullable UIImage *)sd_blurredImageWithRadius:(CGFloat)blurRadius;
@end
E
check cut_method_type "t.h:4: Warning: the \`(' of a type in an Objective-C method is not closed
t.h:4: Warning: the Objective-C method \`?' has no \`;'" \
  "category UIImage(Transform)" "function sd_blurredImageWithRadius:"

# a word before the first property of an interface (an unexpanded macro)
# does not join the superclass: the interface and its properties stay
mkdir -p macro_before_property
cat > macro_before_property/f.m <<'E'
/// A frame.
@interface Frame : NSObject

FOO @property (nonatomic, assign) NSUInteger index; // Frame index
@property (nonatomic, assign) NSTimeInterval duration; // Frame duration

@end
E
check macro_before_property "" \
  "class Frame" "property index" "property duration"

# a '<' that a method's type leaves open is dropped: the method keeps its
# selector and class
mkdir -p method_type_angle
cat > method_type_angle/t.m <<'E'
/// The transformer.
@implementation Transformer
/// The key.
- (NSString< *)transformerKey {
    return @"key";
}
/// Loaders.
- (NSArray<Loader *> *)loaders {
    return nil;
}
@end
E
check method_type_angle "t.m:4: Warning: a stray \`<' in the type of an Objective-C method is ignored" \
  "class Transformer" "function transformerKey" "function loaders"

# a macro call in an instance-variable block declares no method: it is
# skipped with a warning, and the ivars and the extension's members keep
# their class (a definition scoped "Foo()::" would name no class)
mkdir -p ivar_macro
cat > ivar_macro/l.m <<'E'
/// The manager.
@interface Manager : NSObject
@end

@interface Manager () {
    SD_LOCK_DECLARE(_lock);
    int _count;
}
@property (nonatomic) int hidden;
@end

@implementation Manager {
    SD_LOCK_DECLARE(_loadersLock);
    int _x;
}
/// Runs.
- (void)run {
}
@end
E
check ivar_macro "l.m:6: Warning: the declaration starts with the unexpanded macro SD_LOCK_DECLARE; see MACRO_EXPANSION
l.m:13: Warning: the declaration starts with the unexpanded macro SD_LOCK_DECLARE; see MACRO_EXPANSION" \
  "class Manager" "variable _count" "variable _x" "property hidden" "function run"
expect_eq "ivar_macro no macro member" "" "$(grep -h '<name>SD_LOCK' ivar_macro/out/xml/*.xml || true)"
expect_eq "ivar_macro definitions" "int Manager::_count
int Manager::_x
int Manager::hidden" \
  "$(grep -o '<definition>int [^<]*' ivar_macro/out/xml/interfaceManager.xml | sed 's/<definition>//' | sort)"

# a property cut inside its attributes is skipped at its line end: the
# method after it keeps its name instead of lending its "(" to the property
mkdir -p cut_property_attrs
cat > cut_property_attrs/t.h <<'E'
/// The transformer.
@interface Flip : NSObject
/// Vertical.
@property (nonatomic, assig
/// Init.
- (nonnull instancetype)init;
/// Spread over lines.
@property (nonatomic,
           assign) BOOL horizontal;
/// Make.
- (void)make:(int)x;
@end
E
check cut_property_attrs "t.h:4: Warning: the \`(' of a property's attributes is not closed; the property is skipped" \
  "class Flip" "function init" "property horizontal" "function make:"

# a block typedef cut inside its parameters ends before the container after
# it: no parameter list holds an "@interface"
mkdir -p cut_block_typedef
cat > cut_block_typedef/t.h <<'E'
/// A token.
@interface Token : NSObject
@end
/// Progress.
typedef void(^Progress)(NSU
/// The prefetcher.
@interface Prefetcher : NSObject
/// Options.
@property (nonatomic, assign) int options;
/// Cancel.
- (void)cancel;
@end
E
check cut_block_typedef "t.h:5: Warning: the parameter list here is not closed before line 7; it ends there" \
  "class Token" "typedef Progress" "class Prefetcher" "property options" "function cancel"

# a '/*' that hides an enumeration's last line up to a later comment's end
# is mended: the macros of the text it hid are expanded as any code's
mkdir -p cut_enum_macros
cat > cut_enum_macros/t.h <<'E'
#define NS_ENUM(_type, _name) enum _name : _type
/// Solutions.
typedef NS_ENUM(NSUInteger, Solution) {
    SolutionAutomatic,
    /*SolutionUIKit
};

/// Policies.
typedef NS_ENUM(NSUInteger, Policy) {
    PolicyNever
};

/** The helper. */
@interface Helper : NSObject
@end
E
keeps_after_slip cut_enum_macros MACRO_EXPANSION "t.h:5: Warning: the comment opened here runs into the comment of line 13; it is taken to end here" \
  "enum Solution" "enum Policy" "class Helper"
expect_eq "cut_enum_macros no macro member" "" "$(grep -h 'kind="function"><name>NS_ENUM' cut_enum_macros/out/xml/index.xml || true)"
