# Something won: a major chord that runs up and rings out.
n=0
for note in 523 659 784 1047 1319; do
    layer "note$n" 0.9 triangle "$note" fade l 0.004 0.9 0.88 pad "$((n * 3500))s"
    layer "bell$n" 0.5 sine "$((note * 3))" fade l 0.002 0.5 0.49 vol 0.25 pad "$((n * 3500))s"
    n=$((n + 1))
done
mixdown -9 pad 0 0.3 reverb 40
