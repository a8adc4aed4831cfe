#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the game's and the engine's sources, using the
# compile commands of a configured build folder (build/ unless FF_BUILD_DIR says).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FF_BUILD_DIR:-build}"
bash scripts/install-deps.sh --lint
# Only the sources are checked, so a fresh folder needs neither the tests nor the benchmarks.
[[ -f "$build/compile_commands.json" ]] || cmake -S . -B "$build" -DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF >/dev/null
# The build is GCC's: clang does not know some of its warning options.
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option "$PWD/src/"
