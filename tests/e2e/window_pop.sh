#!/usr/bin/env bash
# In a real window under Xvfb: a real mouse click on a rising balloon in "popPlay"
# pops it (its pop is heard in the trace). Seed 16 draws the balloon play.
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
snapshots=()
for t in 3 3.5 4 4.5 5 5.5 6 6.5 7 7.5 8; do snapshots+=(--snapshot "$t"); done
StartGame "$program" --scene popPlay --seed 16 --duration 40 "${snapshots[@]}"
popped() { grep -q '"clip":"toys/balloon_pop_' "$trace"; }
seen=0
for _ in $(seq 600); do
  count="$(grep -c '"ev":"snapshot"' "$trace" 2>/dev/null || true)"
  if [[ "${count:-0}" -gt "$seen" ]]; then
    seen="$count"
    # The latest snapshot's balloon nearest the middle of the window; the click
    # goes to its round part a little above, where it will have risen to.
    point="$(python3 - "$trace" <<'PY' 2>/dev/null || true
import json, sys
last = None
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("ev") == "snapshot":
        last = e
best = None
for o in last["objects"] if last else []:
    if not o["path"].startswith("PlayArea/") or "rect" not in o:
        continue
    x, y, w, h = o["rect"]
    cx, cy = x + w / 2, y + h / 2 - 0.14 * h - 12
    if 100 < cx < 1180 and 80 < cy < 520:
        d = abs(cx - 640) + abs(cy - 300)
        if best is None or d < best[0]:
            best = (d, cx, cy)
if best:
    print("%d %d" % (best[1], best[2]))
PY
)"
    if [[ -n "$point" ]]; then
      read -r x y <<<"$point"
      xdotool mousemove --window "$window" "$x" "$y" click 1
      for _ in $(seq 10); do popped && { echo "a real click popped a balloon"; exit 0; }; sleep 0.05; done
    fi
  fi
  sleep 0.05
done
echo "no balloon popped"
exit 1
