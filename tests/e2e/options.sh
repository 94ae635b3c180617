#!/usr/bin/env bash
# Options as a player uses them: full screen (the default) fills the 1024x768 desktop with the
# letterboxed picture; unticking it and pressing OK turns the game into an 800x600 window at once;
# the custom cursor can be switched off; both are stored in "data.ini" and restored by the next
# start; ticking full screen again fills the desktop again.
source "$(dirname "$0")/lib.sh"
game=$1
app="$XDG_DATA_HOME/Orvanta/Ghostlight Isle"
e2e_start_x 1024x768

start_game() {
  "$game" >>"$E2E_TMP/game.log" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  win=$(wait_window "Ghostlight Isle" 5) || { cat "$E2E_TMP/game.log"; fail "no game window within 5 s"; }
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  sleep 1
}
stop_game() {
  xdotool key --window "$win" alt+F4
  wait_exit "$pid" 3 || fail "the game did not end within 3 s of Alt+F4"
  [ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/game.log"; fail "exit code $E2E_RC"; }
}
# Waits up to 3 s for the game window to have the size WxH.
expect_size() {
  local start
  start=$(now_ms)
  while geometry; [ "${WW}x${WH}" != "$1" ]; do
    [ $(( $(now_ms) - start )) -lt 3000 ] || fail "window is ${WW}x${WH}, expected $1 ($2)"
    sleep 0.1
  done
}
ini_value() { sed -e 's/\r$//' "$app/data.ini" | grep -m1 "^$1 *=" | sed 's/^[^=]*= *//'; }
skip_splash() {
  click_at 400 300; sleep 0.3; click_at 400 300; sleep 1
}
open_options() {
  click_at 630 362  # "Options" in the main menu
  sleep 0.6
}
toggle_fullscreen() { click_at 400 339; sleep 0.3; }  # the "Full screen" check box
toggle_cursor() { click_at 400 374; sleep 0.3; }      # the "Custom cursor" check box
press_ok() { click_at 400 420; sleep 0.8; }           # OK of the options window

start_game
expect_size 1024x768 "full screen by default"
skip_splash
# First run: create a player so that options are stored.
xdotool type --delay 40 "Ada"
click_at 335 417
sleep 0.8

open_options
toggle_fullscreen
toggle_cursor
press_ok
expect_size 800x600 "windowed after unticking full screen"
[ "$(ini_value opt_fullscreen)" = FALSE ] || { cat "$app/data.ini"; fail "opt_fullscreen not stored"; }
[ "$(ini_value opt_ccursor)" = FALSE ] || { cat "$app/data.ini"; fail "opt_ccursor not stored"; }
stop_game

# The next start restores the window and the system cursor.
start_game
expect_size 800x600 "windowed after a restart"
skip_splash
open_options
toggle_fullscreen
toggle_cursor
press_ok
expect_size 1024x768 "full screen again"
[ "$(ini_value opt_fullscreen)" = TRUE ] || fail "opt_fullscreen not stored again"
[ "$(ini_value opt_ccursor)" = TRUE ] || fail "opt_ccursor not stored again"
stop_game
echo "PASS"
