#!/usr/bin/env bash
# setup.sh [check]: installs whichever of the packages in packages.txt are missing.
set -euo pipefail

last='/^\[check\]/'
[[ ${1:-} == check ]] && last='$'
mapfile -t wanted < <(sed -n "1,${last}p" "$(dirname "$0")/packages.txt" | grep -v '^[#[]' | xargs -n 1)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. tools/packages.txt lists what the game needs." >&2
    exit 0
fi

mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
((${#missing[@]} > 0)) || exit 0

echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
