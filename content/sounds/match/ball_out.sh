# The crowd draws its breath. It opens in silence, as it is started over in every frame while the ball is out.
layer gasp 0.9 pinknoise bandpass 1000 900 fade h 0.25 0.9 0.6 pad 0.08
mixdown -26
