#!/usr/bin/env bash
# Prints what the staged runtime assets weigh, raw and compressed (gzip -9), per folder and in all.
# Usage: scripts/asset-sizes.sh [BUILD_DIR]   (default build/default)
set -euo pipefail
assets="${1:-build/default}/assets"
[ -d "$assets" ] || { echo "No staged assets in $assets: build first" >&2; exit 1; }
total_raw=0
total_gz=0
printf '%-14s %10s %12s\n' folder bytes compressed
for folder in Atlas Icons Audio Fonts; do
  [ -d "$assets/$folder" ] || continue
  raw=$(du -sb "$assets/$folder" | cut -f1)
  gz=$(tar -C "$assets" -cf - "$folder" | gzip -9 | wc -c)
  printf '%-14s %10d %12d\n' "$folder" "$raw" "$gz"
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
done
printf '%-14s %10d %12d\n' total "$total_raw" "$total_gz"
