# Shared by the clean-machine tests (clean_install.sh, fresh_play.sh): a fresh Debian chroot,
# made once by debootstrap from the mirror this machine's apt uses and kept in a cache folder
# with the packages apt downloads; each run works on an overlay of it, so the cache stays
# clean. Sourced.
suite=bookworm

# A test that cannot run here skips (77); a fault fails it.
skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAIL: $*"
  exit 1
}

# MakeChroot CACHE SCRATCH: makes the chroot in CACHE once and sets `base` to it; skips
# without root, debootstrap or a reachable mirror.
MakeChroot() {
  local cache="$1" scratch="$2" start=$SECONDS
  [[ $(id -u) == 0 ]] || skip "a chroot needs root"
  command -v debootstrap >/dev/null || skip "debootstrap is missing"
  command -v unshare >/dev/null || skip "unshare is missing"
  # The chroot's apt sources are this machine's entries for the suite, its updates and security.
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    sort -u | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 { sub("/$", "", $1); print "deb " $0 }' \
    >"$scratch/sources.list"
  local mirror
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
}

# MountChroot BASE RUN_FOLDER APT_ARCHIVES: inside a mount namespace of the caller's own, an
# overlay of BASE at RUN_FOLDER/root with /proc, /dev, a fresh /tmp and the shared downloads;
# sets `root`.
MountChroot() {
  local base="$1" run="$2" archives="$3"
  root="$run/root"
  mkdir -p "$run/upper" "$run/work" "$root"
  if ! mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root" \
    2>/dev/null; then
    echo "no overlay mount here: copying the chroot"
    cp -a "$base/." "$root/"
  fi
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# InChroot COMMAND...: as root in the chroot, with a clean environment.
InChroot() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
