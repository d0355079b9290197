#!/usr/bin/env bash
# Builds the fuzz targets with clang in a tree of their own, or runs one of them for a while.
#   fuzz.sh build SOURCE_DIR TREE CLANGXX
#   fuzz.sh run SOURCE_DIR TREE NAME SECONDS
# A run starts from the seed corpus in the source tree (read only); what it finds goes to the tree.
set -euo pipefail
action=$1 source=$2 tree=$3

case $action in
build)
  clangxx=$4
  cmake -S "$source" -B "$tree" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORBIT_SANITIZE=ON -DORBIT_FUZZ=ON -DORBIT_BUILD_TESTS=OFF -DORBIT_BUILD_BENCH=OFF >/dev/null
  cmake --build "$tree" --target orbit_fuzz -j "${ORBIT_FUZZ_JOBS:-3}"
  ;;
run)
  name=$4 seconds=$5
  out="$tree/fuzz/runs/$name"
  mkdir -p "$out/corpus" "$out/crashes"
  # Every seed runs first, then the fuzzer mutates for the given time.
  "$tree/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/" "$out/corpus" "$source/fuzz/corpus/$name"
  ;;
*)
  echo "usage: fuzz.sh build|run ..." >&2
  exit 2
  ;;
esac
