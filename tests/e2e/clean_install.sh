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
# The chroot (debian_chroot.sh) is kept in FF_CHROOT_CACHE (default: clean-install/ in the
# build folder, or beside the package). Skips (77) without root, debootstrap or a reachable
# mirror.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

source "$here/debian_chroot.sh"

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
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh --package installs it)"
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.txt" 2>&1 ||
  { cat "$scratch/lintian.txt"; fail "lintian"; }
echo "lintian passed in $((SECONDS - start)) s"
sed 's/^/  /' "$scratch/lintian.txt"

MakeChroot "$cache" "$scratch"

run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$scratch" "$run"' EXIT
unshare --mount --propagation private bash "$0" --inside "$deb" "$base" "$run" "$cache/archives"
echo "clean install and removal passed in $((SECONDS - start)) s"
