// A cloud of small pictures that face the camera. Inside the interface a `ParticleView` draws it instead.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Renderable.h"

namespace tc {

struct ParticleSettings {
    struct Range {
        float min;
        float max;
    };

    /// Particles per second while it plays, and at once when it starts.
    float rate = 10;
    int burst = 0;
    /// Seconds of emitting; 0 goes on for ever.
    float duration = 0;
    Range life{1, 1};
    Range speed{1, 1};
    Range size{1, 1};
    /// Degrees per second. Spinning particles also start at any angle.
    Range spin{0, 0};
    /// They leave from a box of this size, within `spread` degrees of the object's up axis.
    Vec3 volume{0, 0, 0};
    float spread = 15;
    Vec3 gravity{0, 0, 0};
    float drag = 0;
    /// Each takes one of these at random, times `ParticleSystem::startColor`, and tends towards `endTint`.
    std::vector<Color> colors{kWhite};
    Color endTint = kWhite;
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.6F, 1}, {1, 0}};
    /// Whether they ride along with the object, in its units, or stay behind in the world.
    bool local = false;
    /// Seconds to run ahead when it starts, so that smoke is already in the air.
    float prewarm = 0;
    TimeBase timeBase = TimeBase::Game;
};

class ParticleSystem final : public Renderable {
public:
    /// One particle, as it looks now.
    struct Sprite {
        Vec3 position;
        float size;
        float angle;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings behaviour, MaterialPtr surface = nullptr);

    ParticleSettings settings;
    MaterialPtr material;
    Color startColor = kWhite;
    bool playOnEnable = true;

    void play();
    /// Those in the air live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    bool isPlaying() const { return playing_; }

    std::vector<Sprite> sprites() const;
    void submit(DrawList& list) override;

private:
    struct Particle {
        Sprite born;
        Vec3 velocity;
        float spin;
        float life;
        float age;
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { advance(Time::delta(settings.timeBase)); }
    void advance(float elapsed);

    std::vector<Particle> particles_;
    /// Its own, so that smoke and sparks do not change the game's luck.
    Random random_;
    Mesh mesh_;
    float playedFor_ = 0;
    float owed_ = 0;
    bool playing_ = false;
};

} // namespace tc
