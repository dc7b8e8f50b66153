// The developer's tuning panel: fifteen values of the kick, the ball and the keeper in fields that can be edited, and
// the button that adds hearts. Neither is ever in a player's scene.
#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace tc {

class InputField;
class RigidBody;
class Shoot;
class GoalKeeperLevel;
class Text;

class TestingScript final : public Component {
public:
    static constexpr int kValueCount = 15;

    Ref<Shoot> shootScript;
    Ref<GoalKeeperLevel> gk;
    std::array<float, kValueCount> values{};
    /// One for each value, in order.
    std::vector<Ref<InputField>> fields;
    /// Says what was wrong with the last values applied.
    Ref<Text> status;

    void GetDefaults();
    void ShowValues();
    /// False when a field is not a number; the values before it have then been read.
    bool UpdateValues();
    void ApplyValues();

    static const char* nameOf(int index);

private:
    void onEnable() override;
    Routine showOnceSet();
    void report(const std::string& problem) const;

    /// What each field was last given to show.
    std::array<std::string, kValueCount> shown_;
};

class livesHack final : public Component {
public:
    static constexpr int kHearts = 12;

    void Hack() const;
};

class TestCompression final : public Component {};

} // namespace tc
