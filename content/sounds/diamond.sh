# A diamond landing: a struck glass.
layer ring 0.45 sine 2637 fade l 0.001 0.45 0.44
layer fifth 0.35 sine 3951 fade l 0.001 0.35 0.34 vol 0.5 pad 0.025
layer glint 0.15 sine 7040 fade l 0.001 0.15 0.14 vol 0.2
mixdown -14 pad 0 0.15 reverb 30
