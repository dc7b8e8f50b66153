/*
 * Turns finger movement into page changes of the offers carousel and into scrolling of the shop
 * around it. The collider reads the input: a sideways drag moves the strip directly, a vertical
 * one moves the shop's content, and the release asks the magnet for the next or the nearest page.
 * The magnet holds the page number that both share and glides the strip to it, and the dots follow
 * once the glide ends.
 */
#include "game/home/menus/ScrollMagnet.h"

#include "engine/input/Input.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

namespace {

/// Layout units that the shop scrolls for each pixel that the finger moves on the carousel.
constexpr float kDragSpeed = 0.5F;

/// Pixels that the finger must move in a frame for it to count.
float minDiff() { return std::floor(Screen::width() / 400); }

} // namespace

void ScrollMagnet::onEnable() {
    if (MacroAdsManager::Instance) MacroAdsManager::Instance->ShowBanner();
    takeOverTopBar(true);
    // It may have been hidden between two pages.
    GoToCurrentPosition();
}

void ScrollMagnet::start() {
    currentPosition = 0;
    UpdatePuntos();
    GoToCurrentPosition();
}

void ScrollMagnet::takeOverTopBar(bool taken) const {
    const auto& bar = TopBarControl::Instance;
    if (bar && bar->SettingsButton) bar->SettingsButton->object().setActive(!taken);
    if (TopBarImageToEnable) TopBarImageToEnable->setEnabled(taken);
}

void ScrollMagnet::GoToNextPosition(bool right) {
    const int last = std::max(static_cast<int>(magnetReferences.size()) - 1, 0);
    // With three pages, a step to the right from page 2 stays on 2. Without pages the number stays
    // 0.
    currentPosition = std::clamp(currentPosition + (right ? 1 : -1), 0, last);
    GoToCurrentPosition();
}

void ScrollMagnet::GoToCurrentPosition() {
    // Two glides at once would both write the strip's position.
    glide_.stop();
    // Pages lie to the right of one another, so the strip moves left: page 2 at a width of 290
    // puts it at x = -580.
    const Vec2 goal{-ofertaWidth * static_cast<float>(currentPosition), target->anchoredPosition().y};
    glide_ = startRoutine(then(glide(target, goal), [this] { UpdatePuntos(); }));
}

void ScrollMagnet::CheckNearestReference() {
    // Compared with squared distances, so a page 1000 units or more from the magnet is never
    // chosen, and page 0 stands if all are that far.
    float best = 1e6F;
    currentPosition = 0;
    for (int page = 0; page < std::ssize(magnetReferences); ++page) {
        const float distance = lengthSquared(magnetReferences[page]->position() - magnet->position());
        // On a tie the lower page wins.
        if (distance >= best) continue;
        best = distance;
        currentPosition = page;
    }
}

void ScrollMagnet::UpdatePosition() {
    CheckNearestReference();
    GoToCurrentPosition();
}

void ScrollMagnet::UpdatePuntos() const {
    for (int page = 0; page < std::ssize(puntos); ++page) {
        puntos[page]->sprite = page == currentPosition ? puntoOn : puntoOff;
    }
}

void ScrollMagnet::showOffers() const {
    shop->setActive(true);
    scrollContent->setAnchoredPosition({});
}

void ScrollMagnet::GoToVerticalPosition(int position) {
    shop->setActive(true);
    const auto& heading = sectionReferences.at(position >= kHearts && position < kFireballs ? position : kFireballs);
    // The farthest that the content can scroll. It is negative when the content is shorter than
    // its parent, and the line below then holds the scroll at 0.
    const float end = scrollContent->size().y - rectOf(*Ref{scrollContent->object().parent()}).size().y;
    // Headings have negative y below the top. With a heading at -900, content 1500 high and a
    // parent 800 high, the end is 700, so the scroll stops at 700 instead of 900.
    const float y = std::min(-heading->anchoredPosition().y, std::max(end, 0.0F));
    startRoutine(glide(scrollContent, {scrollContent->anchoredPosition().x, y}));
}

Routine ScrollMagnet::glide(Ref<RectTransform> rect, Vec2 goal) const {
    // Real time: the shop also opens over a paused game.
    const auto move = [rect, from = rect->anchoredPosition(), goal](float t) {
        rect->setAnchoredPosition(lerp(from, goal, t));
    };
    return tween(1 / lerpSpeed, Ease::Linear, move, TimeBase::Real);
}

bool ScrollCollider::beginDrag(Vec2 point, Vec2 direction) {
    grip_.reset();
    // A mostly vertical drag leaves the grip empty, so onDrag ignores it and a running glide goes
    // on.
    if (std::abs(direction.x) > std::abs(direction.y)) {
        scrollMagnet->stopGlide();
        grip_ = scrollMagnet->target->anchoredPosition().x - point.x / Canvas::kWorldPerUnit;
    }
    return true;
}

void ScrollCollider::onDrag(Vec2 point) {
    if (!grip_) return;
    RectTransform& strip = *scrollMagnet->target;
    strip.setAnchoredPosition({*grip_ + point.x / Canvas::kWorldPerUnit, strip.anchoredPosition().y});
}

void ScrollCollider::update() {
    if (Input::pressed()) {
        press();
    } else if (Input::held() && _dragging) {
        hold();
    } else if (Input::released()) {
        release();
    }
}

void ScrollCollider::press() {
    // Cleared for presses outside the area too: their release also reaches release(), where a
    // leftover value could turn the page.
    _lastDiff = 0;
    const Object* touched = Canvas::objectAt(Canvas::screenToWorld(Input::position()));
    _dragging = touched && touched->isWithin(object());
    if (!_dragging) return;
    _gestureStartTime = Time::real();
    beginDragPos = Input::position();
}

void ScrollCollider::hold() {
    const Vec2 moved = Input::position() - beginDragPos;
    // Moves along with the finger, so each frame measures only its own movement.
    beginDragPos = Input::position();
    if (std::abs(moved.y) > minDiff()) {
        scroll->setAnchoredPosition({0, std::max(scroll->anchoredPosition().y + moved.y * kDragSpeed, 0.0F)});
    }
    // Holds the last frame's movement and not the whole drag's, so a finger that stops before
    // lifting makes no flick.
    _lastDiff = moved.x;
}

void ScrollCollider::release() {
    _dragging = false;
    if (Time::real() - _gestureStartTime < maxGestureTime && std::abs(_lastDiff) > minDiff()) {
        // A finger moving left brings in the page on the right.
        scrollMagnet->GoToNextPosition(_lastDiff < 0);
    } else {
        scrollMagnet->UpdatePosition();
    }
    _lastDiff = 0;
}

} // namespace tc
