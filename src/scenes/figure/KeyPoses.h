// Writes the footballer's clips as key poses. Hands and feet are placed, and the limbs bend to reach them.
//
//     KeyPoses{}.at(0.3F).hips({0, 0.7F, 0}).hands({0.1F, 0.5F, 0}).at(0.6F).stance({}).clip()
//
// Each part of the body flows through its own keys without overshooting them, so two equal keys hold it still.
// Places are metres in the figure's frame (x to his right, z ahead). Turns are degrees: x bows forward, y turns to
// his right, z leans to his left.
#pragma once

#include "engine/animation/Motion.h"

namespace tc {

struct FootPlace {
    /// On the ground below the ankle when the foot is flat.
    Vec3 at;
    /// About the ball of the foot: x lifts the heel.
    Vec3 turn = {};
};

struct HandPlace {
    /// From the shoulder, turning with the chest; x is away from the body on both sides. An arm is 0.55 long.
    Vec3 at{0.07F, -0.52F, 0.05F};
    /// Degrees by which the elbow is swung outwards, the palm is turned backwards, and the wrist is bent back.
    Vec3 turn = {};
};

/// The whole body at one moment. By default he stands at ease.
struct Stance {
    Vec3 hips{0, 0.968F, 0};
    Vec3 pelvis = {};
    /// On top of the pelvis's turn.
    Vec3 chest = {};
    /// Whatever the body does, so that he can keep his eyes on the ball.
    Vec3 head = {};
    FootPlace leftFoot{{-0.14F, 0, 0}, {0, -9, 0}};
    FootPlace rightFoot{{0.14F, 0, 0}, {0, 9, 0}};
    HandPlace leftHand = {};
    HandPlace rightHand = {};

    Stance mirrored() const;
    /// The same, with his feet, this far away.
    Stance moved(Vec3 offset) const;
    Pose toPose() const;
};

class KeyPoses {
public:
    /// He starts in this stance.
    explicit KeyPoses(const Stance& first = {}) { stance(first); }

    /// The keys that follow are at this many seconds, which only ever rise.
    KeyPoses& at(float seconds);

    KeyPoses& stance(const Stance& whole);
    KeyPoses& hips(Vec3 place) { return key(kHips, place); }
    KeyPoses& pelvis(Vec3 turn) { return key(kPelvis, turn); }
    KeyPoses& chest(Vec3 turn) { return key(kChest, turn); }
    KeyPoses& head(Vec3 turn) { return key(kHead, turn); }
    KeyPoses& leftFoot(Vec3 place, Vec3 turn = {}) { return key(kLeftFoot, place).key(kLeftFootTurn, turn); }
    KeyPoses& rightFoot(Vec3 place, Vec3 turn = {}) { return key(kRightFoot, place).key(kRightFootTurn, turn); }
    KeyPoses& leftHand(Vec3 place, Vec3 turn = {}) { return key(kLeftHand, place).key(kLeftHandTurn, turn); }
    KeyPoses& rightHand(Vec3 place, Vec3 turn = {}) { return key(kRightHand, place).key(kRightHandTurn, turn); }
    KeyPoses& hands(Vec3 place, Vec3 turn = {}) { return leftHand(place, turn).rightHand(place, turn); }
    /// Both feet, with the left as the mirror image of the right.
    KeyPoses& feet(Vec3 rightPlace, Vec3 rightTurn = {});
    /// The foot has stayed where its last key put it.
    KeyPoses& plantedLeft() { return hold(kLeftFoot).hold(kLeftFootTurn); }
    KeyPoses& plantedRight() { return hold(kRightFoot).hold(kRightFootTurn); }

    float length() const { return now_; }
    Stance stanceAt(float seconds) const;
    MotionPtr clip() const;
    /// Left for right.
    MotionPtr mirroredClip() const;

private:
    enum Channel {
        kHips,
        kPelvis,
        kChest,
        kHead,
        kLeftFoot,
        kLeftFootTurn,
        kRightFoot,
        kRightFootTurn,
        kLeftHand,
        kLeftHandTurn,
        kRightHand,
        kRightHandTurn,
        kChannelCount,
    };

    struct Key {
        float time;
        Vec3 value;
    };

    KeyPoses& key(Channel channel, Vec3 value);
    KeyPoses& hold(Channel channel) { return key(channel, channels_.at(channel).back().value); }
    Vec3 valueAt(Channel channel, float seconds) const;
    Vec3 handAt(Channel channel, float seconds) const;

    std::array<std::vector<Key>, kChannelCount> channels_;
    float now_ = 0;
};

} // namespace tc
