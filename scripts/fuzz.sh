#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60) from
# its seed corpus: the real scene and template files, settings files and input
# scripts. The three run side by side. A crash or a sanitizer report fails the run and
# leaves the input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh --fuzz
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
CXX=clang++ cmake -S . -B build-fuzz -DFF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
run() {
  local name="$1"
  shift
  mkdir -p "build-fuzz/corpus/$name"
  (cd build-fuzz && "./fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -print_final_stats=1 "corpus/$name" "$@" >"fuzz_$name.log" 2>&1)
}
pids=()
run scene ../assets/scenes ../assets/templates &
pids+=($!)
run prefs ../tests/fuzz/corpus/prefs &
pids+=($!)
run input ../tests/fuzz/corpus/input &
pids+=($!)
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
done
for name in scene prefs input; do
  echo "== fuzz_$name"
  tail -n 12 "build-fuzz/fuzz_$name.log"
done
exit "$failed"
