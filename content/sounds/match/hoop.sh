# Through a hoop: a rush of air and a rising ping.
layer rush 0.25 pinknoise bandpass 2200 1500 fade q 0.05 0.25 0.19
layer rise 0.14 sine 600/1570 fade q 0.01 0.14 0.05 vol 0.35
chime ping 0.1 1.4 G6
mixdown -14 reverb 35
