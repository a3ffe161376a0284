#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are not installed yet: every Build-Depends of debian/control (test-only
# ones included) and the list in scripts/packages.txt, or only the list named. Quiet when all are present.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# The packages of the Build-Depends field: versions, architectures and build profiles dropped, the first
# of alternatives taken; debhelper-compat is provided by debhelper.
build_depends() {
  sed -n '/^Build-Depends:/,/^[^ ]/p' "$here/../debian/control" | sed '$!b; /^[^ ]/d' |
    sed 's/^Build-Depends://' | tr ',' '\n' | sed -E 's/\|.*//; s/[(<\[].*//; s/:any//; s/[[:space:]]//g' |
    sed 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}

wanted() {
  if [ $# -gt 0 ]; then
    cat "$1"
  else
    build_depends
    cat "$here/packages.txt"
  fi
}

missing=()
while read -r pkg; do
  case "$pkg" in ''|'#'*) continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < <(wanted "$@")
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
