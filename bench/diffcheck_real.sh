#!/usr/bin/env bash
# bench/diffcheck_real.sh [BINARY] [KEEP_DIR]
#
# Runs the differential check (tests/scripts/diffcheck.py) on every real
# project the front ends are measured on and prints one line per project:
# the overall match rate of the documented entities against ast/ctags, and
# for Python the docstrings and parameter lists kept. BINARY defaults to
# build/release/lumenta. With KEEP_DIR each project's full report (every
# miss) is left there as <project>.txt. Projects whose sources are not
# installed are listed as missing: beside the corpora they come from
# Debian's php-monolog, openjdk-17-source (java.util.concurrent, read from
# the JDK's src.zip; also compared with javadoc) and libgnustep-base-dev
# (the Foundation headers, with the generic-class and version macros that
# ctags cannot read written out as the preprocessor would), and from the
# com.cysharp.unitask npm package unpacked into $UNITASK_SRC.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$here/build/release/lumenta}"
keep="${2:-}"
check="$here/tests/scripts/diffcheck.py"
[ -x "$binary" ] || { echo "no binary at $binary" >&2; exit 2; }
tmp="$(mktemp -d /tmp/diffcheck-real.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
out="${keep:-$tmp}"
mkdir -p "$out"
projects=(
  "click python /usr/lib/python3/dist-packages/click"
  "requests python /usr/lib/python3/dist-packages/requests"
  "json python /usr/lib/python3.11/json"
  "email python /usr/lib/python3.11/email"
  "tcllib tcl /usr/share/tcltk/tcllib1.21"
  "fmt cpp /usr/include/fmt"
  "tinyxml2 cpp /usr/include/tinyxml2.h"
  "lapack-subset fortran /work/shared/corpora/lapack-subset"
  "fortran-stdlib fortran /work/shared/corpora/fortran-stdlib"
  "neorv32 vhdl /work/shared/corpora/neorv32"
  "ghdl vhdl /usr/lib/ghdl/src"
  "commons-lang java /work/shared/corpora/java-commons-lang"
  "humanizer csharp /work/shared/corpora/csharp-humanizer"
  "guzzle php /work/shared/corpora/php-guzzle"
  "flysystem php /work/shared/corpora/php-flysystem"
  "sdwebimage objc /work/shared/corpora/objc-sdwebimage"
  "monolog php /usr/share/php/Monolog"
  "juc java $tmp/juc"
  "juc-javadoc java $tmp/juc"
  "lang-javadoc java /work/shared/corpora/java-commons-lang"
  "gnustep objc $tmp/gnustep"
  "unitask csharp ${UNITASK_SRC:-$tmp/no-unitask}"
)
src_zip=/usr/lib/jvm/java-17-openjdk-amd64/lib/src.zip
if [ -f "$src_zip" ] && command -v unzip >/dev/null; then
  mkdir -p "$tmp/juc"
  (cd "$tmp/juc" && unzip -q "$src_zip" 'java.base/java/util/concurrent/*')
fi
if [ -d /usr/include/GNUstep/Foundation ]; then
  mkdir -p "$tmp/gnustep"
  cp /usr/include/GNUstep/Foundation/*.h "$tmp/gnustep"
  # The generic-class macros as they expand, the version tests as true.
  perl -0pi -e 's/GS_GENERIC_TYPE_F\([^,]*,\s*([^)]*)\)/$1/g;
    s/GS_GENERIC_CLASS\((\w+)([^)]*)\)/$1 . ("\n" x ($2 =~ tr{\n}{}))/ge;
    s/GS_GENERIC_TYPE\(\w+\)/id/g;
    s/^(\s*#\s*(?:el)?if\b.*)$/$1 =~ s{(?:OS_API_VERSION|GS_API_VERSION|GS_EXPOSE)\([^)]*\)}{1}gr/gme;
    s/^GS_EXPORT_CLASS[ \t]*$//gm' "$tmp/gnustep"/*.h
fi
gnustep_config=(--config 'PREDEFINED += GS_EXPORT=extern GS_DECLARE= "NS_FORMAT_FUNCTION(a,b)=" GS_UNUSED_IVAR= GS_NORETURN_METHOD= NS_RETURNS_RETAINED= NS_AUTOMATED_REFCOUNT_UNAVAILABLE= GS_GEOM_SCOPE=static GS_GEOM_ATTR= GS_RANGE_SCOPE=static GS_RANGE_ATTR= GS_ATTRIB_DEPRECATED=')
# Objective-C headers need the README's macro list for availability and
# nullability, and a platform for their #if branches.
objc_config=(--config 'MACRO_EXPANSION = YES'
  --config 'PREDEFINED = TARGET_OS_IOS=1 NS_ASSUME_NONNULL_BEGIN= NS_ASSUME_NONNULL_END= "API_AVAILABLE(...)=" "API_UNAVAILABLE(...)=" "API_DEPRECATED(...)=" "API_DEPRECATED_WITH_REPLACEMENT(...)=" "NS_SWIFT_NAME(x)=" "NS_SWIFT_UNAVAILABLE(x)=" NS_DESIGNATED_INITIALIZER= NS_UNAVAILABLE= NS_REFINED_FOR_SWIFT= NS_SWIFT_UI_ACTOR= NS_SWIFT_NONISOLATED= NS_NOESCAPE= NS_ROOT_CLASS= NS_REQUIRES_SUPER= NS_TYPED_ENUM= NS_TYPED_EXTENSIBLE_ENUM= NS_STRING_ENUM= NS_EXTENSIBLE_STRING_ENUM= "NS_ENUM(t,n)=enum n : t" "NS_OPTIONS(t,n)=enum n : t" "NS_CLOSED_ENUM(t,n)=enum n : t" "NS_ERROR_ENUM(d,n)=enum n : NSInteger"')
printf '%-16s %-8s %16s %18s %18s\n' project lang "entities" "docstrings" "parameter lists"
for p in "${projects[@]}"; do
  set -- $p
  name=$1 lang=$2 src=$3
  if [ ! -e "$src" ]; then
    printf '%-16s %-8s %s\n' "$name" "$lang" "missing: $src"
    continue
  fi
  extra=()
  [ "$lang" = objc ] && extra=("${objc_config[@]}")
  [ "$name" = gnustep ] && extra+=("${gnustep_config[@]}")
  case "$name" in *-javadoc) extra+=(--javadoc) ;; esac
  [ "$name" = juc-javadoc ] && extra+=(--javadoc-arg=--patch-module "--javadoc-arg=java.base=$src/java.base")
  python3 "$check" --all --lang "$lang" --binary "$binary" "${extra[@]}" "$src" > "$out/$name.txt" 2>&1
  status=$?
  rate=$(awk '/^overall/ {print $2 "/" $3 " " $4}' "$out/$name.txt")
  docs=$(sed -n 's/^docstrings kept: \([0-9]* \/ [0-9]*\) (\(.*\))$/\1 \2/p' "$out/$name.txt" | sed "s| / |/|")
  pars=$(sed -n 's/^parameter lists kept: \([0-9]* \/ [0-9]*\) (\(.*\))$/\1 \2/p' "$out/$name.txt" | sed "s| / |/|")
  [ $status -eq 0 ] || rate="${rate:-none} (status $status)"
  printf '%-16s %-8s %16s %18s %18s\n' "$name" "$lang" "$rate" "${docs:--}" "${pars:--}"
done
