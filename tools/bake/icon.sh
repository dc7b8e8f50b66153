#!/usr/bin/env bash
# icon.sh EMOJI OUT: one picture from the emoji font, at the size its bitmaps were drawn for.
set -euo pipefail
pango-view --no-display --pixels --background=transparent --margin=0 --font='Noto Color Emoji 109' \
    --text="$1" --output="$2"
