// Turns what touches what in each step into enter, stay and exit hooks.
#pragma once

#include "engine/physics/Collider.h"

namespace tc {

class Contacts {
public:
    /// `normal` points from `b` towards `a`. The first report of a pair in a step is the one that counts.
    void report(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impactSpeed);
    bool touchedLastStep(const Collider& a, const Collider& b) const;
    /// Ends the step and calls the hooks, which may destroy anything.
    void deliver();

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point;
        Vec3 normal;
        float impactSpeed;
    };

    static bool holds(const std::vector<Pair>& pairs, const Collider* a, const Collider* b);

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
};

} // namespace tc
