#!/usr/bin/env bash
# The installed game: `cmake --install` puts the program in bin/ and its data in share/ghostlight/,
# with a .desktop file, the icon at 48 and 256 pixels and AppStream metainfo that the desktop's
# own checkers accept; --version and --help answer without a window; and the installed program
# finds its data and opens its window.
source "$(dirname "$0")/lib.sh"
game=$1
build=$(dirname "$game")
prefix="$E2E_TMP/prefix"
id=com.orvanta.ghostlight

cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 || { cat "$E2E_TMP/install.log"; fail "cmake --install failed"; }
for f in bin/ghostlight share/ghostlight/data/text/strings.cfg share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for size in 48 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon at $icon"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate refused the .desktop file"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli refused the metainfo"

# The options answer on the terminal: no display at all, so no window could open.
run() {
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$prefix/bin/ghostlight" "$@" >"$E2E_TMP/out.txt" 2>&1
  E2E_RC=$?
  set -e
}
run --version
[ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/out.txt"; fail "--version: exit code $E2E_RC"; }
version=$(sed -n 's/^Ghostlight Isle \([0-9][0-9.]*\)$/\1/p' "$E2E_TMP/out.txt")
[ -n "$version" ] || { cat "$E2E_TMP/out.txt"; fail "--version printed no version"; }
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo has no release $version"
run --help
[ "$E2E_RC" -eq 0 ] && grep -q "^Usage: ghostlight" "$E2E_TMP/out.txt" || { cat "$E2E_TMP/out.txt"; fail "--help: exit code $E2E_RC"; }
run --bogus
[ "$E2E_RC" -eq 2 ] && grep -q "unknown option '--bogus'" "$E2E_TMP/out.txt" || { cat "$E2E_TMP/out.txt"; fail "an unknown option: exit code $E2E_RC"; }

# The installed program finds its data two folders up and opens its window.
e2e_start_x 1024x768
"$prefix/bin/ghostlight" >"$E2E_TMP/game.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
win=$(wait_window "Ghostlight Isle" 30) || { cat "$E2E_TMP/game.log"; fail "the installed game opened no window within 30 s"; }
focus_game
xdotool key --window "$win" alt+F4
wait_exit "$pid" 30 || fail "the installed game did not end within 30 s of Alt+F4"
[ "$E2E_RC" -eq 0 ] || { cat "$E2E_TMP/game.log"; fail "the installed game: exit code $E2E_RC"; }
echo "PASS"
