#!/usr/bin/env bash
# A newcomer's first play on a fresh Debian: in the clean-install test's chroot
# (debian_chroot.sh), the committed source tree and `bash scripts/play.sh` as the README
# gives it, headless for a few seconds. It must install only what building and playing need
# (none of the tests', packaging's, the browser's or the benchmarks' packages), build the
# game and reach its menu. Prints what it installed and how long each step took.
#
#   fresh_play.sh [CHROOT_CACHE]    by hand, as root (default cache: build-package/clean-install)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
source "$here/debian_chroot.sh"

# Packages that only the other tasks need; play.sh must not bring any of them.
not_for_play=(libgtest-dev libbenchmark-dev xvfb xdotool aubio-tools sox clang-tidy clang
  lintian debootstrap emscripten chromium godot3-runner faketime ccache)

if [[ ${1:-} == --inside ]]; then
  run="$3"
  MountChroot "$2" "$run" "$4"
  mkdir -p "$root/tmp/src"
  git -C "$repo" archive HEAD | tar -x -C "$root/tmp/src"
  InChroot apt-get update -q >"$run/update.log" 2>&1 || { tail "$run/update.log"; fail "apt-get update"; }
  InChroot dpkg-query -W -f '${Package}\n' | sort >"$run/before.txt"
  start=$SECONDS
  InChroot bash -c 'cd /tmp/src && bash scripts/play.sh --headless --duration 3 \
    --trace /tmp/trace.jsonl' >"$run/play.log" 2>&1 || { tail -30 "$run/play.log"; fail "play.sh"; }
  echo "play.sh: installed, built and played in $((SECONDS - start)) s"
  grep -m1 "^installing" "$run/play.log" | cut -c1-200 || true
  grep -q '"ev":"scene","name":"menu"' "$root/tmp/trace.jsonl" || fail "the menu never came"
  InChroot dpkg-query -W -f '${Package}\n' | sort >"$run/after.txt"
  brought=$(comm -13 "$run/before.txt" "$run/after.txt")
  echo "$(wc -l <<<"$brought") packages came with it"
  for p in "${not_for_play[@]}"; do
    grep -qx "$p" <<<"$brought" && fail "play.sh installed $p, which only another task needs"
  done
  echo "none of them is another task's"
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cache="${1:-${FF_CHROOT_CACHE:-$repo/build-package/clean-install}}"
mkdir -p "$cache"
MakeChroot "$cache" "$scratch"
run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$scratch" "$run"' EXIT
unshare --mount --propagation private bash "$0" --inside "$base" "$run" "$cache/archives"
