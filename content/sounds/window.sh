# A window opening or closing: a soft breath of air.
layer air 0.2 pinknoise bandpass 1400 900 fade q 0.07 0.2 0.13
layer tone 0.16 sine 300/620 fade q 0.03 0.16 0.12 vol 0.12
mixdown -18
