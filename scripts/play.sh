#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (full screen; extra
# arguments go to the game, e.g. --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the game and its assets: the tests and benchmarks need packages of their own.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF >/dev/null
cmake --build build --target fingerfamily -j"$(nproc)"
exec build/fingerfamily "$@"
