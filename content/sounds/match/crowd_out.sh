# The groan for a miss: "ooh", sinking.
round_vowel=(highpass 150 equalizer 420 1.8q 14 equalizer 820 2q 9 lowpass 1100)
voices groan 70 18 190 64 "${round_vowel[@]}" norm -6
layer breath 2 pinknoise vol 0.2 "${round_vowel[@]}" fade h 0.3 2 1.5 norm -9
mixdown -11 pad 0 0.7 reverb 65 60 100 fade t 0 2.9 0.7
