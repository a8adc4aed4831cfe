#!/usr/bin/env bash
# Under Xvfb with openbox, a window manager with keyboard shortcuts of its own, and another
# program's window beside the game:
# - windowed, the game waits while another window has the focus: its game time stands
#   still from the pause to the resume, and it goes on when it has the focus back;
# - full screen, key mashing over many seeds (openbox's Alt+Tab, Alt+F4, Super and desktop
#   keys among them) never takes the focus from the game nor ends it, each key press is
#   answered with a sparkle's sound a few times a second at most, and Ctrl+Alt+Q held 3 s
#   ends the game.
set -euo pipefail
program="$1"
seeds="${2:-12}"
source "$(dirname "$0")/window.sh"
command -v openbox >/dev/null && command -v xmessage >/dev/null && command -v xprop >/dev/null ||
  { echo "openbox, xmessage or xprop missing"; exit 77; }
# Full screen makes X and the GL driver load modules of their own that are unloaded before
# exit; LeakSanitizer cannot name their one-time state (see window_keys.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Only the processes this test started (an empty id would make kill signal the whole group).
trap 'for p in ${game:-} ${other:-} ${wm:-} ${xvfb:-}; do kill "$p" 2>/dev/null || true; done
rm -rf "$work"' EXIT

# A loaded machine can be slow to bring openbox up, and an openbox that lost its first
# connection ends: it is started again once, and its log shown if it never comes.
StartWindowManager() {
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 150); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
if ! StartWindowManager; then
  kill "$wm" 2>/dev/null || true
  StartWindowManager || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
fi
xmessage -name other -geometry 320x120+20+20 "another program" &
other=$!
otherWindow=""
for _ in $(seq 100); do
  otherWindow="$(xdotool search --name '^other$' 2>/dev/null | head -1 || true)"
  [[ -n "$otherWindow" ]] && break
  sleep 0.1
done
[[ -n "$otherWindow" ]] || { echo "no other window"; exit 1; }

WaitFor() {  # WaitFor PATTERN FILE SECONDS
  for _ in $(seq $(($3 * 10))); do
    grep -q "$1" "$2" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
Active() { xdotool getactivewindow 2>/dev/null || true; }

# ---- windowed: away and back ------------------------------------------------
StartGame "$program" --scene scene2 --duration 120
WaitFor '"ev":"scene","name":"scene2"' "$trace" 30 || { echo "the scene never came"; exit 1; }
for _ in $(seq 50); do [[ "$(Active)" == "$window" ]] && break; sleep 0.1; done
[[ "$(Active)" == "$window" ]] || { echo "the new game window did not get the focus"; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$otherWindow"
WaitFor '"ev":"pause"' "$trace" 10 || { echo "the game did not pause when another window took the focus"; exit 1; }
sleep 2
xdotool windowactivate --sync "$window"
WaitFor '"ev":"resume"' "$trace" 10 || { echo "the game did not go on with the focus back"; exit 1; }
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
pause = next(e for e in events if e["ev"] == "pause")
resume = next(e for e in events if e["ev"] == "resume")
if pause["t"] != resume["t"]:
    sys.exit("game time went on while away: %.3f s to %.3f s" % (pause["t"], resume["t"]))
PY
# With the focus back, a key press is answered at a later game time.
xdotool key a
WaitFor '"clip":"fx/touch_twinkle"' "$trace" 10 || { echo "no answer to a key after the resume"; exit 1; }
python3 - "$trace" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
resume = next(e for e in events if e["ev"] == "resume")
answer = next(e for e in events if e.get("clip") == "fx/touch_twinkle")
if answer["t"] <= resume["t"]:
    sys.exit("the game did not go on after the resume")
PY
xdotool key Escape
wait "$game" || { echo "the windowed game did not exit cleanly"; exit 1; }
game=""

# ---- full screen: mashing under the window manager ----------------------------
trace="$work/full.jsonl"
"$program" --size 1280x720 --scene scene2 --prefs "$work/prefs.json" --trace "$trace" --duration 300 &
game=$!
WaitFor '"ev":"scene","name":"scene2"' "$trace" 30 || { echo "the scene never came"; exit 1; }
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name "Finger Family" 2>/dev/null | head -1 || true)"
  [[ -n "$window" && "$(Active)" == "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" && "$(Active)" == "$window" ]] || { echo "the full-screen game did not get the focus"; exit 1; }
sleep 0.5

keys=(alt+Tab alt+shift+Tab ctrl+alt+Tab alt+F4 alt+Escape alt+space super Super_L super+d super+e
  super+F1 super+shift+Right ctrl+alt+Left ctrl+alt+Right shift+alt+Up Print alt+Print Escape
  ctrl+alt+q ctrl+q alt+q ctrl+w ctrl+alt+Delete a s d f j k l q space Return BackSpace F1 F11)
start=$SECONDS
for seed in $(seq "$seeds"); do
  RANDOM=$seed
  for _ in $(seq 20); do xdotool key --delay 15 "${keys[RANDOM % ${#keys[@]}]}"; done
  kill -0 "$game" 2>/dev/null || { echo "seed $seed: key mashing ended the game"; exit 1; }
  [[ "$(Active)" == "$window" ]] || { echo "seed $seed: key mashing took the focus from the game"; exit 1; }
done
mashed=$((SECONDS - start + 1))
sleep 0.5
kill -0 "$game" 2>/dev/null || { echo "key mashing ended the game"; exit 1; }
if grep -q '"ev":"quit"' "$trace"; then echo "key mashing quit the game"; exit 1; fi
if grep -q '"ev":"pause"' "$trace"; then echo "key mashing took the focus from the game"; exit 1; fi
answers="$(grep -c '"clip":"fx/touch_twinkle"' "$trace" || true)"
((answers > 0)) || { echo "no key press was answered"; exit 1; }
# At most four answers a second, whatever the scene's own touches add (none here).
((answers <= 4 * mashed + 4)) || { echo "$answers answers in $mashed s of mashing"; exit 1; }

HoldQuitChord
game=""
echo "away and back paused and resumed; $seeds seeds of mashing kept the game and its focus" \
  "($answers answers); the held chord ended it"
