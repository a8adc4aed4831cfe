# Shared by the window tests: an Xvfb display, and the game started in a window on it.
# Sourced; sets `work` (a scratch folder), `trace` and `window` (the game's X window).
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
work="$(mktemp -d)"
trace="$work/trace.jsonl"
# Only the processes this test started: `kill 0`, which an unset id used to become, signals the
# whole process group, the test runner and everything it runs.
trap 'for p in ${game:-} ${xvfb:-}; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and writes its number, so tests can run side by side.
# -noreset: by default the server resets as its last client leaves, and a client connecting
# in that moment is refused.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")" SDL_AUDIODRIVER=dummy
# A game started before the server answers finds no display; a busy two-core machine can
# take many seconds to bring the server up.
answered=0
for _ in $(seq 300); do
  xdotool getmouselocation >/dev/null 2>&1 && { answered=1; break; }
  sleep 0.1
done
((answered)) || { echo "Xvfb on $DISPLAY does not answer"; exit 1; }

# StartGame PROGRAM ARGS...: the game in a 1280x720 window on the tests' date, writing the trace; drawn by
# what FF_WINDOW_RENDERER names (gl, software), else as the game picks.
StartGame() {
  local attempt
  # A display that stopped answering between the check above and the game's start (a busy
  # machine) makes the game refuse its window, saying so: the game is started again.
  for attempt in 1 2 3; do
    LaunchGame "$@" && return 0
    grep -q "no display to show the window on" "$work/game.log" || break
    echo "the display did not answer the game (attempt $attempt); starting it again"
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  done
  cat "$work/game.log"
  exit 1
}

# LaunchGame PROGRAM ARGS...: one start of the game; fails when it ends before its window shows.
LaunchGame() {
  local program="$1"
  shift
  "$program" --windowed --size 1280x720 --prefs "$work/prefs.json" --trace "$trace" \
    ${FF_TEST_DATE:+--date "$FF_TEST_DATE"} \
    ${FF_WINDOW_RENDERER:+--renderer "$FF_WINDOW_RENDERER"} "$@" 2> >(tee "$work/game.log" >&2) &
  game=$!
  window=""
  # A sanitizer build on a busy machine can take many seconds to open its window. The
  # window is the game's by its process and title, or by its title alone (the only game on
  # this display) when the property naming its process cannot be read.
  for _ in $(seq 600); do
    window="$(xdotool search --pid "$game" --name "Finger Family" 2>/dev/null | head -1 || true)"
    [[ -n "$window" ]] ||
      window="$(xdotool search --name "^Finger Family$" 2>/dev/null | head -1 || true)"
    [[ -n "$window" ]] && return 0
    if ! kill -0 "$game" 2>/dev/null; then
      wait "$game" && status=0 || status=$?
      sleep 0.2  # the log's last lines
      echo "the game ended (status $status) before its window was found after ${SECONDS} s;" \
        "windows: $(xdotool search --name . getwindowname %@ 2>&1 | head -5 | tr '\n' ';')"
      return 1
    fi
    sleep 0.1
  done
  echo "no game window on $DISPLAY: $(xdotool search --name . getwindowname %@ 2>&1 | head -5 | tr '\n' ';')"
  exit 1
}

# SnapshotCentres NAME...: waits for the trace's first snapshot and prints the
# screen centre ("X Y") of each named object, in order, on one line.
SnapshotCentres() {
  local points=""
  for _ in $(seq 600); do
    points="$(python3 - "$trace" "$@" <<'PY' 2>/dev/null || true
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("ev") == "snapshot":
        objects = {o["name"]: o for o in e["objects"] if "rect" in o}
        def centre(name):
            x, y, w, h = objects[name]["rect"]
            return "%d %d" % (x + w / 2, y + h / 2)
        print(" ".join(centre(name) for name in sys.argv[2:]))
        break
PY
)"
    [[ -n "$points" ]] && break
    sleep 0.1
  done
  [[ -n "$points" ]] || { echo "no snapshot in the trace" >&2; return 1; }
  echo "$points"
}

# MouseDrag X0 Y0 X1 Y1: a real press at the first point, a carry in small steps
# and the release at the second, in the game window's pixels.
MouseDrag() {
  local x0="$1" y0="$2" x1="$3" y1="$4"
  xdotool mousemove --window "$window" "$x0" "$y0"
  xdotool mousedown 1
  for k in $(seq 1 20); do
    xdotool mousemove --window "$window" $((x0 + (x1 - x0) * k / 20)) $((y0 + (y1 - y0) * k / 20))
    sleep 0.03
  done
  xdotool mouseup 1
}

# HeardWithin CLIP SECONDS: whether the clip is played, by the trace, in time.
HeardWithin() {
  for _ in $(seq $(($2 * 10))); do
    grep -q "\"clip\":\"$1\"" "$trace" && return 0
    sleep 0.1
  done
  return 1
}

# HoldQuitChord: holds Ctrl+Alt+Q until the game ends (10 s at most) and fails unless
# it ended, after at least 2 s of holding, with a clean exit.
HoldQuitChord() {
  xdotool keydown ctrl+alt+q
  local start=$SECONDS
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  xdotool keyup ctrl+alt+q
  if kill -0 "$game" 2>/dev/null; then echo "the held chord did not end the game"; exit 1; fi
  ((SECONDS - start >= 2)) || { echo "the chord ended the game before it was held 3 s"; exit 1; }
  wait "$game" || { echo "the game did not exit cleanly"; exit 1; }
}

# DistinctColours FILE: how many colours an 8-bit RGB or RGBA PNG (the game's own
# screenshots) holds; a window drawn with nothing, or one flat colour, has one or two.
DistinctColours() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, chunks, header = 8, [], None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        chunks.append(body)
    pos += 12 + length
width, height, depth, colour = header[:4]
size = {2: 3, 6: 4}[colour]
raw, stride, rows, previous = zlib.decompress(b"".join(chunks)), width * size, [], bytearray(width * size)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - size] if i >= size else 0
        b, c = previous[i], previous[i - size] if i >= size else 0
        p = a + b - c
        predictor = [0, a, b, (a + b) // 2,
                     a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c][kind]
        line[i] = (line[i] + predictor) & 0xFF
    rows.append(bytes(line))
    previous = line
print(len({row[i:i + 3] for row in rows[::4] for i in range(0, stride, size * 4)}))
PY
}
