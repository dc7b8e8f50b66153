#!/usr/bin/env bash
# sound.sh RECIPE OUT: runs a recipe from content/sounds in a scratch folder.
# A recipe makes layers and then mixes them:
#
#     layer thud 0.2 sine 140:45 fade q 0.002 0.2 0.18    # a name, then the arguments of sox's synth and any effects
#     mixdown -3 reverb 20                                 # the peak in dB, then any effects for the whole mix
set -euo pipefail
recipe=$(realpath "$1")
out=$(realpath -m "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

layers=()

layer() {
    sox -R -V1 -r 44100 -n -c 1 -b 32 "$1.wav" synth "${@:2}"
    layers+=("$1.wav")
}

mixdown() {
    local mix=()
    ((${#layers[@]} == 1)) || mix=(--combine mix)
    sox -R -V1 "${mix[@]}" "${layers[@]}" -b 16 "$out" gain -6 "${@:2}" gain -n "$1"
}

# shellcheck source=/dev/null
source "$recipe"
