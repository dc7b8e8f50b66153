# A boot through the ball: a deep thump, the ring of the bladder, and the slap of leather.
layer thump 0.48 sine 190/20 fade l 0.001 0.48 0.45 overdrive 9
layer bladder 0.32 sine 410/220 fade l 0.001 0.32 0.29 vol 0.55
layer slap 0.16 whitenoise bandpass 1500 1800 fade l 0 0.16 0.13 vol 2.2
layer air 0.4 pinknoise bandpass 1100 900 fade q 0.05 0.4 0.34 vol 0.16
mixdown -6 pad 0 0.35 reverb 30 60 90 highpass 35
