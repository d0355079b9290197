#!/usr/bin/env bash
# A start that must not play: it says why on one line and exits with status 1, leaving the data as it was.
# Usage: refused-start.sh GAME_EXECUTABLE in-use|unreadable|no-content|bad-record
set -uo pipefail
game=$1
case_name=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

case $case_name in
in-use)
  # Another holder of the folder's lock, as a running game would be.
  mkdir -p "$dir/data"
  flock "$dir/data/DataFolder.lock" "$game" --headless --data-dir "$dir/data" --frames 10 >"$dir/out" 2>"$dir/err"
  status=$?
  expected="is in use by another running game"
  ;;
unreadable)
  # A settings file that exists but cannot be read (a folder in its place; root reads every file).
  mkdir -p "$dir/data/SettingsData.json"
  "$game" --headless --data-dir "$dir/data" --frames 10 >"$dir/out" 2>"$dir/err"
  status=$?
  expected="exists but cannot be read"
  [ -d "$dir/data/SettingsData.json" ] || { echo "the unreadable settings file was moved" >&2; exit 1; }
  ;;
no-content)
  # An assets folder without the game's records, lists and texts.
  mkdir -p "$dir/assets"
  "$game" --headless --assets-dir "$dir/assets" --data-dir "$dir/data" --frames 10 >"$dir/out" 2>"$dir/err"
  status=$?
  expected="cannot play with the assets in"
  ;;
bad-record)
  # The game's assets with one configuration record's field of the wrong kind.
  cp -r "$(dirname "$game")/../assets" "$dir/assets"
  sed -i 's/"jumpHeight": *[0-9.]*/"jumpHeight": "high"/' "$dir/assets/records/game_cfg.json"
  "$game" --headless --assets-dir "$dir/assets" --data-dir "$dir/data" --frames 10 >"$dir/out" 2>"$dir/err"
  status=$?
  expected="assets/records/game_cfg.json: jumpHeight: expected a number, found string"
  ;;
*)
  echo "unknown case $case_name" >&2
  exit 2
  ;;
esac

cat "$dir/err"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
grep -q "$expected" "$dir/err" || { echo "no message saying \"$expected\"" >&2; exit 1; }
[ ! -s "$dir/out" ] || { echo "played anyway:" >&2; cat "$dir/out" >&2; exit 1; }
ls "$dir/data" | grep -qv '^DataFolder.lock$\|^SettingsData.json$' && { echo "wrote into the data folder:" >&2; ls "$dir/data" >&2; exit 1; }
exit 0
