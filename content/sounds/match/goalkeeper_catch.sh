# The ball smothered by padded gloves.
layer thump 0.36 sine 160/30 fade l 0.002 0.36 0.33
layer gloves 0.24 pinknoise bandpass 900 1100 fade l 0.001 0.24 0.21 vol 3
layer grip 0.16 pinknoise highpass 1800 fade l 0.002 0.16 0.13 vol 0.6 pad 0.025
mixdown -9 pad 0 0.25 reverb 25 60 90
