#!/usr/bin/env bash
# In a real window under Xvfb: in "eggFallGame" a real mouse click on dad's egg
# cracks it, and a real drag of dad onto his shadow snaps him (the crack and his
# finger's name are heard, in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --scene eggFallGame --duration 40 --snapshot 3
# Where dad's egg and his shadow are once the eggs have landed and the hand is in.
points=""
for _ in $(seq 600); do
  points="$(python3 - "$trace" <<'PY' 2>/dev/null || true
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("ev") == "snapshot":
        objects = {o["name"]: o for o in e["objects"] if "rect" in o}
        def centre(name):
            x, y, w, h = objects[name]["rect"]
            return "%d %d" % (x + w / 2, y + h / 2)
        print(centre("dad"), centre("dad_shadow"))
PY
)"
  [[ -n "$points" ]] && break
  sleep 0.1
done
[[ -n "$points" ]] || { echo "no snapshot in the trace"; exit 1; }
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
xdotool mousemove --window "$window" "$x0" "$y0"
xdotool mousedown 1
for k in $(seq 1 20); do
  xdotool mousemove --window "$window" $((x0 + (x1 - x0) * k / 20)) $((y0 + (y1 - y0) * k / 20))
  sleep 0.03
done
xdotool mouseup 1
for _ in $(seq 100); do
  grep -q '"clip":"voice/finger_dad"' "$trace" && { echo "dad's egg cracked and dad snapped onto his shadow"; exit 0; }
  sleep 0.1
done
echo "the dragged member did not snap"
exit 1
