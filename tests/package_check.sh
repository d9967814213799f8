#!/usr/bin/env bash
# Checks the packages that CPack made in one or more build folders.
#
#   tests/package_check.sh [BUILD-DIR...]      (default: build/package)
#
# A folder with a Debian package (cmake --workflow --preset package): its contents and
# fields, the program unpacked from it against the build's own program, the manual page,
# and lintian. A folder with a ZIP from a Windows build: the files it holds.
# Needs dpkg-dev, lintian, man-db, groff-base and python3. Changes nothing outside a
# scratch folder of its own.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package_check: $*" >&2
  exit 1
}

# The one file in $1 whose name matches $2.
only_file() {
  # shellcheck disable=SC2206  # $2 is a pattern, meant to be expanded
  local found=("$1"/$2)
  [[ ${#found[@]} -eq 1 && -f ${found[0]} ]] || fail "want exactly one $2 in $1, found: ${found[*]}"
  printf '%s\n' "${found[0]}"
}

# Runs program $1 with the answers $2 piped in and no terminal at all (a new session), so
# the pauses return at once. Leaves its standard output in $3.out and its status in $3.status.
run_piped() {
  local status=0
  printf '%b' "$2" | setsid -w env -i "$1" >"$3.out" 2>"$3.err" || status=$?
  [[ ! -s $3.err ]] || fail "$1 wrote to standard error: $(head -c 200 "$3.err")"
  echo "$status" >"$3.status"
}

check_deb() {
  local build=$1 deb
  deb=$(only_file "$build" 'fortune-teller_*.deb')
  echo "== $deb"

  # Where everything lands: a console game, its manual page in section 6, and the
  # documentation a Debian system expects.
  local listing
  listing=$(dpkg-deb -c "$deb")
  printf '%s\n' "$listing"
  local path
  for path in ./usr/games/fortune-teller ./usr/share/man/man6/fortune-teller.6.gz \
      ./usr/share/man/ru/man6/fortune-teller.6.gz \
      ./usr/share/doc/fortune-teller/README.md ./usr/share/doc/fortune-teller/LICENSE \
      ./usr/share/doc/fortune-teller/copyright ./usr/share/doc/fortune-teller/changelog.gz; do
    grep -q -E "^-[rwx-]{9} root/root .* ${path//./\\.}\$" <<<"$listing" || fail "$deb lacks $path"
  done
  grep -q -E '^-rwxr-xr-x .* \./usr/games/fortune-teller$' <<<"$listing" ||
    fail "the program in $deb is not rwxr-xr-x"

  dpkg-deb -f "$deb"
  [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "$deb is not in section games"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *libc6* && $depends == *libstdc++6* ]] ||
    fail "Depends of $deb lacks the C and C++ libraries: '$depends'"

  # The changelog and the manual page name the version being packaged.
  local version
  version=$(dpkg-deb -f "$deb" Version)
  [[ $(dpkg-parsechangelog -l "$source_dir/doc/changelog" -S Version) == "$version" ]] ||
    fail "doc/changelog does not start with version $version"
  local source_page
  for source_page in fortune-teller.6 fortune-teller.ru.6; do
    grep -q -F "\"fortune-teller $version\"" "$source_dir/doc/$source_page" ||
      fail "the .TH line of doc/$source_page does not name version $version"
  done

  # Unpacked anywhere, the program runs without any install path: it holds none.
  local root=$scratch/deb
  dpkg-deb -x "$deb" "$root"
  local installed=$root/usr/games/fortune-teller built=$build/fortune-teller
  if grep -q -a -F -e /usr/games -e /usr/share -e "$source_dir" "$installed"; then
    fail "the installed program holds an absolute path"
  fi

  # The installed program says exactly what the build's own says, byte for byte, with the
  # same exit status: an ordinary reading, the flattering date, a scolded date, no date at all.
  # Each run is answers:expected status.
  local run answers status n=0
  for run in '15 5 1990\n:0' '23 4 90\n:1' '31 4 1990\n2 1 1950\n:0' '15 5:2'; do
    answers=${run%:*} status=${run##*:} n=$((n + 1))
    run_piped "$built" "$answers" "$scratch/built$n"
    (cd "$scratch" && run_piped "$installed" "$answers" "$scratch/installed$n")
    cmp "$scratch/built$n.out" "$scratch/installed$n.out" ||
      fail "installed and built programs differ for answers '$answers'"
    [[ $(cat "$scratch/built$n.status") == "$status" &&
       $(cat "$scratch/installed$n.status") == "$status" ]] ||
      fail "answers '$answers': exit status $(cat "$scratch/installed$n.status") installed," \
        "$(cat "$scratch/built$n.status") built, want $status"
  done
  cmp "$here/transcripts/15-05-1990.txt" "$scratch/installed1.out" ||
    fail "the installed program's reading of 15 5 1990 differs from the known transcript"
  printf '15 5 1990\n' | setsid -w env -i "$installed" --cyrillic >"$scratch/cyrillic.out" ||
    fail "the installed program failed in its Cyrillic edition"
  cmp "$here/transcripts/15-05-1990.cyrillic.txt" "$scratch/cyrillic.out" ||
    fail "the installed program's Cyrillic reading of 15 5 1990 differs from the transcript"

  # The manual page renders without a warning, and man finds it in section 6.
  local page=$root/usr/share/man/man6/fortune-teller.6.gz warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns about the manual page: $warnings"
  warnings=$(zcat "$page" | groff -ww -mandoc -z 2>&1)
  [[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
  [[ $(MANPATH=$root/usr/share/man man -w 6 fortune-teller) == "$page" ]] ||
    fail "man -w 6 fortune-teller does not find the installed page"

  # The Russian page, in UTF-8, the same: no warning, and man finds it for a Russian reader.
  local russian=$root/usr/share/man/ru/man6/fortune-teller.6.gz
  zcat "$russian" | iconv -f UTF-8 -t UTF-8 >/dev/null || fail "the Russian manual page is not UTF-8"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$russian" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns about the Russian manual page: $warnings"
  warnings=$(zcat "$russian" | preconv -e UTF-8 | groff -ww -mandoc -Tutf8 -z 2>&1)
  [[ -z $warnings ]] || fail "groff warns about the Russian manual page: $warnings"
  [[ $(MANPATH=$root/usr/share/man man -L ru -w 6 fortune-teller) == "$russian" ]] ||
    fail "man -L ru -w 6 fortune-teller does not find the installed Russian page"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$russian" 2>/dev/null | grep -q 'КИРИЛЛИЦА И ЛАТИНИЦА' ||
    fail "the Russian manual page does not render its text"

  # Lintian's warnings and notes are shown for the record; only an error fails the check.
  # CI runs as root, which lintian would warn about although it only reads the package.
  echo "-- lintian"
  lintian --allow-root --fail-on error --display-info --pedantic --tag-display-limit 0 "$deb" ||
    fail "lintian found errors in $deb"
}

check_zip() {
  local build=$1 zip
  zip=$(only_file "$build" 'fortune-teller-*.zip')
  echo "== $zip"
  # The program and its two texts, in one top folder, and nothing else.
  local listing
  listing=$(python3 - "$zip" <<'EOF'
import sys
import zipfile

for name in sorted(zipfile.ZipFile(sys.argv[1]).namelist()):
    if not name.endswith("/"):
        print(name)
EOF
)
  printf '%s\n' "$listing"
  local top=${listing%%/*}
  [[ $listing == "$(printf '%s\n' "$top/LICENSE" "$top/README.md" "$top/fortune-teller.exe")" ]] ||
    fail "$zip should hold fortune-teller.exe, README.md and LICENSE, and nothing else"

  # Nothing else means the program needs no DLL that Windows lacks, such as the C++
  # runtime of the compiler: it must be linked in.
  local objdump
  objdump=$(command -v x86_64-w64-mingw32-objdump || command -v objdump || true)
  if [[ -z $objdump ]]; then
    echo "package_check: no objdump, so the DLLs the program needs are not checked"
    return
  fi
  python3 -m zipfile -e "$zip" "$scratch/zip"
  python3 "$here/windows_imports.py" "$objdump" "$scratch/zip/$top/fortune-teller.exe" ||
    fail "fortune-teller.exe in $zip needs a DLL that is not part of Windows"
}

(($#)) || set -- "$source_dir/build/package"
for build in "$@"; do
  build=$(cd "$build" && pwd)
  if compgen -G "$build/fortune-teller_*.deb" >/dev/null; then
    check_deb "$build"
  elif compgen -G "$build/fortune-teller-*.zip" >/dev/null; then
    check_zip "$build"
  else
    fail "no package in $build: run cpack there first (cmake --workflow --preset package)"
  fi
done
echo "package_check: all packages good"
