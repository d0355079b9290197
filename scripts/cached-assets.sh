#!/usr/bin/env bash
# Runs an asset generator once for all the builds of a checkout: its outputs are kept in a cache under
# the name and a digest of the generator's inputs, and a build whose inputs are the same copies them
# from there instead of making them again. Builds running at once wait for each other's generator.
# Usage: cached-assets.sh CACHE_DIR NAME OUTPUT... --inputs FILE... -- COMMAND [ARGUMENT...]
# OUTPUTs are the files and folders the command makes; FILEs everything that decides them.
set -euo pipefail
cache_root=$1 name=$2
shift 2
outputs=()
while [ $# -gt 0 ] && [ "$1" != --inputs ]; do outputs+=("$1"); shift; done
[ $# -gt 0 ] && shift
inputs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do inputs+=("$1"); shift; done
[ $# -gt 0 ] && shift
[ ${#outputs[@]} -gt 0 ] && [ $# -gt 0 ] || { echo "usage: cached-assets.sh CACHE_DIR NAME OUTPUT... --inputs FILE... -- COMMAND..." >&2; exit 2; }

# The digest of every input's contents, in the order given, and of the outputs' names.
digest=$( { printf '%s\n' "${outputs[@]##*/}"; sha256sum "${inputs[@]}" | cut -d' ' -f1; } | sha256sum | cut -c1-16)
mkdir -p "$cache_root"
entry=$cache_root/$name-$digest

exec 9>"$entry.lock"
flock 9
if [ ! -e "$entry/complete" ]; then
  "$@"
  rm -rf "$entry.new"
  mkdir -p "$entry.new"
  for i in "${!outputs[@]}"; do cp -R "${outputs[$i]}" "$entry.new/$i"; done
  touch "$entry.new/complete"
  rm -rf "$entry"
  mv "$entry.new" "$entry"
  # Only the two newest entries of this generator stay.
  { ls -dt "$cache_root/$name"-???????????????? 2>/dev/null || true; } | tail -n +3 | while read -r old; do rm -rf "$old" "$old.lock"; done
  exit 0
fi
for i in "${!outputs[@]}"; do
  rm -rf "${outputs[$i]}"
  mkdir -p "$(dirname "${outputs[$i]}")"
  # A fresh copy (new times), so that the build sees its outputs as newer than their inputs.
  cp -R "$entry/$i" "${outputs[$i]}"
done
