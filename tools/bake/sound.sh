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

# chime NAME START SECONDS NOTE [EFFECTS]: a struck bell, such as `chime first 0.1 1 E6`.
chime() {
    layer "$1" "$3" sine "$4" synth "$3" triangle mix "$4" fade l 0.004 "$3" "$3" pad "$2" "${@:5}"
    layer "$1-strike" 0.09 square "$4" lowpass 7000 fade l 0.002 0.09 0.085 vol 0.2 pad "$2" "${@:5}"
}

# voices NAME COUNT LATEST SECONDS BEND [EFFECTS]: a throng. Each voice starts within LATEST hundredths of a second,
# holds for about SECONDS hundredths, and slides to BEND percent of its pitch. Shape the vowel with the effects.
voices() {
    local i pitch length hundredth=441 takes=()
    RANDOM=$(($2 + $3 + $4))
    for ((i = 0; i < $2; i++)); do
        pitch=$((i % 4 == 0 ? 230 + RANDOM % 150 : 115 + RANDOM % 130))
        length=$(($4 * hundredth * (60 + RANDOM % 60) / 100))
        sox -R -V1 -r 44100 -n -c 1 -b 32 "$1-$i.wav" \
            synth "${length}s" sawtooth "$pitch:$((pitch * ($5 - 9 + RANDOM % 19) / 100))" vol 0.5 \
            tremolo "$((3 + RANDOM % 5)).$((RANDOM % 10))" 45 \
            fade h "$((length / 6))s" "${length}s" "$((length * 2 / 3))s" \
            pad "$((RANDOM % $3 * hundredth))s"
        takes+=("$1-$i.wav")
    done
    sox -R -V1 --combine mix "${takes[@]}" "$1.wav" gain -12 "${@:6}"
    layers+=("$1.wav")
}

# score NAME [EFFECTS]: a stereo layer played on General MIDI instruments, from ABC notation on standard input.
score() {
    cat >"$1.abc"
    abc2midi "$1.abc" -silent -o "$1.mid"
    fluidsynth -niq -g 0.4 -r 44100 -O float -o synth.dynamic-sample-loading=1 -F "$1-played.wav" \
        /usr/share/sounds/sf3/FluidR3Mono_GM.sf3 "$1.mid"
    sox -R -V1 "$1-played.wav" -b 32 -e signed "$1.wav" "${@:2}"
    layers+=("$1.wav")
}

# loop SECONDS: lays whatever sounds after SECONDS over the beginning, so that the end leads into it without a seam.
loop() {
    local each
    for each in "${layers[@]}"; do
        sox -V1 "$each" head.wav pad 0 "$1" trim 0 "$1"
        sox -V1 "$each" tail.wav pad 0 "$1" trim "$1" "$1"
        sox -V1 --combine mix head.wav tail.wav "$each"
    done
}

mixdown() {
    local mix=()
    ((${#layers[@]} == 1)) || mix=(--combine mix)
    sox -R -V1 "${mix[@]}" "${layers[@]}" -b 16 "$out" gain -6 "${@:2}" gain -n "$1"
}

# shellcheck source=/dev/null
source "$recipe"
