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
  win=$(wait_window "Ghostlight Isle" 30) || { cat "$E2E_TMP/game.log"; fail "no game window within 30 s"; }
  focus_game
}
stop_game() {
  xdotool key --window "$win" alt+F4
  wait_exit "$pid" 30 || fail "the game did not end within 30 s of Alt+F4"
  [ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/game.log"; fail "exit code $E2E_RC"; }
}
# Waits up to 20 s for the game window to have the size WxH.
expect_size() {
  local start
  start=$(now_ms)
  while geometry; [ "${WW}x${WH}" != "$1" ]; do
    [ $(( $(now_ms) - start )) -lt 20000 ] || fail "window is ${WW}x${WH}, expected $1 ($2)"
    sleep 0.1
  done
}
ini_value() { sed -e 's/\r$//' "$app/data.ini" 2>/dev/null | grep -m1 "^$1 *=" | sed 's/^[^=]*= *//' || true; }
# Waits up to 20 s for "data.ini" to hold KEY = VALUE.
expect_ini() {
  local start
  start=$(now_ms)
  until [ "$(ini_value "$1")" = "$2" ]; do
    [ $(( $(now_ms) - start )) -lt 20000 ] || { cat "$app/data.ini" 2>/dev/null; fail "data.ini lacks $1 = $2 ($3)"; }
    sleep 0.1
  done
}
# The options window opens over the menu: its whole area changes.
open_options() { click_and_see 630 362 20 208 108 384 384 200; }    # "Options" in the main menu
# A check box shows or hides its tick (the box left of the label clicked).
toggle_fullscreen() { click_and_see 400 351 20 326 330 48 44 15; }  # the "Full screen" check box
toggle_cursor() { click_and_see 400 385 20 326 364 48 44 15; }      # the "Custom cursor" check box
press_ok() { click_at 400 432; }                                    # OK of the options window

start_game
expect_size 1024x768 "full screen by default"
skip_splash
# First run: create a player so that options are stored (the players window is open by itself).
type_and_see Ada 300 160 200 45  # into the name box
click_at 335 417                 # OK
expect_ini opt_player Ada "the new player"

open_options
toggle_fullscreen
toggle_cursor
press_ok
expect_size 800x600 "windowed after unticking full screen"
expect_ini opt_fullscreen FALSE "full screen off"
expect_ini opt_ccursor FALSE "custom cursor off"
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
expect_ini opt_fullscreen TRUE "full screen on again"
expect_ini opt_ccursor TRUE "custom cursor on again"
stop_game
echo "PASS"
