# A control on the pitch: a short, bright pop.
layer body 0.07 sine 700/380 fade q 0.002 0.07 0.06
layer tick 0.02 pinknoise highpass 2800 fade q 0 0.02 0.018 vol 0.5
mixdown -13
