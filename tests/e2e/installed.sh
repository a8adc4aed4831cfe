#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and runs the installed program headless from
# another folder without --assets: it must find its assets from where it was installed.
# The desktop entry, metainfo, icons and man page are checked with Debian's own validators
# when they are there.
set -euo pipefail
cmake_command="$1"
build="$2"
have_man_page="$3"
id=org.fingerfamily.FingerFamily
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch/root" "$cmake_command" --install "$build" --prefix /usr >/dev/null
usr="$scratch/root/usr"

fail() { echo "$*"; exit 1; }
for file in bin/fingerfamily share/fingerfamily/assets/manifest.json \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png; do
  [[ -f "$usr/$file" ]] || fail "not installed: $file"
done
[[ -x "$usr/bin/fingerfamily" ]] || fail "the program is not executable"
# The build's stamps are no part of the game.
[[ ! -e "$usr/share/fingerfamily/assets/.baked" ]] || fail "the bake stamp was installed"
if [[ "$have_man_page" == 1 ]]; then
  page="$usr/share/man/man6/fingerfamily.6.gz"
  [[ -f "$page" ]] || fail "no man page"
  # roff writes a hyphen as \-
  text=$(zcat "$page" | sed 's/\\-/-/g')
  for option in --version --headless --duration --seed --size --prefs --assets; do
    grep -q -- "$option" <<<"$text" || fail "the man page misses $option"
  done
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/$id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
fi

mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere"
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" "$usr/bin/fingerfamily" --headless \
  ${FF_TEST_DATE:+--date "$FF_TEST_DATE"} --duration 1 --trace "$scratch/trace.jsonl" >"$scratch/out.txt" 2>&1 ||
  { cat "$scratch/out.txt"; fail "the installed program failed"; }
grep -q '"ev":"scene","name":"menu"' "$scratch/trace.jsonl" || fail "the menu never came"
if grep -q 'Cannot load' "$scratch/trace.jsonl"; then
  grep 'Cannot load' "$scratch/trace.jsonl" | head -5
  fail "the installed program misses assets"
fi
echo "installed and ran from $usr"
