# The net takes the ball: a swish, then the cords shaking out.
layer swish 0.6 whitenoise bandpass 3200 2600 fade l 0.02 0.6 0.57
layer cords 0.7 pinknoise bandpass 2100 2400 tremolo 24 80 fade t 0.03 0.7 0.66 vol 0.55
layer weight 0.4 sine 110/30 fade l 0.012 0.4 0.37 vol 0.45
mixdown -13
