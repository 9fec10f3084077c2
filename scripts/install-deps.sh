#!/usr/bin/env bash
# Installs the Debian packages of a list that are missing: scripts/debian-packages.txt, or the
# list given (scripts/debian-packages-checks.txt for the sanitizer and fuzzer builds).
set -euo pipefail
list="${1:-$(dirname "$0")/debian-packages.txt}"
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$list")
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"; then
    $sudo apt-get -o DPkg::Lock::Timeout=900 update
    $sudo apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
  fi
fi
# The test tools from the npm registry (tests/tools/package.json: caption parsers, the S3 test
# server), installed again whenever the lock file is newer than what is installed.
tools="$(dirname "$0")/../tests/tools"
if [ -z "${1:-}" ] && command -v npm >/dev/null &&
   [ ! "$tools/node_modules/.package-lock.json" -nt "$tools/package-lock.json" ]; then
  (cd "$tools" && npm ci --no-audit --no-fund)
fi
