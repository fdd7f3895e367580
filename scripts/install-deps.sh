#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and bench/real.sh need,
# and only those that are missing. Safe to run on every build.
set -u

packages=(cmake ninja-build g++ flex bison libgtest-dev libbenchmark-dev
          libmd-dev liblodepng-dev zlib1g-dev ccache php-cli chromium libeigen3-dev
          libfmt-dev universal-ctags time nodejs libxml2-utils libboost-dev libglm-dev
          graphviz pngcheck fonttools libtcl8.6 tcl8.6
          libpython3.11-stdlib groff-base man-db
          texlive-latex-base texlive-latex-recommended texlive-latex-extra texlive-fonts-recommended)
# D-Bus interface files in /usr/share/dbus-1/interfaces for bench/real.sh.
packages+=(packagekit)
# clang-doc, the documentation generator bench/real.sh times beside lumenta
packages+=(clang-tools-14)
# the allocator the release build links (faster for the model's many small records)
packages+=(libmimalloc-dev)
# Real projects the front ends are checked against (Python, Tcl, C++)
packages+=(python3-click python3-requests tcllib libtinyxml2-dev)
# the XML output's merge script is checked by running it
packages+=(xsltproc)
# the DocBook book is rendered with the namespaced DocBook 5 style sheets
packages+=(docbook-xsl-ns)
# LaTeX manuals in Lithuanian (T2A encoding) and Catalan (babel option)
packages+=(texlive-lang-cyrillic texlive-lang-european texlive-lang-spanish)
# LaTeX manuals in Brazilian Portuguese and Portuguese (babel options brazil, portuguese)
packages+=(texlive-lang-portuguese)
# the VHDL fixture is checked with ghdl, whose library sources bench/real.sh reads
packages+=(ghdl)
# LaTeX manuals in Esperanto and Indonesian (babel options)
packages+=(texlive-lang-other)
# LaTeX manuals in Slovak, Greek and Polish (babel options, the polski package)
packages+=(texlive-lang-czechslovak texlive-lang-greek texlive-lang-polish)
# the RTF manual is read back as text and HTML by the RTF case
packages+=(unrtf)
# the LaTeX case reads the text of the compiled manual
packages+=(poppler-utils)
# the AutoGen definitions output is checked by running autogen on it
packages+=(autogen)
# message sequence charts in documentation (\msc, \mscfile)
packages+=(mscgen)
# the Qt help collection is built from index.qhp by the link case
packages+=(qhelpgenerator-qt5)
# the DocBook case validates the books against the DocBook 5 schema
packages+=(docbook5-xml)
# formula images: latex and dvips typeset, Ghostscript renders
packages+=(texlive-binaries ghostscript)
# the citation page: perl runs our script, which runs bibtex (texlive-binaries)
packages+=(perl)
# USE_HTAGS: source pages by GNU global's htags
packages+=(global)
# the class diagram's EPS figure: epstopdf turns it into PDF for pdflatex;
# ghostscript renders it and qpdf checks the PDF in the tests
packages+=(texlive-font-utils ghostscript qpdf)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

# Script libraries the HTML output carries, fetched from the npm registry at
# pinned versions into the build's dependency folder (never into the
# sources) and checked against their integrity hashes. The build embeds them
# with their licence notices; without them it embeds a placeholder.
deps_dir="${LUMENTA_DEPS_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build/deps}"
npm_packages=(
  "jquery 1.7.2 sha512-+pUegUlLQv8LHcXM58zjMlnRBqnIAU3aTaZfmti5peytuM6WXmymOdt383LGGYdGWWKqIZBrBVemjfSkNuFJpg=="
  "jquery-ui 1.10.4 sha512-VdBz+azK9w7aLfrynqRjhDClgKF57L5fOcj6xDRar/PC0F/WFVD2a5Rfp1W15NYa2kkAvKp1YzAd2/lnGlmOmw=="
  "jquery.scrollto 1.4.14 sha512-HCebNshMQSH2sqJGj3i9NA59KgSJh6NvK4XSRjgGW1A6+DHeC8iE02rCmmRmEpNBmXzJhzr0c+I/7t1sYhvqlA=="
)

fetch_npm_package() {
  local name="$1" version="$2" integrity="$3"
  local dest="$deps_dir/npm/$name-$version"
  [ -f "$dest/.verified" ] && return 0
  if ! command -v npm >/dev/null 2>&1; then
    echo "install-deps: npm not found; $name $version not fetched" >&2
    return 1
  fi
  local tmp
  tmp="$(mktemp -d)" || return 1
  if ! (cd "$tmp" && npm pack --silent "$name@$version" >/dev/null 2>&1); then
    echo "install-deps: npm pack $name@$version failed" >&2
    rm -rf "$tmp"; return 1
  fi
  local tgz="$tmp/$name-$version.tgz"
  local actual
  actual="sha512-$(openssl dgst -sha512 -binary "$tgz" | base64 -w0)"
  if [ "$actual" != "$integrity" ]; then
    echo "install-deps: integrity mismatch for $name@$version" >&2
    rm -rf "$tmp"; return 1
  fi
  rm -rf "$dest" && mkdir -p "$dest" && tar xzf "$tgz" -C "$dest" --strip-components=1 &&
    touch "$dest/.verified"
  local status=$?
  rm -rf "$tmp"
  return $status
}

for entry in "${npm_packages[@]}"; do
  # A failed fetch leaves the build working with placeholders.
  fetch_npm_package $entry || true
done

# The browser tests' driver, pinned with its integrity hashes by the lock
# file in tests/e2e/browser.
install_browser_driver() {
  local src dest
  src="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/browser"
  dest="$deps_dir/browser"
  if [ -f "$dest/.installed" ] && cmp -s "$src/package-lock.json" "$dest/package-lock.json"; then
    return 0
  fi
  command -v npm >/dev/null 2>&1 || { echo "install-deps: npm not found; no browser driver" >&2; return 1; }
  mkdir -p "$dest" && cp "$src/package.json" "$src/package-lock.json" "$dest/" &&
    (cd "$dest" && npm ci --silent --no-audit --no-fund >/dev/null 2>&1) && touch "$dest/.installed" ||
    { echo "install-deps: the browser driver could not be installed" >&2; return 1; }
}
install_browser_driver || true

# The font the dot graphs are drawn with: FreeSans from Debian's GNU FreeFont
# package, pinned and checked, unpacked into the dependency folder; the build
# subsets it and embeds it with its licence notice.
fetch_deb_package() {
  local name="$1" version="$2" sha256="$3"
  local dest="$deps_dir/deb/$name-$version"
  [ -f "$dest/.verified" ] && return 0
  local tmp
  tmp="$(mktemp -d)" || return 1
  chmod 755 "$tmp"
  if ! (cd "$tmp" && apt-get download -qq "$name=$version" >/dev/null 2>&1); then
    echo "install-deps: apt-get download $name=$version failed" >&2
    rm -rf "$tmp"; return 1
  fi
  local deb
  deb="$(ls "$tmp"/*.deb 2>/dev/null | head -n 1)"
  if [ -z "$deb" ] || [ "$(sha256sum "$deb" | cut -d' ' -f1)" != "$sha256" ]; then
    echo "install-deps: integrity mismatch for $name=$version" >&2
    rm -rf "$tmp"; return 1
  fi
  rm -rf "$dest" && mkdir -p "$dest" && dpkg-deb -x "$deb" "$dest" && touch "$dest/.verified"
  local status=$?
  rm -rf "$tmp"
  return $status
}
fetch_font() {
  fetch_deb_package fonts-freefont-ttf 20120503-10 4ca1c21ebc479198a3a5879d236c8317d6f7b2f1c403f7890e24c02eead05615
}
# Fetched once the package lists are there (after the install below).
if [ ${#missing[@]} -eq 0 ]; then fetch_font || true; fi

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "install-deps: cannot install ${missing[*]}: not root and no sudo" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null 2>&1 || echo "install-deps: apt-get update failed" >&2
status=0
# One call installs everything: apt resolves, downloads and configures the
# whole set once. Only when it fails are the packages tried one by one, to
# name the one that cannot be installed and still install the others.
echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}" >&2
if ! $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
  for p in "${missing[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 && continue
    if ! $sudo apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1; then
      echo "install-deps: could not install package '$p'" >&2
      status=1
    fi
  done
fi
fetch_font || true
exit $status
