# A goal: two blasts of brass.
score brass remix - trim 0 1.4 fade t 0 1.4 0.4 <<'ABC'
X:1
M:4/4
L:1/16
Q:1/4=150
K:C
%%MIDI program 61
!ff! [GBd]z [Gce]5 z8 |
ABC
mixdown -15
