#!/usr/bin/env bash
# A new player's first start, as a player would do it: from an empty user folder the splash is
# skipped with two clicks, the profile window opens by itself, a name with an accent typed on a
# German keyboard and Return create the profile (folder, level and scene copies, "data.ini" with
# the default options), the greeting shows the name, and Alt+F4 ends the game cleanly.
source "$(dirname "$0")/lib.sh"
game=$1
data="$(dirname "$game")/data"
app="$XDG_DATA_HOME/Orvanta/Ghostlight Isle"
name=Müller
e2e_start_x 1024x768
setxkbmap de  # the ü has a key of its own, as on a player's German keyboard

"$game" >"$E2E_TMP/game.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
win=$(wait_window "Ghostlight Isle" 30) || { cat "$E2E_TMP/game.log"; fail "no game window within 30 s"; }
focus_game

# The splash: one click on each logo.
skip_splash

# No player yet: the profile window is open by itself; the greeting behind it greets a stranger.
crop 0 0 240 80 "$E2E_TMP/stranger.png"
[ ! -e "$app/data.ini" ] || fail "data.ini exists before a player was created"
type_and_see "$name" 300 160 200 45  # into the name box
xdotool key Return                   # confirms, as OK would
# INI lines without the spaces around "=" and inside "[ ]".
ini_lines() { sed -e 's/\r$//' -e 's/ *= */=/' -e 's/^\[ *\(.*[^ ]\) *\]$/[\1]/' "$app/data.ini" 2>/dev/null || true; }
# The profile: "data.ini" names it, and its folder holds a copy of every level and scene file
# (written one after the other in the same tick: wait for all of them).
profile_ready() {
  ini_lines | grep -x "opt_player=$name" >/dev/null || { why="no profile '$name' in data.ini"; return 1; }
  local kind f
  for kind in levels scenes; do
    [ -d "$app/$name/$kind" ] || { why="no $kind folder in the profile"; return 1; }
    for f in "$data/$kind"/*.cfg; do
      cmp -s "$f" "$app/$name/$kind/$(basename "$f")" || { why="$kind copy of $(basename "$f") missing or different"; return 1; }
    done
  done
}
shopt -s nullglob
start=$(now_ms)
until profile_ready; do
  [ $(( $(now_ms) - start )) -lt 20000 ] || { find "$XDG_DATA_HOME"; cat "$app/data.ini"; fail "$why, 20 s after Return"; }
  sleep 0.1
done

# The greeting now names the player: open the profile window again from it, so that both shots lie
# under the same veil, and compare with the stranger's; two shots of the same greeting agree.
click_and_see 100 40 20 208 108 384 384 200  # the profile window opens over the menu
geometry
# shellcheck disable=SC2046
xdotool mousemove --window "$win" $(at 400 590)  # the cursor out of the picture
still=$(wait_still 20 0 0 240 80 20) || fail "the greeting did not settle within 20 s"
rm -f "$still"
crop 0 0 240 80 "$E2E_TMP/named.png"
sleep 0.5
crop 0 0 240 80 "$E2E_TMP/named2.png"
differ=$(changed "$E2E_TMP/stranger.png" "$E2E_TMP/named.png")
noise=$(changed "$E2E_TMP/named.png" "$E2E_TMP/named2.png")
echo "greeting: $differ pixels changed by the name, $noise by the animation"
[ "${differ%%.*}" -gt 200 ] && [ "${differ%%.*}" -gt $(( ${noise%%.*} * 4 )) ] || fail "the greeting did not change with the name"
if [ -n "${GHOSTLIGHT_SHOTS:-}" ]; then
  cp "$E2E_TMP/stranger.png" "$GHOSTLIGHT_SHOTS/e2e_greeting_stranger.png"
  cp "$E2E_TMP/named.png" "$GHOSTLIGHT_SHOTS/e2e_greeting_named.png"
fi

xdotool key --window "$win" alt+F4
wait_exit "$pid" 30 || fail "the game did not end within 30 s of Alt+F4"
[ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/game.log"; fail "exit code $E2E_RC"; }

# "data.ini" holds the player with the default options.
expect() { ini_lines | grep -x "$1" >/dev/null || { cat "$app/data.ini"; fail "data.ini lacks '$1'"; }; }
expect "\[players\]"
expect "opt_plist=$name"
expect "opt_player=$name"
expect "\[$name\]"
for kv in opt_mvolume=25 opt_svolume=75 opt_evolume=50 opt_fullscreen=TRUE opt_ccursor=TRUE opt_tut=FALSE \
          diary_max=1 lev_current=intro tasks_count=0; do
  expect "$kv"
done
echo "PASS"
