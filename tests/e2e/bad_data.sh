#!/usr/bin/env bash
# A missing data folder or string table ends the program cleanly with a clear message.
source "$(dirname "$0")/lib.sh"
game=$1

# A copy of the program beside a data folder that lacks the string table, then beside none.
mkdir -p "$E2E_TMP/install/data/text"
cp "$game" "$E2E_TMP/install/ghostlight"

run_without_display() {
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$E2E_TMP/install/ghostlight" >"$E2E_TMP/out.log" 2>&1
  E2E_RC=$?
  set -e
}

run_without_display
[ "$E2E_RC" -eq 1 ] || { cat "$E2E_TMP/out.log"; fail "missing strings: exit code $E2E_RC, expected 1"; }
grep -q "ERROR: The game texts could not be read" "$E2E_TMP/out.log" || { cat "$E2E_TMP/out.log"; fail "missing strings: no clear message"; }

rm -rf "$E2E_TMP/install/data"
run_without_display
[ "$E2E_RC" -eq 1 ] || { cat "$E2E_TMP/out.log"; fail "missing data: exit code $E2E_RC, expected 1"; }
grep -q "ERROR: The game data folder was not found" "$E2E_TMP/out.log" || { cat "$E2E_TMP/out.log"; fail "missing data: no clear message"; }

# With a display the player gets a message box titled "ERROR!"; Return closes it and the program ends.
e2e_start_x 1024x768
"$E2E_TMP/install/ghostlight" >"$E2E_TMP/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
box=$(wait_window "ERROR!" 60) || fail "no message box titled ERROR! within 60 s"
# Return closes the box once it has the focus; pressed again if the box is still there.
start=$(now_ms)
while :; do
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  ! wait_exit "$pid" 3 || break
  [ $(( $(now_ms) - start )) -lt 60000 ] || fail "the program did not end within 60 s of the message box"
done
[ "$E2E_RC" -eq 1 ] || fail "message box path: exit code $E2E_RC"
echo "PASS"
