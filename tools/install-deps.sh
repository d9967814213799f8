#!/usr/bin/env bash
# Installs the Debian packages that the named parts of the work need, and only those not
# installed yet. As root it runs apt-get itself; anyone else needs sudo (tools/as-root.sh).
#
#   tools/install-deps.sh GROUP...
#
# Groups:
#   build     the compiler and build tools: enough for the program
#   test      build, plus GoogleTest, python3, pexpect, tmux, hunspell with its Russian
#             and English dictionaries and localedef (locales) for every test
#   static    clang-format, clang-tidy, cppcheck, shellcheck, flake8 and npm (for ESLint):
#             tools/static_checks.sh
#   fuzz      clang with libFuzzer, and valgrind for CI's memcheck run
#   package   the Debian package and its check (tests/package_check.sh)
#   windows   the Windows cross-build and its tests under wine and tmux
#   web       the browser build and its tests in chromium, WebKit and Firefox
#   bench     bench/bench.py's C compiler, strip, strace and time
#
# A group lists Debian packages; PACKAGE:COMMAND also counts as there when COMMAND is.
set -euo pipefail

group_packages() {
  case $1 in
    build) echo g++ cmake ninja-build ;;
    test)
      echo g++ cmake ninja-build libgtest-dev python3 python3-pexpect tmux \
        hunspell hunspell-ru hunspell-en-us locales
      ;;
    static) echo clang-format clang-tidy cppcheck shellcheck flake8 npm:npm ;;
    fuzz) echo clang libclang-rt-14-dev valgrind ;;
    package) echo g++ cmake ninja-build dpkg-dev file lintian man-db groff-base python3 ;;
    windows)
      echo g++ cmake ninja-build googletest python3 tmux g++-mingw-w64-x86-64-posix wine wine64
      ;;
    # A Node.js from outside Debian brings its own npm, which Debian's npm would conflict with.
    # The page's tests run in three engines: chromium, WebKit's MiniBrowser under Xvfb
    # (driven by WebKitWebDriver) and Firefox ESR (driven over Marionette by the tests).
    web)
      echo emscripten chromium chromium-driver python3-selenium npm:npm brotli zopfli \
        firefox-esr webkit2gtk-driver xvfb
      ;;
    bench) echo gcc binutils strace time python3 ;;
    *) return 1 ;;
  esac
}

usage() {
  echo "usage: $0 GROUP... (build, test, static, fuzz, package, windows, web, bench)" >&2
  exit 64
}

(($#)) || usage
wanted=()
for group in "$@"; do
  # shellcheck disable=SC2207  # package names have no blanks
  packages=($(group_packages "$group")) || { echo "install-deps: no group '$group'" >&2; usage; }
  wanted+=("${packages[@]}")
done

missing=()
for entry in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  p=${entry%%:*}
  [[ $entry == *:* ]] && command -v "${entry#*:}" >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "install-deps: installing ${missing[*]}"
# A fresh machine has no package lists yet; another apt (unattended upgrades) may hold the
# lock for a while.
apt=("$(dirname "$0")/as-root.sh" env DEBIAN_FRONTEND=noninteractive apt-get -q
  -o DPkg::Lock::Timeout=600)
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
