// The shop's carousel of offers, which settles on a page, and the jumps to the shop's sections.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/Widget.h"

#include <array>

namespace tc {

class Image;

class ScrollMagnet final : public Component {
public:
    enum Section { kHearts, kCoins, kDiamonds, kFireballs };

    /// The point that a page settles on.
    Ref<Object> magnet;
    /// The strip of pages, and a point on each of them.
    Ref<RectTransform> target;
    std::vector<Ref<Object>> magnetReferences;
    float ofertaWidth = 290;
    /// Glides a second.
    float lerpSpeed = 1;
    int currentPosition = 0;

    std::vector<Ref<Image>> puntos;
    TexturePtr puntoOff;
    TexturePtr puntoOn;

    Ref<Object> shop;
    /// Hangs from the top of its parent, as the sections' headings hang from its own.
    Ref<RectTransform> scrollContent;
    std::array<Ref<RectTransform>, 4> sectionReferences;
    /// Optional. It stands in for the settings button while the carousel shows.
    Ref<Image> TopBarImageToEnable;

    void GoToNextPosition(bool right);
    void GoToCurrentPosition();
    void CheckNearestReference();
    void UpdatePosition();
    void UpdatePuntos() const;
    /// Lets go of the strip, for the finger to move it.
    void stopGlide() const { glide_.stop(); }

    /// Opens the shop at its top, where the carousel is.
    void showOffers() const;
    /// Opens the shop at a `Section`; any other number is the fireballs.
    void GoToVerticalPosition(int position);

private:
    void onEnable() override;
    void onDisable() override { takeOverTopBar(false); }
    void start() override;

    void takeOverTopBar(bool taken) const;
    Routine glide(Ref<RectTransform> rect, Vec2 goal) const;

    RoutineHandle glide_;
};

/// The carousel's touch area. A drag on it moves the strip and scrolls the shop, and a flick turns the page.
class ScrollCollider final : public Control {
public:
    Ref<RectTransform> scroll;
    Ref<ScrollMagnet> scrollMagnet;
    /// The longest press that counts as a flick.
    float maxGestureTime = 0.45F;

    bool beginDrag(Vec2 point, Vec2 direction) override;
    void onDrag(Vec2 point) override;

private:
    void update() override;

    void press();
    void hold();
    void release();

    /// Screen pixels.
    Vec2 beginDragPos;
    float _lastDiff = 0;
    double _gestureStartTime = 0;
    bool _dragging = false;
    /// From the finger to the strip, during a sideways drag.
    std::optional<float> grip_;
};

} // namespace tc
