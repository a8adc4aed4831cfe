#!/usr/bin/env bash
# In a real window under Xvfb: in "eggFallGame" a real mouse click on dad's egg
# cracks it, and a real drag of dad onto his shadow snaps him (the crack and his
# finger's name are heard, in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --scene eggFallGame --duration 40 --snapshot 3
# Where dad's egg and his shadow are once the eggs have landed and the hand is in.
points="$(SnapshotCentres dad dad_shadow)"
read -r x0 y0 x1 y1 <<<"$points"
xdotool mousemove --window "$window" "$x0" "$y0" click 1
cracked=""
for _ in $(seq 100); do
  grep -q '"clip":"play/egg_crack"' "$trace" && { cracked=yes; break; }
  sleep 0.1
done
[[ -n "$cracked" ]] || { echo "the clicked egg did not crack"; exit 1; }
# The member can be carried half a second after the break.
sleep 1.5
MouseDrag "$x0" "$y0" "$x1" "$y1"
HeardWithin voice/finger_dad 10 && { echo "dad's egg cracked and dad snapped onto his shadow"; exit 0; }
echo "the dragged member did not snap"
exit 1
