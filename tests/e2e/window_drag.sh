#!/usr/bin/env bash
# In a real window under Xvfb: a real mouse drag of dad's head onto his shadow in
# "scene2" snaps it (his finger's name is heard on the shadow, in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --scene scene2 --duration 40 --snapshot 8.5
# Where dad's head and his shadow are once the heads can be dragged.
points="$(SnapshotCentres dad dad_shadow)"
read -r x0 y0 x1 y1 <<<"$points"
xdotool mousemove --window "$window" "$x0" "$y0"
xdotool mousedown 1
for k in $(seq 1 20); do
  xdotool mousemove --window "$window" $((x0 + (x1 - x0) * k / 20)) $((y0 + (y1 - y0) * k / 20))
  sleep 0.03
done
xdotool mouseup 1
for _ in $(seq 100); do
  grep -q '"clip":"voice/finger_dad"' "$trace" && { echo "dad's head dragged onto his shadow and snapped"; exit 0; }
  sleep 0.1
done
echo "the dragged head did not snap"
exit 1
