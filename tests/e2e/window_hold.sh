#!/usr/bin/env bash
# In a real window under Xvfb: a short click on the parents' settings button does
# nothing, a 2-s press opens the panel (its click sound shows in the trace).
set -euo pipefail
program="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
work="$(mktemp -d)"
trap 'kill "${game:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
"$program" --windowed --size 1280x720 --duration 20 --prefs "$work/prefs.json" --trace "$work/trace.jsonl" &
game=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name "Finger Family" 2>/dev/null | head -1 || true)"
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no game window"; exit 1; }
sleep 1.5  # start-up and the menu
opened() { grep -c '"clip":"click"' "$work/trace.jsonl" || true; }
# The settings button sits in the top right corner, 22 px in, 92 px wide at 720 px.
xdotool mousemove --window "$window" 1212 68
xdotool mousedown 1; sleep 0.3; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" != 0 ]]; then echo "a short click opened the settings"; exit 1; fi
xdotool mousedown 1; sleep 2.4; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" == 0 ]]; then echo "a 2-s press did not open the settings"; exit 1; fi
echo "short click ignored, 2-s press opened the settings"
