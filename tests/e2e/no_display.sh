#!/usr/bin/env bash
# Asked for a window where no display answers, the game says so and fails, rather than
# playing in a window nobody sees.
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
DISPLAY=":97" WAYLAND_DISPLAY="" SDL_AUDIODRIVER=dummy timeout 20 "$program" --windowed \
  --duration 2 --prefs "$work/prefs.json" >"$work/out" 2>&1
status=$?
if ((status == 0)); then echo "the game played with no display"; cat "$work/out"; exit 1; fi
grep -q "no display to show the window on" "$work/out" || {
  echo "the game failed without saying why:"; cat "$work/out"; exit 1; }
echo "no display: refused with status $status"
