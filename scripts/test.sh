#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs them.
# FF_BUILD_DIR and FF_CMAKE_ARGS choose another build (the sanitizer run); FF_FAKE_TIME runs
# the tests under libfaketime from that moment (faketime's -f form, e.g. "@2031-12-31
# 23:59:50"), so a test that reads the real calendar shows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
build="${FF_BUILD_DIR:-build}"
jobs=$(nproc)
# A build in another folder of this checkout takes from the compiler cache what an
# earlier one compiled the same way.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_BUILD_TESTS=ON -DFF_BUILD_BENCH=ON \
  ${FF_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$jobs"
export SDL_AUDIODRIVER=dummy
runner=()
if [[ -n ${FF_FAKE_TIME:-} ]]; then
  # The game's frames and the tests' timeouts keep the real steady clock, and files' times
  # read back as they were written (libfaketime would shift them a second time).
  export FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1
  runner=(faketime -f "$FF_FAKE_TIME")
fi
${runner[@]+"${runner[@]}"} ctest --test-dir "$build" --output-on-failure -j"$jobs"
