/*
 * Simulates particles and draws them as squares that face the camera. play() starts the emission,
 * advance() moves, removes and adds particles, and submit() turns the sprites of that moment into
 * one mesh. Positions stay in the object's frame when settings.local is set and are in the world
 * otherwise, so emit() and submit() must agree on that setting.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"

namespace tc {

ParticleSystem::ParticleSystem(ParticleSettings behaviour, MaterialPtr surface)
    : settings(std::move(behaviour)), material(std::move(surface)),
      random_(std::hash<std::string>{}(object().path()) + object().siblingIndex()) {}

void ParticleSystem::onEnable() {
    Renderable::onEnable();
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    Renderable::onDisable();
    stop();
    clear();
}

// Particles already in flight stay. Setting playedFor_ to 0 also makes the next advance() warm up.
void ParticleSystem::play() {
    playing_ = true;
    playedFor_ = 0;
    emit(settings.burst);
}

void ParticleSystem::emit(int count) {
    const auto draw = [this](ParticleSettings::Range range) { return random_.range(range.min, range.max); };
    for (int i = 0; i < count; ++i) {
        Vec3 place = Vec3{random_.value() - 0.5F, random_.value() - 0.5F, random_.value() - 0.5F} * settings.volume;
        // The square root spreads directions evenly over the cone's disc instead of crowding its
        // axis: a draw of 0.25 tilts by half the spread.
        const Vec3 turn{settings.spread * std::sqrt(random_.value()), random_.range(0.0F, 360.0F), 0};
        Vec3 velocity = fromEuler(turn) * kUp * draw(settings.speed);
        // Converted once, at birth, so that these particles stay behind when the object moves on.
        if (!settings.local) {
            place = object().pointToWorld(place);
            velocity = object().directionToWorld(velocity);
        }
        const float spin = draw(settings.spin);
        const Sprite born{place, draw(settings.size), spin == 0 ? 0 : random_.range(0.0F, 360.0F),
                          random_.pick(settings.colors) * startColor};
        particles_.push_back({born, velocity, spin, draw(settings.life), 0});
    }
}

void ParticleSystem::advance(float elapsed) {
    // Warming up waits for the first frame, by when the scene has chosen the start colour.
    constexpr float kPrewarmStep = 0.1F;
    // A prewarm of 0.25 takes 1 + 2 steps of 0.1 seconds, in place of the frame's own time.
    // Without prewarm there is one step of `elapsed`.
    const int steps = playing_ && playedFor_ == 0 ? 1 + static_cast<int>(settings.prewarm / kPrewarmStep) : 1;
    const float step = steps > 1 ? kPrewarmStep : elapsed;

    for (int i = 0; i < steps; ++i) {
        for (Particle& each : particles_) {
            each.age += step;
            // The clamp lets strong drag stop a particle but not reverse it: drag 5 over 0.3
            // seconds would give a factor of -0.5.
            each.velocity = (each.velocity + settings.gravity * step) * clamp01(1 - settings.drag * step);
            each.born.position += each.velocity * step;
        }
        std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
        // After the emission stops, the particles left still move and age until their lives end.
        if (!playing_) return;

        playedFor_ += step;
        playing_ = settings.duration == 0 || playedFor_ < settings.duration;
        // The fraction is carried over: rate 10 over 0.25 seconds owes 2.5, so 2 are emitted now
        // and 3 after the next such step.
        owed_ += settings.rate * step;
        emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
    }
}

std::vector<ParticleSystem::Sprite> ParticleSystem::sprites() const {
    std::vector<Sprite> list;
    list.reserve(particles_.size());
    for (const Particle& each : particles_) {
        // Size, colour and angle are worked out afresh from their values at birth, so nothing
        // builds up from frame to frame. Only born.position is moved by advance().
        const float t = each.age / each.life;
        Color color = each.born.color * lerp(kWhite, settings.endTint, t);
        color.a *= settings.alphaOverLife.evaluate(t);
        list.push_back({each.born.position, each.born.size * settings.sizeOverLife.evaluate(t),
                        each.born.angle + each.spin * each.age, color});
    }
    return list;
}

void ParticleSystem::submit(DrawList& list) {
    if (particles_.empty() || !material) return;
    const Quat facing = list.camera.object().rotation();
    // The x scale serves both directions, which keeps sprites square under uneven scaling.
    const float scale = settings.local ? object().worldScale().x : 1;

    mesh_.vertices.clear();
    mesh_.parts.assign(1, {});
    for (const Sprite& sprite : sprites()) {
        const Vec3 centre = settings.local ? object().pointToWorld(sprite.position) : sprite.position;
        const Quat turn = facing * angleAxis(sprite.angle, kForward);
        // Indices are relative to the sprite's first vertex: the second sprite starts at 4 and
        // adds 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            mesh_.vertices.push_back(
                {centre + turn * Vec3{(corner - 0.5F) * sprite.size * scale, 0}, kUp, corner, sprite.color.packed()});
        }
        mesh_.parts[0].insert(mesh_.parts[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Must come before bounds(), which would otherwise answer with the box of the last frame.
    mesh_.changed();
    if (list.sees(mesh_.bounds())) {
        list.surfaces.push_back(
            {.mesh = &mesh_, .material = material.get(), .matrix = {}, .centre = mesh_.bounds().centre()});
    }
}

} // namespace tc
