#!/usr/bin/env bash
# In a real window under Xvfb: a short click on the parents' settings button does
# nothing, a 2-s press opens the panel (its click sound shows in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --duration 20
# Start-up, then the menu (a slow machine or a sanitizer build takes longer).
for _ in $(seq 200); do
  grep -q '"ev":"scene","name":"menu"' "$trace" 2>/dev/null && break
  sleep 0.1
done
grep -q '"ev":"scene","name":"menu"' "$trace" || { echo "the menu never came"; exit 1; }
sleep 0.5
opened() { grep -c '"clip":"click"' "$trace" || true; }
# The settings button sits in the top right corner, 22 px in, 92 px wide at 720 px.
xdotool mousemove --window "$window" 1212 68
xdotool mousedown 1; sleep 0.3; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" != 0 ]]; then echo "a short click opened the settings"; exit 1; fi
# Longer than 2 s: a slow machine's game clock may run behind the real one.
xdotool mousedown 1; sleep 3.5; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" == 0 ]]; then echo "a 2-s press did not open the settings"; exit 1; fi
echo "short click ignored, 2-s press opened the settings"
