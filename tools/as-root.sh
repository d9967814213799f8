#!/usr/bin/env bash
# Runs a command as root: itself when already root (a container often has no sudo),
# through sudo otherwise.
#
#   tools/as-root.sh COMMAND [ARG...]
set -euo pipefail
(($#)) || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 64; }
if ((EUID == 0)); then
  exec "$@"
elif command -v sudo >/dev/null; then
  exec sudo "$@"
fi
echo "as-root: '$1' must run as root, and there is no sudo: run it as root" >&2
exit 1
