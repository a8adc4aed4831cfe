#!/usr/bin/env bash
# In a real window under Xvfb: a short click on the parents' settings button does
# nothing, a 2-s press opens the panel (its click sound shows in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --duration 20
sleep 1.5  # start-up and the menu
opened() { grep -c '"clip":"click"' "$trace" || true; }
# The settings button sits in the top right corner, 22 px in, 92 px wide at 720 px.
xdotool mousemove --window "$window" 1212 68
xdotool mousedown 1; sleep 0.3; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" != 0 ]]; then echo "a short click opened the settings"; exit 1; fi
xdotool mousedown 1; sleep 2.4; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" == 0 ]]; then echo "a 2-s press did not open the settings"; exit 1; fi
echo "short click ignored, 2-s press opened the settings"
