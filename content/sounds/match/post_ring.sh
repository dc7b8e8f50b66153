# The frame hums on after a hit, under the clang itself.
layer hum 3 sine 196 tremolo 9 60 fade l 0.005 3 2.97
layer rattle 0.5 pinknoise bandpass 2400 1500 tremolo 19 90 fade t 0.01 0.5 0.48 vol 0.25
mixdown -20
