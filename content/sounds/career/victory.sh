# A level is won: a short fanfare.
score brass <<'ABC'
X:1
M:4/4
L:1/8
Q:1/4=168
K:C
V:1
%%MIDI program 56
(3GGG c3/2G/ e3/2c/ g2-|g3 z z4|
V:2
%%MIDI program 61
(3[CE][CE][CE] [EG]2 [Gc]2 [Gce]2-|[Gce]3 z z4|
V:3
%%MIDI program 47
G,,2 C,2 G,,2 C,2|z8|
ABC
mixdown -13 trim 0 2.8 fade t 0 2.8 0.6
