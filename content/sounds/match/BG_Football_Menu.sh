# The menu's tune: sixteen sunny bars on steel drums. It loops.
every_bar() { for _ in {1..16}; do echo "$1 |"; done; }
score tune reverb 45 50 70 <<ABC
X:1
M:4/4
L:1/8
Q:1/4=120
K:C
V:melody
%%MIDI program 114
%%MIDI beat 112 106 100 2
%%MIDI gchord fzcfzcfc
%%MIDI chordprog 25
%%MIDI bassprog 33
%%MIDI chordvol 66
%%MIDI bassvol 78
"C" e2 g e z c d e | "G" d2 B G z2 G B | "Am" c2 e c z A B c | "F" A3 c z2 c d |
"C" e2 g e z c' b a | "G" g2 d B z2 B d | "F" c c A c z f e c | "G" d3 G z4 |
"F" a2 a a z g f2 | "G" g2 g g z f e d | "Em" e2 g b z g e2 | "Am" a3 e z2 e g |
"F" a2 c' a z g f a | "G" g2 b g z f e d | "C" c2 e g z e c2 | "G" d z G z A B c d |
V:marimba
%%MIDI program 12
%%MIDI control 10 36
%%MIDI beat 66 60 56 2
z8 | z4 z D G z | z8 | z4 F A z2 | z8 | z4 z D G z | z8 | z4 G A B d |
F A c F A c F A | G B d G B d G B | E G B E G B E G | A c e A c e A c |
F A c F A c F A | G B d G B d G B | E G c E G c E G | D z B, z4 z |
V:drums
%%MIDI channel 10
%%MIDI beat 78 72 70 2
$(every_bar "C,,3/2 ^C,,/ C,, ^C,, C,,3/2 ^C,,/ C,, ^C,,")
V:shaker
%%MIDI channel 10
%%MIDI beat 50 42 54 2
$(every_bar "^A ^A/^A/ [^AD] ^A/^A/ ^A ^A/^A/ [^A^D] [^AE]")
ABC
loop 32
mixdown -10
