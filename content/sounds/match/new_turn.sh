# The ball is set down for the next kick, as the camera sweeps in.
layer sweep 0.5 pinknoise bandpass 700 700 fade h 0.2 0.5 0.3 vol 0.6
layer tap 0.2 sine 210/60 fade l 0.002 0.2 0.17
mixdown -21
