# Shared helpers of the end-to-end tests: a private X server with a window manager, a fresh
# per-user folder, and helpers that wait on what can be observed (a window, its size, a picture
# that changes or settles, a file written) with generous limits instead of fixed sleeps: on a
# busy 2-core machine the game may need many times longer than usual, and a test must not fail
# for it. Source it; call e2e_start_x first.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/ghostlight-e2e.XXXXXX)
export XDG_DATA_HOME="$E2E_TMP/xdg"
mkdir -p "$XDG_DATA_HOME"
export ALSOFT_DRIVERS=null
E2E_PIDS=()

e2e_cleanup() {
  for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display with the given screen size (default 1024x768) and openbox. Xvfb
# picks the display number itself (-displayfd), so tests run side by side, by other checkouts too,
# never share a server.
e2e_start_x() {
  local size=${1:-1024x768} start n=""
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  local xvfb=$!
  E2E_PIDS+=($xvfb)
  start=$(now_ms)
  until [ -n "$n" ]; do
    kill -0 "$xvfb" 2>/dev/null || { cat "$E2E_TMP/xvfb.log"; fail "Xvfb ended at start"; }
    [ $(( $(now_ms) - start )) -lt 30000 ] || fail "Xvfb did not start within 30 s"
    sleep 0.05
    n=$(head -n 1 "$E2E_TMP/display" 2>/dev/null || true)
  done
  export DISPLAY=":$n"
  openbox >"$E2E_TMP/openbox.log" 2>&1 &
  local wm=$!
  E2E_PIDS+=($wm)
  # The window manager is up once it owns the screen's window-manager selection.
  until [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)" == *"window id"* ]]; do
    kill -0 "$wm" 2>/dev/null || { cat "$E2E_TMP/openbox.log"; fail "openbox ended at start"; }
    [ $(( $(now_ms) - start )) -lt 30000 ] || fail "openbox did not start within 30 s"
    sleep 0.05
  done
}

# Milliseconds since the epoch.
now_ms() { date +%s%3N; }

# Waits up to $2 seconds for a window whose name matches $1; prints its id.
wait_window() {
  local name=$1 limit=$2 start id
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt $(( limit * 1000 )) ]; do
    id=$(xdotool search --name "$name" 2>/dev/null | head -n 1 || true)
    # Windows without a class (SDL's message boxes) escape xdotool's search; xwininfo sees them.
    [ -n "$id" ] || id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$name\"" | awk '{print $1}' | head -n 1 || true)
    # In decimal, as xdotool prints window ids (xwininfo prints them in hex).
    if [ -n "$id" ]; then echo "$(( id ))"; return 0; fi
    sleep 0.05
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end; sets E2E_RC to its exit code.
wait_exit() {
  local pid=$1 limit=$2 start
  start=$(now_ms)
  while kill -0 "$pid" 2>/dev/null; do
    [ $(( $(now_ms) - start )) -lt $(( limit * 1000 )) ] || return 1
    sleep 0.05
  done
  set +e
  wait "$pid"
  E2E_RC=$?
  set -e
  return 0
}

# Helpers for a game window whose id is in $win.

# Gives the game window the input focus (an unfocused game is paused) and waits until it has it.
focus_game() {
  local start
  start=$(now_ms)
  until [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$win" ]; do
    [ $(( $(now_ms) - start )) -lt 20000 ] || fail "the game window did not get the focus within 20 s"
    xdotool windowactivate "$win" 2>/dev/null || true
    sleep 0.1
  done
}
# Window pixels of a logical 800x600 point (full screen letterboxes the picture into the window).
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}
at() {  # at X Y -> "x y" in window pixels
  awk -v x="$1" -v y="$2" -v w="$WW" -v h="$WH" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d", (w - 800 * s) / 2 + x * s, (h - 600 * s) / 2 + y * s }'
}
click_at() {
  geometry
  # shellcheck disable=SC2046
  xdotool mousemove --window "$win" $(at "$1" "$2") click 1
}
# Crops the logical rectangle X Y W H of the screen into file $5.
crop() {
  geometry
  local p q
  p=($(at "$1" "$2"))
  q=($(at "$(( $1 + $3 ))" "$(( $2 + $4 ))"))
  import -window root -crop "$(( q[0] - p[0] ))x$(( q[1] - p[1] ))+$(( WX + p[0] ))+$(( WY + p[1] ))" +repage "$5"
}
# Pixels that differ clearly between two pictures.
changed() { compare -metric AE -fuzz 25% "$1" "$2" null: 2>&1 || true; }
# Number of pixels of a picture, in plain digits (ImageMagick's fx writes 1.5552e+06 for 1920x810).
pixels() { identify -format '%w %h' "$1" | awk '{ print $1 * $2 }'; }
# Screenshots are MIFF files: quick to write, where PNG encoding takes seconds on a busy machine.
next_shot() { mktemp --suffix=.miff "$E2E_TMP/shot.XXXXXX"; }

# Waits up to $1 seconds until the logical rectangle X Y W H ($3..$6) differs from picture $2 (a
# crop of the same rectangle) in more than $7 per mille of its pixels (default 20).
wait_change() {
  local limit=$1 ref=$2 x=$3 y=$4 w=$5 h=$6 permille=${7:-20} start cur n total
  start=$(now_ms)
  total=$(pixels "$ref")
  while :; do
    cur=$(next_shot)
    crop "$x" "$y" "$w" "$h" "$cur"
    n=$(changed "$ref" "$cur")
    rm -f "$cur"
    [ $(( ${n%%.*} * 1000 )) -le $(( total * permille )) ] || return 0
    [ $(( $(now_ms) - start )) -lt $(( limit * 1000 )) ] || return 1
    sleep 0.1
  done
}
# Waits up to $1 seconds until the logical rectangle X Y W H ($2..$5) holds still: two shots in
# a row differ in fewer than $6 per mille of its pixels (default 5). Prints the last shot's file.
wait_still() {
  local limit=$1 x=$2 y=$3 w=$4 h=$5 permille=${6:-5} start prev cur n total
  start=$(now_ms)
  prev=$(next_shot)
  crop "$x" "$y" "$w" "$h" "$prev"
  total=$(pixels "$prev")
  while :; do
    sleep 0.1
    cur=$(next_shot)
    crop "$x" "$y" "$w" "$h" "$cur"
    n=$(changed "$prev" "$cur")
    rm -f "$prev"
    if [ $(( ${n%%.*} * 1000 )) -lt $(( total * permille )) ]; then echo "$cur"; return 0; fi
    [ $(( $(now_ms) - start )) -lt $(( limit * 1000 )) ] || return 1
    prev=$cur
  done
}
# Mean brightness of a picture in per mille.
brightness() { convert "$1" -colorspace Gray -format '%[fx:int(mean*1000)]' info:; }

# Clicks at the logical point X Y and waits up to $3 seconds (default 20) until the logical
# rectangle X Y W H ($4..$7, default: the whole picture) changes by more than $8 per mille: proof
# that the game took the click. The pointer is moved there first and the picture allowed to
# settle, so that the game's own cursor does not count as a change.
click_and_see() {
  local px=$1 py=$2 limit=${3:-20} rx=${4:-0} ry=${5:-0} rw=${6:-800} rh=${7:-600} permille=${8:-20} ref
  geometry
  # shellcheck disable=SC2046
  xdotool mousemove --window "$win" $(at "$px" "$py")
  ref=$(wait_still 20 "$rx" "$ry" "$rw" "$rh" 20) || fail "the picture did not settle before a click at $px,$py"
  click_at "$px" "$py"
  wait_change "$limit" "$ref" "$rx" "$ry" "$rw" "$rh" "$permille" || fail "no change within $limit s of a click at $px,$py"
  rm -f "$ref"
}

# Types TEXT into the focused game and waits up to 20 s until the logical rectangle X Y W H
# ($2..$5) shows it (changes by more than 30 per mille: more than a blinking caret).
type_and_see() {
  local ref
  ref=$(next_shot)
  crop "$2" "$3" "$4" "$5" "$ref"
  xdotool type --delay 40 "$1"
  wait_change 20 "$ref" "$2" "$3" "$4" "$5" 30 || fail "typed '$1', but the game did not show it within 20 s"
  rm -f "$ref"
}

# Waits through the two splash logos, clicking each one once as a player would (each also ends by
# itself after three seconds), until the main menu is up and its fade from black is over. The logos
# are recognised by comparing the screen with their pictures in the data folder.
skip_splash() {
  local data=${E2E_DATA:-$(dirname "$game")/data} start seen="" clicked="" shot prev="" logo n total
  start=$(now_ms)
  local ref size
  ref=$(next_shot)
  crop 0 0 800 600 "$ref"
  size=$(identify -format '%wx%h' "$ref")
  total=$(pixels "$ref")
  rm -f "$ref"
  for logo in pub dev; do
    convert "$data/images/splash/$logo.png" -alpha off -resize "$size!" "$E2E_TMP/logo_$logo.miff"
  done
  while :; do
    [ $(( $(now_ms) - start )) -lt 60000 ] || fail "the main menu did not come up within 60 s"
    shot=$(next_shot)
    crop 0 0 800 600 "$shot"
    logo=""
    for l in pub dev; do
      n=$(changed "$shot" "$E2E_TMP/logo_$l.miff")
      if [ $(( ${n%%.*} * 100 )) -lt $(( total * 3 )) ]; then logo=$l; fi
    done
    if [ -n "$logo" ]; then
      seen=yes
      if [ "$clicked" != "$logo" ]; then
        click_at 400 300
        clicked=$logo
      fi
    elif [ -n "$seen" ] || [ $(( $(now_ms) - start )) -gt 15000 ]; then
      # Neither logo: the menu, once two shots in a row agree (its fade from black is over) and it is lit.
      if [ -n "$prev" ]; then
        n=$(changed "$prev" "$shot")
        rm -f "$prev"
        if [ $(( ${n%%.*} * 1000 )) -lt $(( total * 10 )) ] && [ "$(brightness "$shot")" -gt 20 ]; then
          rm -f "$shot"
          return 0
        fi
      fi
      prev=$shot
      continue
    fi
    rm -f "$shot" "$prev"
    prev=""
    sleep 0.1
  done
}
