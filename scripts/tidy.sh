#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the C++ files a change touches: those that differ from
# where this branch left BASE (default: main), committed or not, new ones included. A changed header is
# checked through the .cpp beside it, else through one file that includes it. Only the changed files'
# own findings are shown. Status 1 when there are any.
# Usage: scripts/tidy.sh [BASE]
# It reads the compile commands of the dev preset (build/dev), configuring it when they are missing;
# files that no native build compiles (the browser's) are left out. ORBIT_JOBS: files checked at once.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages clang-tidy

base=${1:-main}
git rev-parse --verify --quiet "$base^{commit}" >/dev/null || { echo "tidy.sh: no revision $base" >&2; exit 2; }
from=$(git merge-base "$base" HEAD) || { echo "tidy.sh: $base and HEAD share no history" >&2; exit 2; }
jobs=${ORBIT_JOBS:-$(nproc 2>/dev/null || echo 2)}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

commands=build/dev/compile_commands.json
if [ ! -f "$commands" ]; then
  echo "Configuring the dev preset for its compile commands..." >&2
  mkdir -p build && cmake --preset dev >build/dev-configure.log 2>&1 || { cat build/dev-configure.log >&2; exit 2; }
fi

mapfile -t changed < <({ git diff --name-only --diff-filter=d "$from" -- '*.cpp' '*.h'; git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
[ ${#changed[@]} -gt 0 ] || { echo "tidy: no C++ file changed since $base"; exit 0; }

# The files to run clang-tidy on: each changed .cpp the compile commands know, and for a changed header
# the .cpp beside it, else the first such source that includes it (directly or through other headers).
mapfile -t units < <(python3 - "$commands" "${changed[@]}" <<'PY'
import collections, json, os, re, sys
commands, changed = sys.argv[1], sys.argv[2:]
known = sorted({os.path.relpath(os.path.join(e["directory"], e["file"])) for e in json.load(open(commands))})
include = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]', re.M)
includers = collections.defaultdict(list)
for folder, _, names in os.walk("."):
    if folder.startswith(("./build", "./.git")) or "node_modules" in folder:
        continue
    for name in names:
        if name.endswith((".cpp", ".h")):
            path = os.path.relpath(os.path.join(folder, name))
            for header in include.findall(open(path, errors="replace").read()):
                includers[header].append(path)
units = set()
for file in changed:
    if file.endswith(".cpp"):
        if file in known:
            units.add(file)
        else:
            print(f"tidy: {file} is not in a native build; left out", file=sys.stderr)
        continue
    queue, seen, found = [file], {file}, None
    if file[:-2] + ".cpp" in known:
        found = file[:-2] + ".cpp"
    while queue and not found:
        for user in sorted(includers[queue.pop(0)]):
            if user in known:
                found = user
                break
            if user not in seen:
                seen.add(user)
                queue.append(user)
    if found:
        units.add(found)
    else:
        print(f"tidy: no file of the build includes {file}; left out", file=sys.stderr)
print("\n".join(sorted(units)))
PY
)
[ ${#units[@]} -gt 0 ] && [ -n "${units[0]}" ] || exit 0

# Findings only in the changed files (clang-tidy matches each name against the end of a file's path).
filter=$(printf '{"name":"%s"},' "${changed[@]}")
filter="[${filter%,}]"
echo "tidy: checking ${#units[@]} files with $jobs jobs..." >&2
out=$(printf '%s\0' "${units[@]}" | xargs -0 -n 1 -P "$jobs" "$tidy" -p build/dev --quiet --line-filter="$filter" \
  --extra-arg=-Wno-unknown-warning-option 2>/dev/null)
if grep -qE '^[^ ].*: (warning|error): ' <<<"$out"; then
  echo "$out"
  echo "tidy: $(grep -cE '^[^ ].*: (warning|error): ' <<<"$out") findings"
  exit 1
fi
echo "tidy: no findings"
