# The chroot half of clean_install.sh, sourced by it inside a mount namespace of its own:
# arguments --inside PACKAGE.deb CHROOT RUN_FOLDER APT_ARCHIVES.
deb="$2"
base="$3"
run="$4"
archives="$5"
MountChroot "$base" "$run" "$archives"
cp "$deb" "$root/tmp/"
package_file="/tmp/$(basename "$deb")"

# AsParent SCRIPT: the script in a login shell of the chroot's user, as a desktop session runs.
AsParent() {
  InChroot su - parent -c "$1"
}
# Every file and link of the chroot but the kernel's and the mounted scratch folders.
FileList() {
  InChroot find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /sys -o -path /run \
    -o -path /var/cache/apt -o -path /var/lib/apt/lists \) -prune -o ! -type d -print | sort
}

t0=$SECONDS
InChroot apt-get update -q >"$run/update.log" 2>&1 || { tail "$run/update.log"; fail "apt-get update"; }
FileList >"$run/before.txt"
InChroot dpkg-query -W -f '${Package}\n' | sort >"$run/packages_before.txt"

InChroot apt-get install -y -q "$package_file" >"$run/install.log" 2>&1 ||
  { tail -30 "$run/install.log"; fail "apt-get install of the package"; }
InChroot dpkg-query -W -f '${Package}\n' | sort >"$run/packages_after.txt"
brought=$(comm -13 "$run/packages_before.txt" "$run/packages_after.txt" | grep -vx fingerfamily | wc -l)
((brought > 0)) || fail "apt-get brought in none of the libraries the package depends on"
echo "installed with $brought packages it depends on ($((SECONDS - t0)) s)"
# Its files and links (dpkg -L lists folders too, which other packages share).
InChroot dpkg -L fingerfamily | while read -r path; do
  [[ -d $root$path && ! -L $root$path ]] || echo "$path"
done | sort >"$run/package_files.txt"
program=$(grep -E '/(bin|games)/fingerfamily$' "$run/package_files.txt") || fail "no program in the package"
outside=$(grep -v '^/usr/' "$run/package_files.txt" || true)
[[ -z $outside ]] || fail "the package installs outside /usr: $outside"
missing=$(InChroot ldd "$program" | grep 'not found' || true)
[[ -z $missing ]] || fail "the program's libraries are not all there: $missing"

# A user runs it from a folder of their own, found on the PATH of a login shell, headless.
AsParent 'mkdir -p ~/elsewhere && cd ~/elsewhere && command -v fingerfamily &&
  fingerfamily --headless --duration 2 --trace /tmp/headless.jsonl >/tmp/headless.log 2>&1' \
  >"$run/which.txt" || { cat "$root/tmp/headless.log"; fail "the program did not run headless"; }
[[ $(cat "$run/which.txt") == "$program" ]] || fail "the login PATH finds $(cat "$run/which.txt")"
grep -q '"ev":"scene","name":"menu"' "$root/tmp/headless.jsonl" || fail "the menu never came"
! grep -q 'Cannot load' "$root/tmp/headless.jsonl" || fail "the installed program misses assets"
echo "ran headless as a user from ~/elsewhere: $program"

# The parents' settings, as the game keeps them: the removal must leave them.
AsParent 'mkdir -p ~/.config/fingerfamily && echo "{\"music\": false}" >~/.config/fingerfamily/preferences.json'
settings=/home/parent/.config/fingerfamily/preferences.json

# The menu entry's Exec line (its field codes dropped) as the user's desktop runs it, under
# Xvfb with a window manager (full screen is the window manager's to give): a window that fills
# the screen. The desktop comes after the checks above so that its own libraries cannot stand in
# for one the package forgot to depend on.
InChroot apt-get install -y -q xvfb xdotool openbox >"$run/xvfb.log" 2>&1 ||
  { tail -20 "$run/xvfb.log"; fail "apt-get install xvfb xdotool openbox"; }
desktop=$(grep '/usr/share/applications/.*\.desktop$' "$run/package_files.txt") || fail "no menu entry"
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop" | sed 's/ *%[fFuUdDnNickvm]//g')
[[ -n $exec_line ]] || fail "the menu entry has no Exec line"
cat >"$root/tmp/menu_entry.sh" <<EOF
set -u
cd ~/elsewhere
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display >/dev/null 2>&1 &
xvfb=\$!
trap 'kill \$xvfb \$(jobs -p) 2>/dev/null' EXIT
for _ in \$(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
export DISPLAY=":\$(cat /tmp/display)" SDL_AUDIODRIVER=dummy
# openbox runs its --startup command once it manages the screen.
openbox --startup 'touch /tmp/wm_ready' >/dev/null 2>&1 &
for _ in \$(seq 300); do [ -e /tmp/wm_ready ] && break; sleep 0.1; done
[ -e /tmp/wm_ready ] || { echo "openbox did not start"; exit 1; }
$exec_line >/tmp/menu_entry.log 2>&1 &
game=\$!
# SDL may make and drop a window before the game's own is mapped, and the window manager makes
# that full screen a moment later: the game's window is looked for again each time.
geometry=
for _ in \$(seq 600); do
  window=\$(xdotool search --onlyvisible --name "Finger Family" 2>/dev/null | head -1)
  [ -n "\$window" ] && geometry=\$(xdotool getwindowgeometry --shell "\$window" 2>/dev/null)
  echo "\$geometry" | grep -qx WIDTH=1024 && break
  kill -0 \$game 2>/dev/null || break
  sleep 0.1
done
[ -n "\$geometry" ] || {
  echo "no window"; xdotool search --name 'Finger Family' getwindowgeometry %@; cat /tmp/menu_entry.log; exit 1; }
echo "\$geometry" | grep -E '^(WIDTH|HEIGHT)='
kill -0 \$game || { echo "the game ended by itself"; cat /tmp/menu_entry.log; exit 1; }
kill \$game
wait \$game
EOF
AsParent 'bash /tmp/menu_entry.sh' >"$run/menu_entry.txt" 2>&1 ||
  { cat "$run/menu_entry.txt"; fail "the menu entry's Exec line ($exec_line) did not start the game"; }
grep -qx 'WIDTH=1024' "$run/menu_entry.txt" && grep -qx 'HEIGHT=768' "$run/menu_entry.txt" ||
  { cat "$run/menu_entry.txt"; fail "the menu entry's game does not fill the screen"; }
echo "the menu entry's Exec line ($exec_line) started the game full screen (1024x768)"

# Purge: none of the package's files may stay, nor anything named after it but the user's.
t1=$SECONDS
Purge() {
  InChroot apt-get remove --purge -y -q fingerfamily >"$run/remove.log" 2>&1 ||
    { tail -20 "$run/remove.log"; fail "apt-get remove --purge"; }
  ! InChroot dpkg -s fingerfamily >/dev/null 2>&1 || fail "dpkg still knows the package"
  FileList >"$run/after.txt"
  left=$(comm -12 "$run/package_files.txt" "$run/after.txt")
  [[ -z $left ]] || fail "the removal left the package's files: $left"
  named=$(grep -i fingerfamily "$run/after.txt" | grep -v "^/home/parent/" || true)
  [[ -z $named ]] || fail "the removal left files named after the package: $named"
  [[ -f $root$settings ]] || fail "the removal took the user's settings"
  grep -q music "$root$settings" || fail "the removal changed the user's settings"
}
Purge
# The first install also brought what the package depends on, which stays and may add files
# of its own (certificates, caches). With those in place, a second install and purge must give
# back the very same files: only dpkg's and apt's records, logs and the user's home may differ.
cp "$run/after.txt" "$run/purged_once.txt"
InChroot apt-get install -y -q "$package_file" >"$run/install2.log" 2>&1 ||
  { tail -20 "$run/install2.log"; fail "apt-get install, the second time"; }
AsParent 'cd ~/elsewhere && fingerfamily --headless --duration 1 >/dev/null 2>&1' ||
  fail "the program did not run after a second install"
Purge
volatile='^/(var/lib/dpkg|var/lib/apt|var/log|var/cache|home/parent)/'
diff <(grep -v -E "$volatile" "$run/purged_once.txt") <(grep -v -E "$volatile" "$run/after.txt") \
  >"$run/left.txt" || { cat "$run/left.txt"; fail "install and purge changed the chroot's files"; }
echo "purged ($((SECONDS - t1)) s, twice): none of its $(wc -l <"$run/package_files.txt") paths" \
  "left, nothing else changed, the user's $settings kept"
