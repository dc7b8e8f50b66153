# A coin landing on the counter: two quick, bright pings.
layer low 0.07 sine 1568 fade q 0.001 0.07 0.03
layer high 0.32 sine 2093 fade l 0.001 0.32 0.31 pad 0.05
layer shine 0.2 sine 5270 fade l 0.001 0.2 0.19 vol 0.25 pad 0.05
mixdown -13
