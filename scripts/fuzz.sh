#!/usr/bin/env bash
# Runs the fuzz targets side by side, each for SECONDS (default 60), from its seed corpus:
# the readers' targets from the real scene and template files, settings files and input
# scripts, and the scene runner (the whole game playing a changed scene file) from the real
# scene files. A crash or a sanitizer report fails the run and leaves the input in the build
# folder; each target's log is fuzz_NAME.log there.
#
#   scripts/fuzz.sh [SECONDS]
#       builds the readers' three targets alone with clang, from the few sources they need,
#       in build-fuzz, and runs them.
#   FF_FUZZ_BUILD=DIR scripts/fuzz.sh [SECONDS]
#       runs every target, the scene runner too, of a sanitizer build configured with clang
#       and FF_FUZZ, whose game libraries the tests and the targets share (CI builds it and
#       runs its tests first):
#         CXX=clang++ cmake -S . -B DIR -DFF_SANITIZE=ON -DFF_FUZZ=ON
#         cmake --build DIR
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
root="$PWD"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [[ -n ${FF_FUZZ_BUILD:-} ]]; then
  build="$FF_FUZZ_BUILD"
  if ! grep -qx 'FF_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null ||
    ! grep -qx 'FF_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "fuzz.sh: $build is no build configured with -DFF_SANITIZE=ON -DFF_FUZZ=ON" >&2
    exit 2
  fi
  targets=(scene prefs input lyrics scene_run)
else
  build="build-fuzz"
  bash scripts/install-deps.sh --fuzz
  CXX=clang++ cmake -S . -B "$build" -DFF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  targets=(scene prefs input lyrics)
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

run() {
  local name="$1"
  shift
  # The scene runner's corpus starts afresh: it grows by thousands of slow inputs, and one
  # pass over them before fuzzing would outlast SECONDS.
  [[ $name != scene_run ]] || rm -rf "$build/corpus/$name"
  mkdir -p "$build/corpus/$name" "$build/fuzz-tmp"
  # What a target writes for its inputs stays in the build folder.
  (cd "$build" && TMPDIR="$PWD/fuzz-tmp" "./fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -print_final_stats=1 "corpus/$name" "$@" >"fuzz_$name.log" 2>&1)
}
# Each target's seed corpus and options; the scene runner keeps the game's own log lines
# off its output (a crash report still shows), and an input that plays a minute hangs.
declare -A seeds=(
  [scene]="$root/assets/scenes $root/assets/templates"
  [prefs]="$root/tests/fuzz/corpus/prefs"
  [input]="$root/tests/fuzz/corpus/input"
  [lyrics]="$root/tests/fuzz/corpus/lyrics"
  [scene_run]="$root/assets/scenes -close_fd_mask=2 -timeout=60"
)
pids=()
for name in "${targets[@]}"; do
  # shellcheck disable=SC2086
  run "$name" ${seeds[$name]} &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
for name in "${targets[@]}"; do
  echo "== fuzz_$name"
  tail -n 12 "$build/fuzz_$name.log"
done
exit "$failed"
