# The splash's chime, played slowed down: once at the kick, once in the net and once as the ball lies still.
layer pluck 0.6 pluck 1760 fade q 0.001 0.6 0.55
layer shine 0.4 sine 3520 fade q 0.001 0.4 0.38 vol 0.25
mixdown -14 reverb 30
