# A goal in a scoring area: the brass climbs to the octave, under a cymbal.
score fanfare remix - trim 0 2 fade t 0 2 0.6 <<'ABC'
X:1
M:4/4
L:1/16
Q:1/4=150
K:C
V:brass
%%MIDI program 61
!ff! [EG][Gc][ce] [cegc']7 z6 |
V:cymbal
%%MIDI channel 10
!mf! z3 ^C,7 z6 |
ABC
mixdown -13
