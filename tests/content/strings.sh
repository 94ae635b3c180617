#!/usr/bin/env bash
# The string table is assembled from its source files in a fixed order (shell texts, per-location
# texts by name, credits last) and a mistake in any of them fails the build with file and line.
set -euo pipefail
contentgen=$1
tmp=$(mktemp -d /tmp/ghostlight-strings.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A clean set: strings.cfg lacks its last line break, story files come in name order, the credits
# repeat their heading key.
t=$tmp/ok
mkdir -p "$t/story"
printf 'title "Isle"\nplay "Play"' >"$t/strings.cfg"
printf 'q_key "A key"\n' >"$t/story/b_manor.cfg"
printf 'q_oar "An oar\nlong"   a remark\n' >"$t/story/a_jetty.cfg"
printf 'cr "Isle"\nhl "Art"\ncr1 "Nell"\nhl "Sound"\n' >"$t/credits.cfg"
"$contentgen" strings "$t" "$tmp/out.cfg" >/dev/null || fail "a clean table was refused"
expected=$'title "Isle"\nplay "Play"\nq_oar "An oar\nlong"   a remark\nq_key "A key"\ncr "Isle"\nhl "Art"\ncr1 "Nell"\nhl "Sound"\n'
[ "$(cat "$tmp/out.cfg"; echo x)" = "${expected}x" ] || { cat "$tmp/out.cfg"; fail "wrong order or bytes"; }
# Without a story folder the table is the shell's texts and the credits.
rm -r "$t/story"
"$contentgen" strings "$t" "$tmp/out.cfg" >/dev/null || fail "no story folder was refused"
grep -q '^cr "Isle"' "$tmp/out.cfg" || fail "credits missing without a story folder"

# Faulty sets: files to write (name=content, \n escapes), then the message expected on stderr.
cases=(
  'story/a.cfg=one "1"\nplay "again"\n|story/a.cfg:2: the key "play" is already defined at .*/strings.cfg:2'
  'story/a.cfg=hl "Heading"\n|credits.cfg:2: the key "hl" is already defined at .*story/a.cfg:1'
  'story/a.cfg=one "1"\ntwo "never closed\n|story/a.cfg:2: the text of "two" is never closed'
  'story/a.cfg=one "1"\n\nstray words\n|story/a.cfg:3: text outside a record'
  'story/a.cfg=one "1"\n"no key"\n|story/a.cfg:2: a quoted text without a key'
  'story/a.cfg=cr "Too early"\n|story/a.cfg:1: "cr" starts the credits'
  'credits.cfg=hl "Art"\ncr "Isle"\n|credits.cfg: the credits must start with the key "cr"'
  'house.cfg=one "1"\n|house.cfg: not part of the string table'
)
for c in "${cases[@]}"; do
  files=${c%%|*} want=${c#*|}
  t=$tmp/case
  rm -rf "$t"
  mkdir -p "$t/story"
  printf 'title "Isle"\nplay "Play"\n' >"$t/strings.cfg"
  printf 'cr "Isle"\nhl "Art"\n' >"$t/credits.cfg"
  name=${files%%=*}
  printf "${files#*=}" >"$t/$name"
  if "$contentgen" strings "$t" "$tmp/bad.cfg" >/dev/null 2>"$tmp/err"; then fail "accepted: $files"; fi
  grep -q -- "$want" "$tmp/err" || { cat "$tmp/err"; fail "expected '$want'"; }
done
rm "$t/credits.cfg" "$t/$name"
if "$contentgen" strings "$t" "$tmp/bad.cfg" >/dev/null 2>"$tmp/err"; then fail "accepted a table without credits"; fi
grep -q "credits.cfg: cannot read" "$tmp/err" || { cat "$tmp/err"; fail "no word on the missing credits"; }
echo PASS
