/*
 * Moves the playing clip's clock on in `animate`, samples the clip at the new time, then fires the
 * events passed since the frame before. Clips are held by shared pointer, so the one playing
 * outlives being replaced in the list or stopped by its own event. `firedUntil_` is kept apart
 * from `time_` because the two differ after a loop.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Log.h"

namespace tc {

namespace {

constexpr float kBeforeStart = -1;

} // namespace

Animation& Animation::addClip(const AnimationClip& clip) {
    auto copy = std::make_shared<const AnimationClip>(clip);
    const auto namesake = std::ranges::find(clips_, clip.name(), &AnimationClip::name);
    (namesake == clips_.end() ? clips_.emplace_back() : *namesake) = std::move(copy);
    return *this;
}

std::shared_ptr<const AnimationClip> Animation::sharedClip(std::string_view name) const {
    const auto found = name.empty() ? clips_.begin() : std::ranges::find(clips_, name, &AnimationClip::name);
    return found == clips_.end() ? nullptr : *found;
}

float Animation::length(std::string_view name) const {
    const AnimationClip* clip = findClip(name);
    return clip ? clip->length() : 0;
}

void Animation::play(std::string_view name) {
    auto clip = sharedClip(name);
    if (!clip) {
        log::warnOnce(fmt::format("{} has no clip \"{}\"", object().path(), name));
        return;
    }
    playing_ = std::move(clip);
    setTime(0);
}

void Animation::setTime(float time) {
    time_ = time;
    // `fireEvents` leaves out its lower bound, so a start from 0 needs a mark below 0, or an event
    // at 0 would be lost.
    firedUntil_ = time > 0 ? time : kBeforeStart;
    if (const auto clip = playing_) clip->sample(object(), time_);
}

void Animation::onEnable() {
    if (playAutomatically && !playing_ && !clips_.empty()) play();
}

void Animation::animate() {
    // Held here, as an event may stop the clip or play another.
    const auto clip = playing_;
    if (!clip) return;

    const float reached = time_ + Time::delta(timeBase) * speed;
    const float from = std::exchange(firedUntil_, reached);
    time_ = reached;
    if (reached >= clip->length()) {
        if (clip->loops() && clip->length() > 0) {
            // With a length of 2, reaching 2.5 leaves the time at 0.5. Events up to 0.5 then fire
            // in the next frame, since the mark is back before the start.
            time_ = std::fmod(reached, clip->length());
            firedUntil_ = kBeforeStart;
        } else {
            // Stopped before the events fire, so that an event's call to `play` is not undone.
            stop();
        }
    }
    clip->sample(object(), time_);
    clip->fireEvents(from, reached);
}

} // namespace tc
