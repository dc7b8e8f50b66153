# The ball against the frame: a knock, and the uneven partials of a hollow tube.
layer knock 0.24 sine 230/35 fade l 0.001 0.24 0.21
layer crack 0.08 whitenoise bandpass 2600 2000 fade l 0 0.08 0.05 vol 1.5
layer first 2.6 sine 392 tremolo 7 35 fade l 0.001 2.6 2.57 vol 0.55
layer second 2 sine 1081 tremolo 11 40 fade l 0.001 2 1.97 vol 0.5
layer third 1.4 sine 2118 fade l 0.001 1.4 1.37 vol 0.3
layer fourth 0.7 sine 3502 fade l 0.001 0.7 0.67 vol 0.2
mixdown -8 pad 0 0.2 reverb 35 50 100
