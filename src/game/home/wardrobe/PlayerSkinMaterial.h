// Dresses a pitch's kicker and ball in the gear that the wardrobe has equipped, as the scene comes to life.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace tc {

class PlayerSkinMaterial final : public Component {
public:
    std::string game = "WorldCup";
    MaterialPtr shirt;
    MaterialPtr shorts;
    MaterialPtr socks;
    MaterialPtr boots;
    MaterialPtr skin;
    MaterialPtr hexBall;
    MaterialPtr esfBall;
    MaterialPtr trail;
    /// Of these, only the model of the worn ball's shape shows.
    Ref<Object> hexModel;
    Ref<Object> esfModel;

    /// Puts on what is equipped now; the default of each category without a player state.
    void Wear() const;

private:
    void awake() override { Wear(); }
};

} // namespace tc
