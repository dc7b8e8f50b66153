# The match's tune: sixteen driving bars of brass over a samba. It loops.
every_bar() { for _ in {1..16}; do echo "$1 |"; done; }
score tune reverb 45 50 70 <<ABC
X:1
M:4/4
L:1/8
Q:1/4=150
K:C
V:melody
%%MIDI program 61
%%MIDI beat 88 82 80 2
%%MIDI gchord fcfczfcf
%%MIDI chordprog 27
%%MIDI bassprog 34
%%MIDI chordvol 60
%%MIDI bassvol 90
"Am" A z A c z e z d | "F" c z A2 z4 | "C" G z G c z e z g | "G" d3 B z4 |
"Am" A z A c z e z a | "F" g z f2 z e c z | "Dm" d z d f z e d c | "G" B3 d z2 c d |
"C" e3 g z2 e g | "G" d3 g z2 d B | "Am" c3 e z2 c e | "F" f e c A z2 c d |
"C" e3 g z2 a g | "G" d3 B z2 c d | "F" f z e z c z A z | "G" B z B z G2 z2 |
V:organ
%%MIDI program 17
%%MIDI control 10 92
%%MIDI beat 58 54 54 2
z8 | z4 f/g/a c' a | z8 | z4 g/a/b d' b | z8 | z8 | z8 | z8 |
[EG]8 | [DG]8 | [EA]8 | [FA]8 | [EG]8 | [DG]8 | [FA]8 | [DG]4 z4 |
V:drums
%%MIDI channel 10
%%MIDI beat 92 86 66 2
$(every_bar "C,, ^F,, [C,,D,,] ^F,,/C,,/ C,, ^F,, [C,,D,,] ^A,,")
V:bells
%%MIDI channel 10
%%MIDI beat 44 40 40 2
$(every_bar "G G/^A/ [^G^F,] ^A/^A/ z =G/^A/ [^G^F,] ^G")
ABC
loop 25.6
mixdown -11
