# A heart landing: two soft beats, the second one higher.
layer first 0.12 sine 392/523 fade q 0.005 0.12 0.1
layer second 0.24 sine 587/784 fade q 0.005 0.24 0.21 pad 0.1
layer warmth 0.2 triangle 196 fade q 0.005 0.2 0.18 vol 0.3
mixdown -12
