# A round is won: trumpets over a drum roll.
score band <<'ABC'
X:1
M:4/4
L:1/8
Q:1/4=138
K:C
V:1
%%MIDI program 56
(3GGG c2 (3Gce g2 | (3fga g6 |
V:2
%%MIDI program 61
(3EEE [EG]2 (3EGc [ce]2 | (3[Ac][Bd][cf] [Gce]6 |
V:3
%%MIDI program 47
G,,2 C,2 G,,2 C,2 | F,,G,, C,/C,/C,/C,/ C,4 |
ABC
mixdown -8 reverb 35
