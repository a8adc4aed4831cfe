#!/usr/bin/env bash
# The Debian package on a clean machine: lintian finds nothing to say; in a fresh Debian chroot
# `apt-get install ./fingerfamily_*.deb` brings in everything it needs, a user runs the game
# from another folder through the PATH of a login shell and through the menu entry's Exec line
# (full screen under Xvfb), and `apt-get remove --purge` leaves none of the package's files
# while the user's settings in ~/.config/fingerfamily stay.
#
#   clean_install.sh PACKAGE.deb            by hand, on a package that scripts/package.sh made
#   clean_install.sh --build CMAKE BUILD    packages the build folder with cpack first (ctest)
#
# The chroot is made once by debootstrap, from the Debian mirror this machine's apt uses, and
# kept in FF_CHROOT_CACHE (default: clean-install/ in the build folder, or beside the package)
# with the packages apt downloads; each run works on an overlay of it, so the cache stays clean.
# Skips (77) without root, debootstrap or a reachable mirror.
set -euo pipefail
suite=bookworm
here="$(cd "$(dirname "$0")" && pwd)"

skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAIL: $*"
  exit 1
}

# The chroot half runs in a mount namespace of its own (below), so that every mount ends with it.
if [[ ${1:-} == --inside ]]; then
  source "$here/clean_install_inside.sh"
  exit
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [[ ${1:-} == --build ]]; then
  cmake_command="$2"
  build="$(cd "$3" && pwd)"
  cache="${FF_CHROOT_CACHE:-$build/clean-install}"
  cpack_command="$(dirname "$cmake_command")/cpack"
  (cd "$scratch" && "$cpack_command" -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) ||
    { tail -20 "$scratch/cpack.log"; fail "cpack could not make the package"; }
  deb=$(ls "$scratch"/fingerfamily_*.deb)
else
  [[ -f ${1:-} ]] || fail "usage: $0 PACKAGE.deb | $0 --build CMAKE BUILD"
  deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  cache="${FF_CHROOT_CACHE:-$(dirname "$deb")/clean-install}"
fi
start=$SECONDS

# lintian's errors and warnings are faults; its overrides (share/lintian/overrides) say why.
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh installs it)"
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.txt" 2>&1 ||
  { cat "$scratch/lintian.txt"; fail "lintian"; }
echo "lintian passed in $((SECONDS - start)) s"
sed 's/^/  /' "$scratch/lintian.txt"

[[ $(id -u) == 0 ]] || skip "a chroot needs root"
command -v debootstrap >/dev/null || skip "debootstrap is missing"
command -v unshare >/dev/null || skip "unshare is missing"
# The chroot's apt sources are this machine's entries for the suite, its updates and security.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  sort -u | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 { sub("/$", "", $1); print "deb " $0 }' \
  >"$scratch/sources.list"
mirror=$(awk -v suite="$suite" '$3 == suite { print $2; exit }' "$scratch/sources.list")
[[ -n $mirror ]] || skip "this machine's apt has no Debian $suite sources to copy"
timeout 20 python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=15)' \
  "$mirror/dists/$suite/Release" 2>/dev/null || skip "cannot reach the Debian mirror $mirror"

mkdir -p "$cache/archives/partial"
base="$cache/$suite"
if [[ ! -f "$cache/$suite.made" ]]; then
  echo "making the $suite chroot in $base (once)"
  rm -rf "$base"
  debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -20 "$cache/debootstrap.log"; fail "debootstrap"; }
  cp "$scratch/sources.list" "$base/etc/apt/sources.list"
  # Nothing a package installs starts a service in the chroot.
  printf '#!/bin/sh\nexit 101\n' >"$base/usr/sbin/policy-rc.d"
  chmod 755 "$base/usr/sbin/policy-rc.d"
  useradd --root "$base" --create-home --shell /bin/bash parent
  date >"$cache/$suite.made"
  echo "chroot made in $((SECONDS - start)) s"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$scratch" "$run"' EXIT
unshare --mount --propagation private bash "$0" --inside "$deb" "$base" "$run" "$cache/archives"
echo "clean install and removal passed in $((SECONDS - start)) s"
