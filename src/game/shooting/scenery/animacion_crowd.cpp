/*
 * Runs the flip-book as one endless routine, which ends at once if there are no textures.
 */
#include "game/shooting/scenery/animacion_crowd.h"

namespace tc {

Routine animacion_crowd::flip() {
    if (speed == 0) speed = 0.1F;
    const int count = static_cast<int>(sprites.size());
    const auto inBook = [count](int phase) { return phase >= 0 && phase < count; };
    int step = 1;
    while (inBook(startPhase)) {
        co_await seconds(speed);
        mainMat->texture = sprites.at(startPhase);
        // Turns before stepping off an end: three textures run 0, 1, 2, 1, 0.
        if (pingPong && !inBook(startPhase + step)) step = -step;
        startPhase = (startPhase + step + count) % count;
    }
}

} // namespace tc
