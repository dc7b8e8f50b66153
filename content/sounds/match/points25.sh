# A few points: two bright notes.
chime first 0 0.8 E6
chime second 0.07 1.4 G6
mixdown -18 reverb 30
