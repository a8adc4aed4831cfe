#!/usr/bin/env bash
# What a frame costs in a real window: the game under Xvfb with software GL, side
# by side with Godot 3 and with a trivial SDL program, in interleaved rounds:
#   - W0 (a clear and a present) and W1 (1000 tweened sprites) drawn in a 1280x800
#     window, vsync off, ours (build/bench/workload) and Godot's (bench/godot);
#   - CPU per second over 10 s of the game idle on its menu and of the trivial program;
#   - launch time from exec to the first presented frame of the menu (and of the
#     trivial program's first frame);
#   - peak memory of the game in a 1920x1080 window in each scene;
#   - CPU a frame of the rhyme, scene2 and popPlay in a 1920x1080 window drawn by the
#     game's own rasterizer, against the trivial program's in the same window.
# A measuring tool run by hand, not by CI; it installs what it needs (install-deps.sh --bench).
#
#   scripts/bench-window.sh [--rounds N] [--build DIR] [--no-build] [--scene-seconds S]
#                           [--frames-only | --only launch] [--out FILE]
#
# It builds the programs it runs in DIR (default build-bench) unless --no-build is given;
# --frames-only measures the CPU a frame alone; --only launch takes the launch times alone
# (the game's and the trivial program's, in interleaved rounds), which a change to start-up
# is judged by.
#
# How each figure is taken:
#   - W0/W1: each program times its own 3600 frames of 1/60 s of game time and prints
#     the peak resident memory (VmHWM); Godot runs with --fixed-fps 60, so it also
#     steps 1/60 s a frame without waiting for real time.
#   - Idle CPU: the program's user + system time (all threads, /proc/PID/stat) between
#     3 s and 13 s after its start, divided by the time. The presents in that window are
#     counted by the preloaded probe (bench/present_probe.cpp). "Nothing moving" is the
#     game's CPU over the tenths of a second with no present in them nor in the quarter
#     second before (the menu animates now and then and is still in between), set
#     against the trivial program's idle CPU.
#   - Launch: bash's $EPOCHREALTIME just before exec, to the end of the first
#     SDL_RenderPresent made once the game's trace holds the menu's scene line (the
#     probe notes the time after the present returns). The game runs with --trace for
#     this and with a fresh preference file, as a new user's first launch.
#   - Scene memory: GNU time's maximum resident size of the whole run of
#     `fingerfamily --scene NAME --duration S` in a 1920x1080 window.
#   - CPU a frame: the program's user + system time (all threads, /proc/PID/stat) between
#     3 s and 11 s after its start, divided by the presents the probe noted meanwhile;
#     the game runs muted (`--scene NAME --mute`), so that the figure is the frame's.
#     Each round prints its figures with the load average they were taken under.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
rounds=3
scene_seconds=8
out=
rebuild=1
frames_only=0
only=
while (($#)); do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --build) build=$(realpath -m "$2"); shift 2 ;;
    --no-build) rebuild=0; shift ;;
    --scene-seconds) scene_seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --frames-only) frames_only=1; shift ;;
    --only)
      [[ ${2-} == launch ]] || { echo "bench-window.sh: --only takes launch" >&2; exit 2; }
      only=$2; shift 2 ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
    *) echo "bench-window.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/install-deps.sh" --bench

if ((rebuild)); then
  echo "== building in $build"
  cmake -S "$root" -B "$build" -DFF_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j8 --target fingerfamily workload trivial_window present_probe >/dev/null
fi

game=$build/fingerfamily
workload=$build/bench/workload
trivial=$build/bench/trivial_window
probe=$build/bench/libpresent_probe.so
assets=$build/assets
for file in "$game" "$workload" "$trivial" "$probe"; do
  [[ -e $file ]] || { echo "bench-window.sh: $file is missing: build it (drop --no-build)" >&2; exit 1; }
done
godot_project=$root/bench/godot

work=$(mktemp -d)
results=$work/results.tsv
: >"$results"
xvfb_pids=()
cleanup() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb on a free display of the given screen size; sets $display.
start_xvfb() {
  local size=$1 n
  for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pids+=($!)
    for _ in $(seq 50); do
      [[ -e /tmp/.X11-unix/X$n ]] && { display=:$n; return; }
      sleep 0.1
    done
    echo "bench-window.sh: Xvfb :$n did not start" >&2
    exit 1
  done
  echo "bench-window.sh: no free X display" >&2
  exit 1
}

start_xvfb 1280x800
display_small=$display
start_xvfb 1920x1080
display_large=$display
export LIBGL_ALWAYS_SOFTWARE=1
export DISPLAY=$display_small

note() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$results"; }

# "W1 3600 frames: 1234.5 ms (0.343 ms/frame), peak RSS 20.1 MiB" -> "0.343 20.1"
frame_figures() {
  sed -nE 's/^W[01] 3600 frames: .* \(([0-9.]+) ms\/frame\), peak RSS ([0-9.]+) MiB$/\1 \2/p' | head -1
}

run_ours() {  # workload round
  local text figures
  text=$("$workload" "$1" --render 2>"$work/ours.err") || { cat "$work/ours.err" >&2; return 1; }
  figures=$(frame_figures <<<"$text")
  [[ -n $figures ]] || { echo "unexpected output: $text" >&2; return 1; }
  note "$1 ms/frame" ours "$2" "${figures% *}"
  note "$1 peak MiB" ours "$2" "${figures#* }"
  [[ $2 == 1 ]] && sed -n 2p <<<"$text" >"$work/$1.ours.how"
  return 0
}

run_godot() {  # workload round
  local text figures
  text=$(godot3-runner --path "$godot_project" --fixed-fps 60 --audio-driver Dummy "$1" 2>"$work/godot.err") ||
    { tail -5 "$work/godot.err" >&2; return 1; }
  figures=$(frame_figures <<<"$text")
  [[ -n $figures ]] || { echo "unexpected Godot output: $text" >&2; tail -5 "$work/godot.err" >&2; return 1; }
  note "$1 ms/frame" godot "$2" "${figures% *}"
  note "$1 peak MiB" godot "$2" "${figures#* }"
  [[ $2 == 1 ]] && grep -m1 "rendered in" <<<"$text" >"$work/$1.godot.how"
  return 0
}

cpu_ticks() {  # pid -> utime + stime in clock ticks
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

# Idle CPU and presents a second between 3 s and 13 s after the start of a command.
run_idle() {  # who round command...
  local who=$1 round=$2 presents=$work/idle-presents.log samples=$work/idle-samples.txt
  shift 2
  rm -f "$presents"
  : >"$samples"
  FF_PRESENT_LOG=$presents LD_PRELOAD=$probe "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  # The CPU time ten times a second, so that the stretches without a present can be told apart.
  local stop=$((${EPOCHREALTIME/./} + 10000000))
  while ((${EPOCHREALTIME/./} < stop)); do
    echo "$EPOCHREALTIME $(cpu_ticks "$pid")" >>"$samples"
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local figures cpu rate still still_time
  figures=$(python3 - "$samples" "$presents" "$(getconf CLK_TCK)" <<'EOF'
import sys
samples = [tuple(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
try:
    presents = [float(line) for line in open(sys.argv[2]) if line.strip()]
except FileNotFoundError:
    presents = []
hz = float(sys.argv[3])
(t0, c0), (t1, c1) = samples[0], samples[-1]
cpu = (c1 - c0) / hz / (t1 - t0)
rate = sum(t0 <= t < t1 for t in presents) / (t1 - t0)
# Nothing moving: stretches with no present in them nor in the quarter second before,
# when the software rasterizer may still be finishing the last frame.
still_time = still_cpu = 0.0
for (a, ca), (b, cb) in zip(samples, samples[1:]):
    if not any(a - 0.25 <= t < b for t in presents):
        still_time += b - a
        still_cpu += (cb - ca) / hz
still = f"{still_cpu / still_time:.4f}" if still_time >= 1.0 else "nan"
print(f"{cpu:.4f} {rate:.1f} {still} {still_time:.1f}")
EOF
)
  read -r cpu rate still still_time <<<"$figures"
  note "idle CPU s/s" "$who" "$round" "$cpu"
  note "idle presents/s" "$who" "$round" "$rate"
  if [[ $who == game ]]; then
    note "idle CPU s/s, nothing moving" game "$round" "$still"
    note "idle s with nothing moving (of 10)" game "$round" "$still_time"
  else
    note "idle CPU s/s, nothing moving" "$who" "$round" "$cpu"
  fi
}

# Milliseconds from exec to the first present noted by the probe.
run_launch() {  # who round [wait-file wait-text] -- command...
  local who=$1 round=$2 presents=$work/launch-presents.log wait_file= wait_text=
  shift 2
  if [[ $1 != -- ]]; then wait_file=$1 wait_text=$2; shift 2; fi
  shift
  rm -f "$presents"
  local t0
  (
    export FF_PRESENT_LOG=$presents LD_PRELOAD=$probe
    if [[ -n $wait_file ]]; then export FF_PRESENT_WAIT_FILE=$wait_file FF_PRESENT_WAIT_TEXT=$wait_text; fi
    echo "$EPOCHREALTIME" >"$work/t0"
    exec "$@"
  ) >/dev/null 2>&1 || true
  t0=$(cat "$work/t0")
  if [[ ! -s $presents ]]; then
    echo "bench-window.sh: $who presented nothing" >&2
    note "launch ms" "$who" "$round" nan
    return
  fi
  note "launch ms" "$who" "$round" "$(python3 -c "print(round(($(head -1 "$presents") - $t0) * 1000, 1))")"
}

run_scene_memory() {  # scene round
  DISPLAY=$display_large /usr/bin/time -f %M -o "$work/time.out" \
    "$game" --windowed --size 1920x1080 --assets "$assets" --prefs "$work/prefs-scenes.json" \
    --scene "$1" --duration "$scene_seconds" >/dev/null 2>&1 || true
  # A run that failed has GNU time's note on the line before the figure.
  note "peak MiB 1920x1080: $1" ours "$2" "$(tail -1 "$work/time.out" | awk '{ printf "%.1f", $1 / 1024 }')"
}

run_trivial_memory() {  # round
  DISPLAY=$display_large /usr/bin/time -f %M -o "$work/time.out" \
    "$trivial" --width 1920 --height 1080 --seconds 3 >/dev/null 2>&1 || true
  note "peak MiB 1920x1080: trivial program" trivial "$1" "$(tail -1 "$work/time.out" | awk '{ printf "%.1f", $1 / 1024 }')"
}

# Milliseconds of CPU (all threads) a presented frame between 3 s and 11 s after the start.
run_frame_cpu() {  # command...
  local presents=$work/frame-presents.log
  rm -f "$presents"
  DISPLAY=$display_large FF_PRESENT_LOG=$presents LD_PRELOAD=$probe "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local t0=$EPOCHREALTIME c0 t1 c1
  c0=$(cpu_ticks "$pid")
  sleep 8
  t1=$EPOCHREALTIME
  c1=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  python3 - "$presents" "$t0" "$t1" "$c0" "$c1" "$(getconf CLK_TCK)" <<'EOF'
import sys
try:
    presents = [float(line) for line in open(sys.argv[1]) if line.strip()]
except FileNotFoundError:
    presents = []
t0, t1, c0, c1, hz = map(float, sys.argv[2:7])
frames = sum(t0 <= t < t1 for t in presents)
print(f"{1000 * (c1 - c0) / hz / frames:.3f}" if frames else "nan", f"{frames / (t1 - t0):.1f}")
EOF
}

# The trivial program, then each scene, one after the other; the round's line says how loaded
# the machine was.
frame_scenes=(rhyme scene2 popPlay)
run_frame_round() {  # round
  local figures line trivial_ms ms rate scene
  line="round $1, load average $(cut -d' ' -f1-3 /proc/loadavg): CPU a frame:"
  figures=$(run_frame_cpu "$trivial" --width 1920 --height 1080 --seconds 14)
  read -r trivial_ms rate <<<"$figures"
  line+=" trivial $trivial_ms ms ($rate frames/s)"
  for scene in "${frame_scenes[@]}"; do
    figures=$(run_frame_cpu "$game" --windowed --size 1920x1080 --assets "$assets" \
      --prefs "$work/prefs-frames.json" --scene "$scene" --mute --duration 14)
    read -r ms rate <<<"$figures"
    note "CPU ms/frame 1920x1080: $scene" ours "$1" "$ms"
    note "CPU ms/frame 1920x1080: $scene" trivial "$1" "$trivial_ms"
    line+=", $scene $ms ms ($rate frames/s)"
  done
  echo "$line"
}

# Every scene a player can be in; start and InitializingScene only lead to the menu.
scenes=()
for file in "$assets"/scenes/*.json; do
  name=$(basename "$file" .json)
  [[ $name == start || $name == InitializingScene ]] && continue
  scenes+=("$name")
done

menu_line='{"ev":"scene","name":"menu"'
for round in $(seq "$rounds"); do
  echo "== round $round of $rounds"
  # Other work on the machine slows software GL most: the load is part of the result.
  note "load average (1 min)" machine "$round" "$(cut -d' ' -f1 /proc/loadavg)"
  [[ -z $only ]] && run_frame_round "$round"
  ((frames_only)) && continue
  if [[ -z $only ]]; then
    for w in W0 W1; do
      run_ours "$w" "$round"
      run_godot "$w" "$round"
    done
    run_idle game "$round" "$game" --windowed --size 1280x800 --assets "$assets" \
      --prefs "$work/prefs-idle.json" --duration 14
    run_idle trivial "$round" "$trivial" --width 1280 --height 800 --seconds 14
  fi
  rm -f "$work/prefs-launch.json" "$work/launch-trace.jsonl"
  run_launch game "$round" "$work/launch-trace.jsonl" "$menu_line" -- \
    "$game" --windowed --size 1280x800 --assets "$assets" --prefs "$work/prefs-launch.json" \
    --trace "$work/launch-trace.jsonl" --duration 1
  run_launch trivial "$round" -- "$trivial" --width 1280 --height 800 --seconds 1
  [[ -n $only ]] && continue
  for scene in "${scenes[@]}"; do run_scene_memory "$scene" "$round"; done
  run_trivial_memory "$round"
done

report=$(python3 - "$results" "$work" <<'EOF'
import collections, statistics, sys, os

rows = collections.defaultdict(lambda: collections.defaultdict(list))
order = []
for line in open(sys.argv[1]):
    metric, who, _round, value = line.rstrip("\n").split("\t")
    if metric not in rows:
        order.append(metric)
    rows[metric][who].append(float(value))

def median(values):
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")

def cell(values):
    if not values:
        return "-"
    return f"{median(values):.3f}" if median(values) < 10 else f"{median(values):.1f}"

def spread(values):
    return " ".join(f"{v:g}" for v in values)

def verdict(metric, ours, other):
    if metric == "W1 ms/frame":
        return f"Godot/ours {other / ours:.2f}x; target >= 2x: {'met' if other / ours >= 2 else 'NOT met'}"
    if metric == "W0 ms/frame":
        return f"ours/Godot {ours / other:.2f}x; target <= 1x: {'met' if ours <= other else 'NOT met'}"
    if metric == "idle CPU s/s":
        return f"game/trivial {ours / other:.2f}x; target <= 1.2x: {'met' if ours <= 1.2 * other else 'NOT met'}"
    if metric == "idle CPU s/s, nothing moving":
        return f"game/trivial {ours / other:.2f}x; target <= 0.1x: {'met' if ours <= 0.1 * other else 'NOT met'}"
    if metric == "launch ms":
        if other != other:
            return f"target <= 230 ms: {'met' if ours <= 230 else 'NOT met'}"
        return (f"game/trivial {ours / other:.2f}x; target <= 2x: "
                f"{'met' if ours <= 2 * other else 'NOT met'}")
    if metric == "CPU ms/frame 1920x1080: rhyme":
        return f"ours/trivial {ours / other:.2f}x; target <= 1.5x: {'met' if ours <= 1.5 * other else 'NOT met'}"
    if metric.startswith("CPU ms/frame"):
        return f"ours/trivial {ours / other:.2f}x"
    if metric.startswith("peak MiB 1920x1080"):
        return f"target <= 120 MiB: {'met' if ours <= 120 else 'NOT met'}"
    return ""

print(f"{'measure':<34} {'ours/game':>10} {'Godot/trivial':>14}  rounds (ours | other)  verdict")
for metric in order:
    whos = rows[metric]
    ours = whos.get("ours") or whos.get("game") or whos.get("machine") or []
    other = whos.get("godot") or whos.get("trivial") or []
    print(f"{metric:<34} {cell(ours):>10} {cell(other):>14}  {spread(ours)} | {spread(other)}  "
          f"{verdict(metric, median(ours), median(other)) if ours and (other or metric.startswith(('launch', 'peak MiB 1920'))) else ''}")
for name in sorted(os.listdir(sys.argv[2])):
    if name.endswith(".how"):
        print(open(os.path.join(sys.argv[2], name)).read().strip())
EOF
)
echo
echo "Medians of $rounds interleaved rounds, Xvfb $display_small (1280x800) and $display_large (1920x1080), LIBGL_ALWAYS_SOFTWARE=1, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$report"
if [[ -n $out ]]; then
  { echo "$report"; echo; cat "$results"; } >"$out"
fi
