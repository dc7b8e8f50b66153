# A star lights. Each next one plays it higher.
chime low 0 0.7 G5
chime high 0.05 0.9 D6 tremolo 12 30
layer sparkle 0.3 whitenoise highpass 8000 fade q 0.02 0.3 0.26 vol 0.25
mixdown -15 reverb 35
