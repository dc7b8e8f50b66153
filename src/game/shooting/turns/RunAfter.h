// Delayed calls, filed under an owner who can cancel them. Each waits on an object of its own, so hiding the owner
// does not stop it.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class RunAfter final : public Component {
public:
    /// `time` is in game seconds.
    static void runAfter(Object& owner, std::function<void()> task, float time);
    static void removeTasks(const Object& owner);

private:
    void onEnable() override;
    void onDisable() override;

    Ref<Object> _owner;
};

} // namespace tc
