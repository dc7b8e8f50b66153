// Lays one of several grasses on its object's mesh.
#pragma once

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace tc {

class RandomCesped final : public Component {
public:
    std::vector<TexturePtr> Cespeds;

private:
    void awake() override {
        if (!Cespeds.empty()) object().require<MeshRenderer>().material().texture = rng().pick(Cespeds);
    }
};

} // namespace tc
