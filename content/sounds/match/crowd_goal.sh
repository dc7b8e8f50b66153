# The roar for a goal: "aah" from every throat, breaking into applause.
open_vowel=(highpass 220 equalizer 750 1.6q 14 equalizer 1250 2q 10 equalizer 2700 3q 5 lowpass 3400)
voices roar 70 22 330 112 "${open_vowel[@]}" norm -6
voices echoes 36 170 170 88 "${open_vowel[@]}" norm -13
layer breath 3.9 pinknoise vol 0.2 "${open_vowel[@]}" fade h 0.3 3.9 2.9 norm -5
score applause remix - trim 0 4.2 fade h 1.1 4.2 2 norm -9 <<'ABC'
X:1
M:4/4
L:1/1
Q:1/4=55
K:C
%%MIDI program 126
[CG] |
ABC
mixdown -8 pad 0 0.5 reverb 70 60 100 fade t 0 4.6 0.8
