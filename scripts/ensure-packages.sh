# Installs the Debian packages named in its arguments when any is missing.
# Sourced by ./test and ./play; quiet when everything is already there.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing packages: ${missing[*]}. Run as root or install sudo, then try again." >&2
      exit 1
    fi
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq >/dev/null || { echo "apt-get update failed" >&2; exit 1; }
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
    || { echo "Could not install: ${missing[*]}" >&2; exit 1; }
}

# What every build needs; ccache and lld only make it faster (the build works without them).
BUILD_PACKAGES=(g++ cmake ninja-build ccache lld nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev)
# What the sound synthesiser needs: python3 runs it, oggenc (vorbis-tools) encodes its clips.
BUILD_PACKAGES+=(python3 vorbis-tools)
# What the game font needs: it is cut from Debian's Noto fonts with fontTools at build time.
BUILD_PACKAGES+=(python3-fonttools fonts-noto-core fonts-noto-cjk libstb-dev)
# The sanitizer build's compiler, with its libFuzzer runtime for the fuzz targets built there.
BUILD_PACKAGES+=(clang libclang-rt-14-dev)
# What checks the formatting (clang-format-14 and git-clang-format-14).
BUILD_PACKAGES+=(clang-format)
# What the art needs: rsvg-convert rasterises it, Pillow packs the atlases, pngquant shrinks them.
BUILD_PACKAGES+=(librsvg2-bin python3-pil pngquant)
# What the balance lab's report needs (./play --lab, and its test): matplotlib draws the figures.
LAB_PACKAGES=(python3-matplotlib)
BUILD_PACKAGES+=("${LAB_PACKAGES[@]}")
# What the desktop window needs: SDL2 and GL ES 2 (with EGL); the window tests run on a virtual display.
WINDOW_PACKAGES=(pkg-config libsdl2-dev libgles-dev libegl-dev)
BUILD_PACKAGES+=("${WINDOW_PACKAGES[@]}" xvfb xauth)
# What the browser build needs: emscripten builds it, brotli precompresses its files, node serves it,
# and the browser test drives Debian's chromium through the npm package playwright-core (npm comes with
# some nodejs builds).
WEB_PACKAGES=(emscripten nodejs brotli)
BUILD_PACKAGES+=("${WEB_PACKAGES[@]}" chromium)
# The other two browser engines: WebKitGTK with its WebDriver, and Firefox (driven through WebDriver BiDi).
BUILD_PACKAGES+=(webkit2gtk-driver firefox-esr)
command -v npm >/dev/null 2>&1 || BUILD_PACKAGES+=(npm)
