# More points: three notes up the chord.
chime first 0 0.8 E6
chime second 0.06 0.8 G6
chime third 0.12 1.6 C7
mixdown -17 reverb 30
