#!/usr/bin/env bash
# In a real window under Xvfb: the menu is drawn in the window, a short click on the parents' settings button does
# nothing, a 2-s press opens the adult check, and the asked numbers clicked in order
# open the panel (its click sound shows in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --duration 20 --screenshot "4:$work/menu.png"
# Start-up, then the menu (a slow machine or a sanitizer build takes longer).
for _ in $(seq 200); do
  grep -q '"ev":"scene","name":"menu"' "$trace" 2>/dev/null && break
  sleep 0.1
done
grep -q '"ev":"scene","name":"menu"' "$trace" || { echo "the menu never came"; exit 1; }
sleep 0.5
# What the window showed of the menu, read back from where it was drawn.
for _ in $(seq 100); do [[ -s "$work/menu.png" ]] && break; sleep 0.1; done
colours="$(DistinctColours "$work/menu.png")"
if ((colours < 100)); then echo "the menu's screenshot holds only $colours colours"; exit 1; fi
opened() { grep -c '"clip":"click"' "$trace" || true; }
# The settings button sits in the top right corner, 22 px in, 92 px wide at 720 px.
xdotool mousemove --window "$window" 1212 68
xdotool mousedown 1; sleep 0.3; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" != 0 ]]; then echo "a short click opened the settings"; exit 1; fi
# Longer than 2 s: a slow machine's game clock may run behind the real one.
xdotool mousedown 1; sleep 3.5; xdotool mouseup 1
sleep 0.5
if [[ "$(opened)" != 0 ]]; then echo "the hold opened the settings without the check"; exit 1; fi
for _ in $(seq 50); do
  grep -q '"object":"GateNumbers","size":46,"t"' "$trace" && break
  sleep 0.1
done
# The keys' places from the check's words and key labels in the trace (a 720-px
# window: keys 82 px apart, the row 85 px below the middle).
clicks="$(python3 - "$trace" <<'PY'
import json, sys
texts = {}
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("ev") == "text":
        texts[e["object"]] = e["text"]
words = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
keys = {texts["GateKey%dLabel" % i]: i for i in range(10)}
for word in texts["GateNumbers"].split(","):
    i = keys[str(words.index(word.strip()))]
    print(640 - 369 + 82 * i, 360 + 85)
PY
)" || { echo "the check did not show its numbers"; exit 1; }
while read -r x y; do
  xdotool mousemove --window "$window" "$x" "$y"
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
  sleep 0.3
done <<<"$clicks"
sleep 0.5
if [[ "$(opened)" == 0 ]]; then echo "the passed check did not open the settings"; exit 1; fi
echo "short click ignored, 2-s press and the check opened the settings"
