#!/usr/bin/env bash
# Runs clang-tidy over the given source files, or over all of src/. It needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

files=("$@")
((${#files[@]} > 0)) || mapfile -t files < <(find src -name '*.cpp')
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build --quiet --extra-arg=-fno-caret-diagnostics
