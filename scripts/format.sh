#!/usr/bin/env bash
# Formats the C++ sources with clang-format 14 and the style in .clang-format.
#   scripts/format.sh                     formats every .cpp and .h of the tree in place
#   scripts/format.sh --check             lists the files whose formatting differs (status 1 when any)
#   scripts/format.sh --base REV          formats only the lines changed since REV (committed or not)
#   scripts/format.sh --check --base REV  lists the files whose lines changed since REV are not formatted
#   scripts/format.sh [--check] FILE...   the given files only
# ORBIT_JOBS sets how many files are formatted at once (default: the number of processors).
set -uo pipefail
cd "$(dirname "$0")/.."

check=false
base=""
files=()
while [ $# -gt 0 ]; do
  case $1 in
  --check) check=true ;;
  --base)
    [ $# -ge 2 ] || { echo "format.sh: --base needs a revision" >&2; exit 2; }
    base=$2
    shift
    ;;
  -h | --help)
    sed -n '2,8s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  -*)
    echo "format.sh: unknown option $1" >&2
    exit 2
    ;;
  *) files+=("$1") ;;
  esac
  shift
done

clang_format=$(command -v clang-format-14 || command -v clang-format) || {
  echo "format.sh: clang-format is missing (Debian package clang-format)" >&2
  exit 2
}
jobs=${ORBIT_JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -n "$base" ]; then
  git rev-parse --verify --quiet "$base^{commit}" >/dev/null || {
    echo "format.sh: no revision $base in this checkout (a shallow clone? fetch its history)" >&2
    exit 2
  }
  git_clang_format=$(command -v git-clang-format-14 || command -v git-clang-format) || {
    echo "format.sh: git-clang-format is missing (Debian package clang-format)" >&2
    exit 2
  }
  if $check; then
    # The files whose changed lines clang-format would change, from its diff's "+++ b/FILE" lines.
    differ=$("$git_clang_format" --binary "$clang_format" --extensions cpp,h --diff "$base" -- "${files[@]}" 2>&1 | sed -n 's|^+++ b/||p')
    [ -z "$differ" ] && exit 0
    echo "$differ"
    exit 1
  fi
  "$git_clang_format" --binary "$clang_format" --extensions cpp,h --force --quiet "$base" -- "${files[@]}"
  exit 0
fi

if [ ${#files[@]} -eq 0 ]; then
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
  else
    mapfile -t files < <(find . -path ./build -prune -o -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
  fi
fi
[ ${#files[@]} -gt 0 ] || exit 0

if $check; then
  # Each file compared with what clang-format makes of it; the names of those that differ.
  differ=$(printf '%s\0' "${files[@]}" | xargs -0 -n 8 -P "$jobs" bash -c '
    for file; do "$0" --style=file "$file" | cmp -s - "$file" || echo "$file"; done' "$clang_format" | sort)
  [ -z "$differ" ] && exit 0
  echo "$differ"
  exit 1
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 8 -P "$jobs" "$clang_format" --style=file -i
