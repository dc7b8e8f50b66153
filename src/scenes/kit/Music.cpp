/*
 * Adds a looping source in the music group to the holder, and an AudioDisabler on the same object
 * to go with it.
 */
#include "scenes/kit/Music.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/core/AudioDisabler.h"

namespace tc::kit {

AudioSource& music(Object& holder, std::string_view tune, float volume) {
    auto& source = holder.add<AudioSource>(assets::sound(tune), volume);
    source.group = AudioGroup::Music;
    source.loop = true;
    holder.add<AudioDisabler>();
    return source;
}

} // namespace tc::kit
