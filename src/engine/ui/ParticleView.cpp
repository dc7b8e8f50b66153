/*
 * Draws each particle as a box, turned and placed in the object's own frame.
 */
#include "engine/ui/ParticleView.h"

#include "engine/render/Painter.h"

namespace tc {

ParticleView::ParticleView(ParticleSettings settings, TexturePtr picture) : sprite(std::move(picture)) {
    // `paint` multiplies the particles' positions by the object's matrix, so they must be local to
    // it.
    settings.local = true;
    particles_ = object().add<ParticleSystem>(std::move(settings));
    bleed = Bleed::Screen;
}

void ParticleView::paint(Painter& painter) {
    for (const ParticleSystem::Sprite& each : particles_->sprites()) {
        // A slip's height swings between 0.2 and 0.6 of its width as it turns, which looks like
        // tumbling. Pictures keep their full height.
        const float flutter = sprite ? 1 : 0.2F + 0.4F * std::abs(std::cos(each.angle * 1.7F * kDegToRad));
        painter.setTransform(object().matrix() * compose({Vec2{each.position}, 0}, angleAxis(each.angle, kForward)));
        painter.box(
            Rect::around({}, {each.size, each.size * flutter}),
            {.fill = each.color * color, .texture = sprite.get(), .radius = sprite ? 0 : 0.5F, .additive = additive});
    }
}

} // namespace tc
