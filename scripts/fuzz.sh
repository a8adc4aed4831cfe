#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60) from
# its seed corpus: the real scene and template files, settings files and input
# scripts. A crash or a sanitizer report fails the run and leaves the input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
CXX=clang++ cmake -S . -B build-fuzz -DFF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
run() {
  local name="$1"
  shift
  mkdir -p "build-fuzz/corpus/$name"
  (cd build-fuzz && "./fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -print_final_stats=1 "corpus/$name" "$@" 2>&1 | tail -n 12)
}
run scene ../assets/scenes ../assets/templates
run prefs ../tests/fuzz/corpus/prefs
run input ../tests/fuzz/corpus/input
