#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (full screen; extra
# arguments go to the game, e.g. --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target fingerfamily -j"$(nproc)"
exec build/fingerfamily "$@"
