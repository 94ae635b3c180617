# Shared helpers of the end-to-end tests: a private X server with a window manager, a fresh
# per-user folder, and polling helpers. Source it; call e2e_start_x first.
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

# Starts Xvfb on a free display with the given screen size (default 1024x768) and openbox.
e2e_start_x() {
  local size=${1:-1024x768}
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
  openbox >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  sleep 0.3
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
    if [ -n "$id" ]; then echo "$id"; return 0; fi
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
