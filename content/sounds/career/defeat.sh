# A level is lost: a trombone sighs.
score trombone <<'ABC'
X:1
M:4/4
L:1/8
Q:1/4=170
K:C
%%MIDI program 57
G,2 ^F,2 =F,2 E,2-|E,3 z z4|
ABC
mixdown -17 trim 0 2.6 fade t 0 2.6 0.6
