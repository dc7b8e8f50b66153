# One tick of the points being counted; it is played in a loop.
layer tick 0.035 triangle 1320 fade q 0.002 0.035 0.03 pad 0 0.03
mixdown -17
