#!/usr/bin/env bash
# Builds the game and its Debian package: build-package/fingerfamily_<version>_<arch>.deb,
# installable with `sudo apt-get install ./build-package/fingerfamily_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/fingerfamily_*.deb
