#!/usr/bin/env bash
# Formats every source file; with --check it only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run -Werror)
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format-16 "${mode[@]}"
