// The collect burst: copies of an icon swing from a source to a counter. It is only show; the caller pays.
#pragma once

#include "engine/scene/World.h"

namespace tc {

class AnimacionCobrar final : public Component {
public:
    enum class InstanceType { NoGeneric, InstanceCoins, InstanceDiamonds, InstanceHearts, InstanceFireballs };

    /// The scene's burst for each currency, for code that has none of its own.
    inline static Ref<AnimacionCobrar> InstanceGenericCoins;
    inline static Ref<AnimacionCobrar> InstanceGenericDiamonds;
    inline static Ref<AnimacionCobrar> InstanceGenericHearts;
    inline static Ref<AnimacionCobrar> InstanceGenericFireballs;

    InstanceType IAmTheInstanceOf = InstanceType::NoGeneric;
    Ref<Object> origen;
    Ref<Object> destino;
    /// The parent of the copies.
    Ref<Object> padre;
    Template objeto;
    int cantidadObjetos = 14;
    /// How far a copy may swing to either side of the counter, in world units.
    float desvioX = 20;
    /// Bursts a second.
    float animSpeed = 1.1F;
    /// The fastest copy's speed, as a multiple of the slowest's.
    float variacion = 1.7F;
    float scaleObject = 1;

    /// Bursts may overlap. It plays the sound source on its own object.
    void DoAnimacionCobrar() { startRoutine(burst()); }

private:
    struct Copy {
        Ref<Object> icon;
        float turningX;
        float speed;
    };

    void awake() override;
    void update() override;
    void onDisable() override;

    Routine burst();
    void move(const Copy& copy, float t) const;

    /// Those of every burst under way.
    std::vector<Ref<Object>> icons_;
};

} // namespace tc
