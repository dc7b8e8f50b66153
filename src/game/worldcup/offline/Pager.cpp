/*
 * Measures the scroll position in pages and keeps a goal page, which a drag, turn or jumpTo sets
 * and update eases towards while no finger holds the view.
 */
#include "game/worldcup/offline/Pager.h"

#include "engine/ui/ScrollView.h"

namespace tc {

namespace {

constexpr float kSettleRate = 12;
/// In layout units a second: a flick this fast turns the page however short it is.
constexpr float kFlickSpeed = 300;

} // namespace

Pager::Pager(int pages) : view_(object().require<ScrollView>()), lastPage_(pages - 1) {}

float Pager::position() const { return view_->normalizedPosition() * static_cast<float>(lastPage_); }

int Pager::nearestPage(float position) const { return std::clamp(roundToInt(position), 0, lastPage_); }

void Pager::jumpTo(int page) {
    page_ = goal_ = std::clamp(page, 0, lastPage_);
    view_->setNormalizedPosition(static_cast<float>(page_) / static_cast<float>(lastPage_));
}

void Pager::turn(int pages) { goal_ = std::clamp(goal_ + pages, 0, lastPage_); }

void Pager::update() {
    const float now = position();
    if (view_->dragging()) {
        // A full flick shifts the position by just under half a page before rounding: from 1.02 at
        // a velocity of -300 it gives 1.51, so page 2.
        goal_ = nearestPage(now - std::clamp(view_->velocity / kFlickSpeed, -1.0F, 1.0F) * 0.49F);
    } else if (const auto goal = static_cast<float>(goal_); now != goal) {
        // Easing covers only part of the remaining way, so the last thousandth is closed in one
        // step.
        const float next = std::abs(goal - now) < 0.001F ? goal : lerp(now, goal, kSettleRate * Time::realDelta());
        view_->setNormalizedPosition(next / static_cast<float>(lastPage_));
    }
    if (std::exchange(page_, nearestPage(now)) != page_) pageChanged.raise(page_);
}

} // namespace tc
