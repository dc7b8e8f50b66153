# A wooden crate knocked about.
layer box 0.28 sine 210/105 fade l 0.001 0.28 0.25
layer plank 0.16 triangle 540:410 fade l 0.001 0.16 0.13 vol 0.6
layer splinter 0.12 whitenoise bandpass 1700 1200 fade l 0 0.12 0.09 vol 1.6
layer bounce 0.18 triangle 330:240 fade l 0.001 0.18 0.15 vol 0.35 pad 0.075
mixdown -13 pad 0 0.15 reverb 20 highpass 70
