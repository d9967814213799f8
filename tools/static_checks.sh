#!/usr/bin/env bash
# Formatting, clang-tidy and cppcheck over every tracked C++ file. Needs a configured build
# folder with compile_commands.json (the debug preset writes one); fails on any finding.
# Usage: tools/static_checks.sh [BUILD-FOLDER]   (default: build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first" >&2; exit 2; }

# Only what this platform compiles: the other platforms' backends are not in the database.
mapfile -t units < <(git ls-files '*.cc' |
  while read -r f; do grep -q "\"file\": \".*/$f\"" "$build/compile_commands.json" && echo "$f"; done)

# Formatting covers every C++ file, the other platforms' backends too.
mapfile -t formatted < <(git ls-files '*.cc' '*.h')
echo "== clang-format (${#formatted[@]} files)"
clang-format --dry-run -Werror "${formatted[@]}"

echo "== clang-tidy (${#units[@]} files)"
# clang-tidy counts the warnings it hid in system headers on every file; only findings matter.
status=0
findings=$(printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet 2>&1) ||
  status=$?
grep -v -E '^[0-9]+ warnings? generated\.$' <<<"$findings" || true
[ "$status" -eq 0 ] || exit 1

echo "== cppcheck"
cppcheck --project="$build/compile_commands.json" --library=googletest \
  --enable=warning,performance,portability --std=c++20 --inline-suppr --error-exitcode=1 \
  --suppress=missingIncludeSystem -i"$build" --quiet

echo "static checks: clean"
