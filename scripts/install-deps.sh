#!/usr/bin/env bash
# Installs the Debian packages a task needs: with no argument what building and playing the
# game need (its libraries, and the baker's, which draws and sings every asset at build
# time); each option adds one task's own. Runs apt-get only when something is missing, so a
# second run is quick.
#   --test     the tests (scripts/test.sh): GoogleTest, Google Benchmark, Xvfb and the tools
#              the tests measure and drive with
#   --lint     the format and tidy checks;  --fuzz  the fuzz targets (clang)
#   --package  the Debian package and its checks;  --bench  the window measurements
#   --web      the browser build and its test
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libglm-dev libpng-dev libcli11-dev libcurl4-openssl-dev
  # The clips are shipped as Ogg Vorbis and most pictures as lossless WebP: the baker
  # encodes them, the game decodes them.
  libvorbis-dev libwebp-dev
  # The baker: pictures (cairo, fonts), music (FluidSynth and a sound font), the sung and
  # spoken voices (festival, Rubber Band), loudness and resampling. The game links Rubber
  # Band too, to sing a parent's recordings.
  libcairo2-dev fonts-dejavu-core fonts-comic-neue
  libfluidsynth-dev timgm6mb-soundfont librubberband-dev libebur128-dev libsamplerate0-dev
  festival festvox-us-slt-hts
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # What the tests measure with (sox, aubio), drive windows with (Xvfb, xdotool, openbox,
  # xprop) and check the installed files with; ccache lets a second build reuse the first.
  sox aubio-tools python3 xvfb xdotool openbox x11-utils
  help2man desktop-file-utils appstream ccache faketime
)
lint_packages=(git clang-format clang-tidy)
# clang with its sanitizer and fuzzer runtimes, which apt only recommends.
fuzz_packages=(clang libclang-rt-14-dev)
# The package's check (scripts/package.sh) and its clean-machine test (tests/e2e/clean_install.sh).
package_packages=(dpkg-dev help2man lintian debootstrap)
# The window measurements (scripts/bench-window.sh): software GL under Xvfb, Godot 3's
# runner to compare with, GNU time for the peak memory of a run.
bench_packages=(libgl1-mesa-dri godot3-runner time xvfb xdotool python3 libbenchmark-dev)
# The browser build: Debian's emscripten compiles the game, apt-get source brings the
# libraries' sources (dpkg-dev unpacks them) and the browser test drives chromium.
web_packages=(emscripten dpkg-dev chromium)

web=false
for option in "$@"; do
  case $option in
    --test) packages+=("${test_packages[@]}") ;;
    --lint) packages+=("${lint_packages[@]}") ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --bench) packages+=("${bench_packages[@]}") ;;
    --web)
      web=true
      packages+=("${web_packages[@]}")
      # npm comes with Debian's npm package or inside another vendor's nodejs.
      command -v npm >/dev/null || packages+=(npm)
      ;;
    *)
      echo "install-deps.sh: unknown option $option" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# One name once, in the order first given.
mapfile -t missing < <(printf '%s\n' ${missing[@]+"${missing[@]}"} | awk 'NF && !seen[$0]++')

if ((${#missing[@]})); then
  echo "installing ${#missing[@]} Debian packages (on a first run this takes a few minutes): ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The browser test's driver from the npm registry, pinned by tests/web/package-lock.json and
# kept in the browser build's folder, out of the source tree.
if $web; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  web_test=$root/build-web/test
  if ! cmp -s "$root/tests/web/package-lock.json" "$web_test/package-lock.json" ||
    [[ ! -d $web_test/node_modules/puppeteer-core ]]; then
    mkdir -p "$web_test"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$web_test/"
    npm ci --prefix "$web_test" --no-audit --no-fund --loglevel=error
  fi
fi
