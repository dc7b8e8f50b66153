# A handful of coins, poured out.
n=0
for note in 1568 2093 1760 2349 2093 2637 2349 3136 2637 3136; do
    layer "ping$n" 0.3 sine "$note" fade l 0.001 0.3 0.29 pad "$((n * 3300))s"
    layer "shine$n" 0.12 sine "$((note * 5 / 2))" fade l 0.001 0.12 0.11 vol 0.3 pad "$((n * 3300))s"
    n=$((n + 1))
done
mixdown -10 pad 0 0.2 reverb 25
