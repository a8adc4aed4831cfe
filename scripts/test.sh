#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs them.
# FF_BUILD_DIR and FF_CMAKE_ARGS choose another build (the sanitizer run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${FF_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${FF_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
