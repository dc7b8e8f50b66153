# A full stadium between kicks: chatter over a steady wash, with a few far calls. It loops every 12 seconds.
far_off=(highpass 200 equalizer 560 1.2q 10 equalizer 1300 2q 6 lowpass 2200 pad 0 2 reverb 80 70 100)
voices chatter 220 1200 55 92 "${far_off[@]}" norm -8
voices calls 40 1200 240 104 "${far_off[@]}" norm -12
layer wash 14 pinknoise vol 0.2 tremolo 0.25 22 fade q 2 14 2 "${far_off[@]}" norm -6
loop 12
mixdown -20
