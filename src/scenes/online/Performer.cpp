#include "scenes/online/Performer.h"

#include "engine/animation/Animator.h"
#include "scenes/figure/KeyPoses.h"
#include "scenes/kit/Labels.h"

namespace tc {

namespace {

/// Both fists in the air, and a hop on the spot.
MotionPtr victoryClip() {
    const HandPlace up{{0.16F, 0.5F, 0.08F}, {0, 0, 20}};
    const HandPlace pumped{{0.22F, 0.38F, 0.1F}, {0, 0, 30}};
    Stance crouched;
    crouched.hips.y = 0.9F;
    crouched.chest = {8, 0, 0};
    crouched.leftHand = crouched.rightHand = pumped;
    Stance aloft;
    aloft.hips.y = 1.12F;
    aloft.leftFoot.at.y = aloft.rightFoot.at.y = 0.16F;
    aloft.chest = {-10, 0, 0};
    aloft.head = {-18, 0, 0};
    aloft.leftHand = aloft.rightHand = up;
    return KeyPoses{crouched}.at(0.25F).stance(aloft).at(0.5F).stance(crouched).clip();
}

/// Hands on his knees, and his head down.
MotionPtr defeatedClip() {
    Stance slumped;
    slumped.hips = {0, 0.82F, -0.1F};
    slumped.leftFoot.at.z = slumped.rightFoot.at.z = 0.04F;
    slumped.pelvis = {22, 0, 0};
    slumped.chest = {30, 0, 0};
    slumped.head = {28, 0, 0};
    slumped.leftHand = slumped.rightHand = HandPlace{{0.12F, -0.3F, 0.36F}, {20, 0, 0}};
    Stance breathing = slumped;
    breathing.chest = {24, 0, 0};
    breathing.head = {36, -6, 0};
    return KeyPoses{slumped}.at(1.2F).stance(breathing).at(2.4F).stance(slumped).clip();
}

} // namespace

Footballer addPerformer(Object& object, const Outfit& outfit) {
    static const auto controller = std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"idle", KeyPoses{}.at(1).stance({}).clip(), true},
                                      {"Victory", victoryClip(), true},
                                      {"Defeated", defeatedClip(), true}},
                           .transitions = {}});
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
