/*
 * Sets time to normal speed, then turns the saved switches into mixer levels; with no saved data
 * it leaves levels and music alone.
 */
#include "game/core/AudioDisabler.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/core/DataSaver.h"

namespace tc {

void AudioDisabler::start() {
    Time::setScale(1);
    if (!DataSaver::instance) return;
    CheckAgain();
    if (auto* music = object().get<AudioSource>()) music->play();
}

void AudioDisabler::CheckAgain() {
    // Both flags mean off, so true gives a level of 0.
    const auto [musicOff, soundsOff] = DataSaver::instance->audioBools;
    mixer().snapshot = {.music = musicOff ? 0.0F : 1.0F, .effects = soundsOff ? 0.0F : 1.0F};
}

} // namespace tc
