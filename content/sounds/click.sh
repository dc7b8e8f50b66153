# A button: a round, woody pop.
layer body 0.07 sine 620/330 fade q 0.002 0.07 0.06
layer tick 0.02 pinknoise highpass 2500 fade q 0 0.02 0.018 vol 0.5
mixdown -12
