# The most points: a run to the top, with a shimmer.
chime first 0 0.8 C6
chime second 0.055 0.8 E6
chime third 0.11 0.8 G6
chime fourth 0.165 1.2 C7
chime fifth 0.22 2.2 E7 tremolo 14 40
mixdown -16 reverb 40
