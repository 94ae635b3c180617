#!/usr/bin/env bash
# The game opens its captioned window, draws its first picture, and Alt+F4 ends it cleanly.
source "$(dirname "$0")/lib.sh"
game=$1
e2e_start_x 1024x768

start=$(now_ms)
"$game" >"$E2E_TMP/game.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
win=$(wait_window "Ghostlight Isle" 30) || { cat "$E2E_TMP/game.log"; fail "no window captioned 'Ghostlight Isle' within 30 s"; }
echo "window $win after $(( $(now_ms) - start )) ms"

# The first splash picture is drawn: the window is no longer black.
focus_game
lit=""
until [ -n "$lit" ]; do
  [ $(( $(now_ms) - start )) -lt 30000 ] || fail "the window stayed black for 30 s"
  shot=$(next_shot)
  crop 0 0 800 600 "$shot"
  [ "$(brightness "$shot")" -lt 10 ] || lit=yes
  rm -f "$shot"
done
echo "first picture after $(( $(now_ms) - start )) ms"

# Closed the way a player would.
xdotool key --window "$win" alt+F4
wait_exit "$pid" 30 || fail "the game did not end within 30 s of Alt+F4"
[ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/game.log"; fail "exit code $E2E_RC"; }
[ -d "$XDG_DATA_HOME/Orvanta/Ghostlight Isle" ] || fail "the per-user folder was not created"
echo "PASS"
