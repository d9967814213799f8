#!/usr/bin/env bash
# Every language in the tree, checked the same way: formatting, clang-tidy and cppcheck
# over the C++, shellcheck over the shell scripts, flake8 over the Python and ESLint over
# the page's JavaScript. Needs a configured build folder with compile_commands.json (the
# debug preset writes one) and the `static` group of tools/install-deps.sh; fails on any
# finding.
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
# The rooms' headers, as the build's list of rooms names them.
header_filter=$(<"$build/clang_tidy_header_filter.txt")
# clang-tidy counts the warnings it hid in system headers on every file; only findings matter.
status=0
findings=$(printf '%s\n' "${units[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet --header-filter="$header_filter" 2>&1) ||
  status=$?
grep -v -E '^[0-9]+ warnings? generated\.$' <<<"$findings" || true
[ "$status" -eq 0 ] || exit 1

echo "== cppcheck"
cppcheck --project="$build/compile_commands.json" --library=googletest \
  --enable=warning,performance,portability --std=c++20 --inline-suppr --error-exitcode=1 \
  --suppress=missingIncludeSystem -i"$build" --quiet

echo "== shellcheck"
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck "${scripts[@]}"

echo "== flake8 (settings in .flake8)"
mapfile -t python < <(git ls-files '*.py')
flake8 "${python[@]}"

echo "== eslint (settings in page/site/eslint.config.mjs)"
# ESLint as page/site/package-lock.json pins it, installed beside the config that loads its
# rules; installed again whenever the lock changes. The page's build keeps its own copy
# in its build folder, and may not have run yet.
if ! cmp -s page/site/package-lock.json page/site/node_modules/.installed-lock.json; then
  (cd page/site && npm ci --include=dev --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp page/site/package-lock.json page/site/node_modules/.installed-lock.json
fi
mapfile -t javascript < <(git ls-files 'page/site/*.js' 'page/site/*.mjs')
(cd page/site && node node_modules/eslint/bin/eslint.js --max-warnings 0 "${javascript[@]#page/site/}")
# The page's inline scripts are files of their own, linted above, that its build puts
# into index.html: a script written into the page's source would go unlinted.
if grep -n '<script>' page/site/index.html; then
  echo "page/site/index.html: a script of its own; make it a file the build puts inline" >&2
  exit 1
fi

echo "static checks: clean"
