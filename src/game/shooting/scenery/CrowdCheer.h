// The stands go wild for a goal: the crowd and its flags move faster, and confetti and camera flashes go off.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class ParticleSystem;
class animacion_crowd;

class CrowdCheer final : public Component {
public:
    std::vector<Ref<animacion_crowd>> books;
    std::vector<Ref<ParticleSystem>> bursts;

private:
    void onEnable() override;
    Routine cheer();

    RoutineHandle cheering_;
};

} // namespace tc
