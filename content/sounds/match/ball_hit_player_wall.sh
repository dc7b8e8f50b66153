# The ball against a body: dull, with a brush of shirt.
layer thump 0.4 sine 135/20 fade l 0.003 0.4 0.37 overdrive 6
layer chest 0.2 sine 290/140 fade l 0.002 0.2 0.17 vol 0.5
layer shirt 0.28 pinknoise lowpass 1300 fade l 0.002 0.28 0.25 vol 1.2
mixdown -9 pad 0 0.2 reverb 20 70 90 highpass 35
