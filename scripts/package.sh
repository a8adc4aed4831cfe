#!/usr/bin/env bash
# Builds the game and its Debian package: build-package/fingerfamily_<version>_<arch>.deb,
# installable with `sudo apt-get install ./build-package/fingerfamily_*.deb` (FF_BUILD_DIR
# chooses another folder).
# The build type is the tests' (RelWithDebInfo; CPack strips the program), with the hardening
# flags Debian builds its own packages with (dpkg-buildflags). Then lintian checks the package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
build="${FF_BUILD_DIR:-build-package}"
# CMake reads CXXFLAGS and LDFLAGS when it first configures a folder; it has no CPPFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
lintian --fail-on error,warning "$build"/fingerfamily_*.deb
# A parent downloads the package whole: it stays within 15 MB.
limit=$((15 * 1000 * 1000))
for deb in "$build"/fingerfamily_*.deb; do
  size=$(stat -c %s "$deb")
  ((size <= limit)) || {
    echo "$deb is $size bytes, more than the $limit a package may take" >&2
    exit 1
  }
done
ls -l "$build"/fingerfamily_*.deb
