#!/usr/bin/env bash
# texts.sh OUT TABLE...: joins the text tables of the game's areas into one, under a single header row.
set -euo pipefail
awk 'FNR == 1 && NR != 1 || /^#/ || /^$/ { next } { print }' "${@:2}" >"$1"
