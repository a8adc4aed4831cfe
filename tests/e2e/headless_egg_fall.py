#!/usr/bin/env python3
"""Headless, as a scripted child plays it: "eggFallGame" with an input script that
taps every egg where a snapshot shows it and drags each member onto its shadow.
The trace shows the eggs landing 0.4 s apart, the hint shaking an egg until the
first break and never after, every egg's shell gone 5 s after its break, and the
next play scene 18 s after the fifth snap."""
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

program = sys.argv[1]
# ctest gives every test one date, so the run does not hang on today's.
DATE = ["--date", os.environ["FF_TEST_DATE"]] if "FF_TEST_DATE" in os.environ else []
MEMBERS = ["dad", "mom", "bro", "sis", "baby"]
FIRST_TAP = 8.0  # after two hints
PER_MEMBER = 1.5


def run(work, name, *args):
    trace = work / (name + ".jsonl")
    subprocess.run([program, "--headless", "--seed", "11", *DATE, "--prefs", str(work / "prefs.json"),
                    "--trace", str(trace), *args], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return [json.loads(line) for line in trace.read_text().splitlines()]


def centre(obj):
    x, y, w, h = obj["rect"]
    return x + w / 2, y + h / 2


def snapshots(events):
    return {round(e["t"], 2): {o["name"]: o for o in e["objects"]}
            for e in events if e["ev"] == "snapshot"}


def fail(message):
    print(message)
    sys.exit(1)


with tempfile.TemporaryDirectory() as scratch:
    work = Path(scratch)
    first = snapshots(run(work, "look", "--scene", "eggFallGame", "--duration", "3.1",
                          "--snapshot", "3"))[3.0]
    lines, taps = [], {}
    for k, member in enumerate(MEMBERS):
        t = FIRST_TAP + k * PER_MEMBER
        (x, y), (sx, sy) = centre(first[member]), centre(first[member + "_shadow"])
        taps[member] = t
        lines += [f"{t:.3f} down {x:.0f} {y:.0f}", f"{t + 0.05:.3f} up {x:.0f} {y:.0f}"]
        # The member can be carried half a second after the break.
        d = t + 0.7
        lines.append(f"{d:.3f} down {x:.0f} {y:.0f}")
        for step in range(1, 21):
            f = step / 20
            lines.append(f"{d + 0.02 * step:.3f} move {x + (sx - x) * f:.0f} {y + (sy - y) * f:.0f}")
        lines.append(f"{d + 0.45:.3f} up {sx:.0f} {sy:.0f}")
    script = work / "input.txt"
    script.write_text("\n".join(lines) + "\n")
    looks = [3.25, 6.75, 10.25, 13.75]
    gone = [t for m in MEMBERS for t in (taps[m] + 4.95, taps[m] + 5.05)]
    args = ["--scene", "eggFallGame", "--duration", "45", "--input", str(script)]
    for t in looks + gone:
        args += ["--snapshot", f"{t:.2f}"]
    events = run(work, "play", *args)
    shots = snapshots(events)
    pieces = {round(e["t"], 2): sum(1 for o in e["objects"] if o["name"].startswith("eggPiece_"))
              for e in events if e["ev"] == "snapshot"}
    start = next(e["t"] for e in events if e["ev"] == "scene" and e["name"] == "eggFallGame")

    falls = [e["t"] - start for e in events if e.get("clip") == "play/egg_fall" and e["t"] < FIRST_TAP]
    if len(falls) != 5 or any(abs(b - a - 0.4) > 0.02 for a, b in zip(falls, falls[1:])):
        fail(f"the eggs did not fall 0.4 s apart: {falls}")

    def displaced(shot):
        """The intact eggs that are off their landing slot (a hint's shake)."""
        return [m for m in MEMBERS if shot[m]["sprite"].startswith(("play/egg_", "rhyme/choc"))
                and abs(shot[m]["pos"][0] - first[m]["pos"][0]) + abs(shot[m]["pos"][1] - first[m]["pos"][1]) > 0.01]

    for t in looks:
        moved = displaced(shots[round(t, 2)])
        if t < FIRST_TAP and len(moved) != 1:
            fail(f"no hint at {t}: {moved}")
        if t > FIRST_TAP and moved:
            fail(f"an egg still shook at {t} after the first break: {moved}")

    for member in MEMBERS:
        before, after = pieces[round(taps[member] + 4.95, 2)], pieces[round(taps[member] + 5.05, 2)]
        if before - after != 3:
            fail(f"{member}'s shell did not go 5 s after its break: {before} -> {after}")

    snaps = [e["t"] for e in events if str(e.get("clip", "")).startswith("voice/finger_")]
    if len(snaps) != 5:
        fail(f"not every member snapped: {len(snaps)}")
    nxt = [e for e in events if e["ev"] == "scene" and e["t"] > snaps[-1]]
    if not nxt or abs(nxt[0]["t"] - snaps[-1] - 18.0) > 0.05 or nxt[0]["name"] not in ("scene2", "scene3", "eggFallGame"):
        fail(f"the next play scene did not come 18 s after the fifth snap: {nxt[:1]}")
    print(f"eggs fell at {[round(t, 2) for t in falls]}; next scene {nxt[0]['name']} "
          f"{nxt[0]['t'] - snaps[-1]:.2f} s after the fifth snap")
