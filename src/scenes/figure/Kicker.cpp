#include "scenes/figure/Kicker.h"

#include "engine/animation/Animator.h"

namespace tc {

Footballer addKicker(Object& object, const Outfit& outfit) {
    const Footballer kicker = addFootballer(object, outfit);
    object.add<Animator>(std::make_shared<AnimatorController>(AnimatorController{{{"idle"}}, {}}));
    return kicker;
}

} // namespace tc
