# A chest opens: the catch, the lid, and the gold inside.
layer catch 0.04 pinknoise bandpass 1900 900 fade q 0 0.04 0.035
layer lid 0.16 sine 190/85 fade q 0.003 0.16 0.14 pad 0.05
chime first 0.1 0.5 E6 vol 0.35
chime second 0.16 0.6 A6 vol 0.35
mixdown -14 reverb 20
