// Plays one named clip at a time on its object. The first clip added is the default.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace tc {

class Animation final : public Component {
public:
    /// Plays the default clip whenever the object is shown.
    bool playAutomatically = false;
    TimeBase timeBase = TimeBase::Game;
    float speed = 1;

    /// Takes the place of a clip of the same name.
    Animation& addClip(const AnimationClip& clip);
    int clipCount() const { return static_cast<int>(clips_.size()); }
    const AnimationClip& clipAt(int index) const { return *clips_.at(index); }
    /// The empty name is the default clip. Null when there is no such clip.
    const AnimationClip* findClip(std::string_view name = {}) const { return sharedClip(name).get(); }
    float length(std::string_view name = {}) const;

    /// From the start, which shows at once. An unknown name is logged and changes nothing.
    void play(std::string_view name = {});
    /// Leaves everything as it stands.
    void stop() { playing_.reset(); }
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }
    float time() const { return time_; }
    void setTime(float time);

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void animate() override;

    std::shared_ptr<const AnimationClip> sharedClip(std::string_view name) const;

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    float time_ = 0;
    float firedUntil_ = 0;
};

} // namespace tc
