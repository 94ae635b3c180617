#!/usr/bin/env bash
# The game opens its captioned window quickly and Alt+F4 ends it cleanly.
source "$(dirname "$0")/lib.sh"
game=$1
e2e_start_x 1024x768

start=$(now_ms)
"$game" >"$E2E_TMP/game.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
win=$(wait_window "Ghostlight Isle" 2) || { cat "$E2E_TMP/game.log"; fail "no window captioned 'Ghostlight Isle' within 2 s"; }
echo "window $win after $(( $(now_ms) - start )) ms"

# Give the first frames a moment, then close it the way a player would.
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --window "$win" alt+F4
wait_exit "$pid" 2 || fail "the game did not end within 2 s of Alt+F4"
[ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/game.log"; fail "exit code $E2E_RC"; }
[ -d "$XDG_DATA_HOME/Orvanta/Ghostlight Isle" ] || fail "the per-user folder was not created"
echo "PASS"
