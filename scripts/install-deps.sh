#!/usr/bin/env bash
# Installs the Debian packages the game, its baker and its tests need.
# Runs apt-get only when something is missing, so a second run is quick.
# With --web it also installs what the browser build and its test need.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format clang clang-tidy
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libx11-dev
  libbox2d-dev nlohmann-json3-dev libglm-dev libpng-dev libcairo2-dev libcli11-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-comic-neue sox
  libfluidsynth-dev timgm6mb-soundfont librubberband-dev libebur128-dev libsamplerate0-dev
  festival festvox-us-slt-hts aubio-tools
  xvfb xdotool python3
  # The window-manager test (tests/e2e/window_wm.sh): openbox, and xmessage and xprop.
  openbox x11-utils
  help2man desktop-file-utils appstream
  # The package's check (scripts/package.sh) and its clean-machine test (tests/e2e/clean_install.sh).
  lintian debootstrap
  # The window measurements (scripts/bench-window.sh): software GL under Xvfb, Godot 3's
  # runner to compare with, GNU time for the peak memory of a run.
  libgl1-mesa-dri godot3-runner time
)

# The browser build: Debian's emscripten compiles the game, apt-get source brings the
# libraries' sources (dpkg-dev unpacks them) and the browser test drives chromium.
web_packages=(
  emscripten dpkg-dev chromium
)
if [[ ${1:-} == --web ]]; then
  packages+=("${web_packages[@]}")
  # npm comes with Debian's npm package or inside another vendor's nodejs.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser test's driver from the npm registry, pinned by tests/web/package-lock.json and
# kept in the browser build's folder, out of the source tree.
if [[ ${1:-} == --web ]]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  web_test=$root/build-web/test
  if ! cmp -s "$root/tests/web/package-lock.json" "$web_test/package-lock.json" ||
    [[ ! -d $web_test/node_modules/puppeteer-core ]]; then
    mkdir -p "$web_test"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$web_test/"
    npm ci --prefix "$web_test" --no-audit --no-fund --loglevel=error
  fi
fi
