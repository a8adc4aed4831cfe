#!/usr/bin/env bash
# Full screen under Xvfb: key mashing (Alt+Tab, Alt+F4, Super, Escape, a quick Ctrl+Alt+Q and
# random letters) leaves the game running; Ctrl+Alt+Q held for 3 s ends it.
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
# Full screen makes X and the GL driver load modules of their own that are
# unloaded before exit, so LeakSanitizer sees their one-time state as leaks it
# cannot even name; the game's own leaks are looked for by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$program" --size 1280x720 --prefs "$work/prefs.json" --trace "$trace" --duration 60 &
game=$!
for _ in $(seq 200); do
  grep -q '"ev":"scene","name":"menu"' "$trace" 2>/dev/null && break
  sleep 0.1
done
grep -q '"ev":"scene","name":"menu"' "$trace" || { echo "the menu never came"; exit 1; }

keys=(alt+Tab alt+F4 super Super_L Escape ctrl+alt+q ctrl+q alt+q ctrl+w ctrl+alt+Delete
  a s d f j k l q space Return BackSpace F1 F11 Up Down)
for seed in 1 2 3; do
  RANDOM=$seed
  for _ in $(seq 20); do xdotool key --delay 20 "${keys[RANDOM % ${#keys[@]}]}"; done
done
sleep 0.5
kill -0 "$game" 2>/dev/null || { echo "key mashing ended the game"; exit 1; }
if grep -q '"ev":"quit"' "$trace"; then echo "key mashing quit the game"; exit 1; fi

HoldQuitChord
echo "mashing kept the game, the held chord ended it"
