#!/usr/bin/env bash
# Plays many headless matches in one run (progress carries over) and fails on a bad exit, a missing
# match line, a line of another mode or out of order, an endless run not played to its end, or any
# sanitizer report on the way.
# Usage: soak.sh GAME_EXECUTABLE MODE PLAYER MATCHES SEED
set -uo pipefail
game=$1 mode=$2 player=$3 matches=$4 seed=$5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$game" --headless --data-dir "$dir/data" --mode "$mode" --player "$player" --matches "$matches" --seed "$seed" \
  >"$dir/out" 2>"$dir/err"
status=$?
if grep -qE 'runtime error|AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer' "$dir/err"; then
  grep -E -A30 'runtime error|Sanitizer' "$dir/err" | head -80 >&2
  echo "sanitizer report in $mode/$player" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { tail -20 "$dir/err" >&2; echo "exit status $status" >&2; exit 1; }
played=$(grep -c '^{"match"' "$dir/out")
[ "$played" -eq "$matches" ] || { echo "played $played of $matches matches" >&2; exit 1; }
# Match k's line is the k-th, of the mode asked for; an endless run always ends in the runner's death.
numbers=$(grep '^{"match"' "$dir/out" | sed -n 's/^{"match":\([0-9]*\),"mode":"\([a-z]*\)".*/\1 \2/p')
[ "$numbers" = "$(seq 1 "$matches" | sed "s/\$/ $mode/")" ] || { echo "match lines out of order or of another mode than $mode" >&2; exit 1; }
if [ "$mode" = endless ] && grep '^{"match"' "$dir/out" | grep -qv '"decided":true'; then
  echo "an endless run was not played to its end" >&2; exit 1
fi
tail -1 "$dir/out"
