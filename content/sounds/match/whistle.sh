# The referee's whistle: two close pipes, rattled by the pea.
layer low 0.42 sine 2790/2860 tremolo 38 65
layer high 0.42 sine 3040/3120 tremolo 43 55 vol 0.6
layer breath 0.42 whitenoise bandpass 3000 700 vol 0.6
mixdown -8 fade q 0.025 0.42 0.09 pad 0 0.5 reverb 45 50 100 fade t 0 0.92 0.3
