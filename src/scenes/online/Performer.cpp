#include "scenes/online/Performer.h"

#include "engine/animation/Animator.h"
#include "scenes/figure/KeyPoses.h"
#include "scenes/kit/Labels.h"

namespace tc {

Footballer addPerformer(Object& object, const Outfit& outfit) {
    static const auto controller = std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"idle", KeyPoses{}.at(1).stance({}).clip(), true}}, .transitions = {}});
    const Footballer figure = addFootballer(object, outfit);
    object.add<Animator>(controller);
    return figure;
}

Text& addNick(Object& parent, const Place& where, float size) {
    Text& nick = kit::sentence(parent, "Nick", kit::literal(), where, size);
    nick.style.wraps = false;
    return nick;
}

} // namespace tc
