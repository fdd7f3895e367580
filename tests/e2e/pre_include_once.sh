# A second #include of a header with #pragma once (or with an include guard)
# inside a namespace adds nothing, as the compiler has it: no phantom nested
# namespace, the lines after it stay right, and the header's own system
# includes are not looked for again.
mkdir -p inc/lib
cat > inc/lib/once.h <<'H'
#pragma once
#include <vector>
namespace lib { namespace details { struct null_mutex {}; } }
H
cat > inc/lib/guard.h <<'H'
#ifndef LIB_GUARD_H
#define LIB_GUARD_H
#include <string>
namespace lib { namespace details { struct guarded {}; } }
#endif
H
cat > inc/lib/sink.h <<'H'
#pragma once
#include "lib/once.h"
#include "lib/guard.h"
namespace lib { namespace sinks {
/// a sink
class sink {};
#include "lib/once.h"
#include "lib/guard.h"
} }
/// g
inline int g() { return 2; }
H
printf 'INPUT = inc\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nMACRO_EXPANSION = YES\nINCLUDE_PATH = inc\nQUIET = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
compounds() { grep -ho '<compoundname>[^<]*' out/xml/class*.xml out/xml/struct*.xml out/xml/namespace*.xml | sed 's/<compoundname>//' | LC_ALL=C sort | tr '\n' ' '; }
expect_eq "compounds" "lib lib::details lib::details::guarded lib::details::null_mutex lib::sinks lib::sinks::sink " "$(compounds)"
expect_eq "line of g" 'line="11"' \
  "$(sed -n '/<name>g<\/name>/,/<\/memberdef>/p' out/xml/sink_8h.xml | grep -o 'line="[0-9]*"')"
expect_eq "messages" "" "$(cat err.txt)"
