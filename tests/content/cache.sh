#!/usr/bin/env bash
# The content cache: a generated file is made again only when its own recipe block (or what it
# inherits), the words it speaks or the file itself changed; a picture whose font is missing fails
# instead of being drawn in whatever font the machine has.
set -euo pipefail
contentgen=$1
tmp=$(mktemp -d /tmp/ghostlight-cache.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --- pictures ---
mkdir -p "$tmp/rec/levels"
cat >"$tmp/rec/a.txt" <<'R'
[p_dot]
folder = particles
size   = 16 16
style  = particle
kind   = dot
[p_dot2]
like   = p_dot
core   = 0.4
R
cat >"$tmp/rec/levels/house.txt" <<'R'
[house.p_star]
folder = levels/house
file   = p_star
size   = 24 24
style  = particle
kind   = star
R
out=$tmp/img
images() { "$contentgen" images "$tmp/rec" "$out" --cache "$tmp/images.cache" "$@"; }
# Expects "N painted" from a run of the images command with the given extra arguments.
painted() {
  local want=$1 why=$2
  shift 2
  local line
  line=$(images "$@") || fail "images failed ($why)"
  [[ "$line" == *" $want painted,"* ]] || fail "$why: $line, expected $want painted"
}
painted 3 "first run"
painted 0 "nothing changed"
sed -i 's/kind   = star/kind   = star\npoints = 6/' "$tmp/rec/levels/house.txt"
painted 1 "one block changed"
sed -i 's/kind   = dot/kind   = dot\nsoftness = 0.5/' "$tmp/rec/a.txt"
painted 2 "a block and the one that inherits from it"
echo "# a remark" >>"$tmp/rec/a.txt"
painted 0 "only a remark added"
rm "$out/particles/p_dot2.png"
painted 1 "an output file deleted"
printf 'x' >>"$out/levels/house/p_star.png"
painted 1 "an output file changed by hand"
sed -i 's/points = 6/points = 7/' "$tmp/rec/levels/house.txt"
sed -i 's/core   = 0.4/core   = 0.3/' "$tmp/rec/a.txt"
painted 1 "--only a folder" --only 'levels/house/*'
painted 1 "the rest later"
cp -r "$out" "$tmp/img-copy"
rm "$tmp/images.cache"
painted 3 "without the cache file"
diff -r "$out" "$tmp/img-copy" >/dev/null || fail "pictures differ between a cached and a fresh run"

cat >"$tmp/rec/b.txt" <<'R'
[bad_title]
folder = common
size   = 64 32
style  = lettering
font   = NoSuchFont-Regular.otf
text   = Ghost
R
if images >/dev/null 2>"$tmp/err"; then fail "a picture with a missing font was made"; fi
grep -q "b.txt:1: \[bad_title\] font NoSuchFont-Regular.otf not found" "$tmp/err" || { cat "$tmp/err"; fail "no clear word on the missing font"; }
[ ! -e "$out/common/bad_title.png" ] || fail "the picture with the missing font was written"
if images >/dev/null 2>&1; then fail "the failed picture passed on the second run"; fi

# --- sounds: a string-table change speaks again only the line whose words changed ---
c=$tmp/content
mkdir -p "$c/audio" "$c/text"
printf '[tick]\nlength 0.05\ntone freq=880 decay=0.02\n' >"$c/audio/effects.txt"
: >"$c/audio/music.txt"
: >"$c/audio/ambience.txt"
printf '[vo_a]\ntext line_a\n[vo_b]\ntext line_b\n' >"$c/audio/voices.txt"
printf 'line_a "Hello."\nline_b "Goodbye."\nother "Unspoken."\n' >"$c/text/table.cfg"
audio() {
  local want=$1 why=$2 line
  line=$("$contentgen" audio --jobs 2 --cache "$tmp/audio.cache" --strings "$c/text/table.cfg" "$c" "$tmp/data") ||
    fail "audio failed ($why)"
  [[ "$line" == *" $want rendered,"* ]] || fail "$why: $line, expected $want rendered"
}
audio 3 "first run"
audio 0 "nothing changed"
sed -i 's/Unspoken/Never spoken/' "$c/text/table.cfg"
audio 0 "a text no voice speaks"
sed -i 's/Goodbye/Farewell/' "$c/text/table.cfg"
audio 1 "one spoken line changed"
sed -i 's/freq=880/freq=660/' "$c/audio/effects.txt"
audio 1 "one effect changed"
echo PASS
