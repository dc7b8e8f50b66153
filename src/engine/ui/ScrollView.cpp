/*
 * Scrolls by moving `content` along one axis; its local position there is the offset. Drags, the
 * wheel and the positioning methods set the offset directly, and `lateUpdate` then measures the
 * drag's speed or lets `glide` carry the list on. A scrollbar is tied in both ways: a value
 * changed from elsewhere moves the list, and the list's place is written back. `content` must be
 * set before the positioning methods are called.
 */
#include "engine/ui/ScrollView.h"

namespace tc {

namespace {

// Rates are per second.
constexpr float kGlideDecay = 2.6F;
// Takes the place of `kGlideDecay` past an end, and throughout when the list settles on pages.
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 18;
constexpr float kRestingSpeed = 4;
/// How much of a pull past the end the content follows.
constexpr float kStretch = 0.35F;
constexpr float kUnitsPerNotch = 48;

} // namespace

ScrollView::ScrollView(Axis direction) : axis(direction) {
    object().add<RectMask>();
    catchTouches(object());
}

ScrollView::Limits ScrollView::limits() const {
    // At `high` the lower edges of content and window meet, at `low` the upper ones. A window from
    // -50 to 50 over content from -150 to 150 can go from -100 to 100.
    const float high = rect().rect().min[axis] - content->rect().min[axis];
    const float low = rect().rect().max[axis] - content->rect().max[axis];
    if (low <= high) return {low, high};
    // Content that fits rests against the left or the top.
    return axis == kHorizontal ? Limits{high, high} : Limits{low, low};
}

void ScrollView::setOffset(float offset) {
    Vec3 position = content->object().localPosition();
    if (std::exchange(position[axis], offset) != offset) content->object().setLocalPosition(position);
}

float ScrollView::normalizedPosition() const { return inverseLerp(limits().high, limits().low, offset()); }

void ScrollView::setNormalizedPosition(float position) {
    velocity = 0;
    setOffset(lerp(limits().high, limits().low, position));
}

void ScrollView::centreOn(const Object& item) {
    velocity = 0;
    // Only the item's own position counts, not its rectangle.
    const float wanted = rect().rect().centre()[axis] - content->object().pointToLocal(item.position())[axis];
    setOffset(std::clamp(wanted, limits().low, limits().high));
}

void ScrollView::bringIntoView(const Object& item, float fromStart, float fromEnd) {
    velocity = 0;
    const Rect window = rect().rect();
    const float seen = offset() + content->object().pointToLocal(item.position())[axis];
    const float low = window.min[axis] + fromStart;
    const float high = window.max[axis] - fromEnd;
    // In a window from 0 to 100 with `fromStart` 10, an item seen at 4 moves by 6; one already
    // within the margins moves nothing.
    const float shift = seen < low ? low - seen : seen > high ? high - seen : 0;
    if (shift != 0) setOffset(std::clamp(offset() + shift, limits().low, limits().high));
}

bool ScrollView::beginDrag(Vec2 point, Vec2 direction) {
    // A move mostly across the axis is refused, which leaves it to a control further up.
    if (!content || std::abs(direction[axis]) < std::abs(direction[1 - axis])) return false;
    dragging_ = true;
    // Measured in this object's frame, which stays still while the content moves under the finger.
    grip_ = offset() - object().pointToLocal({point, 0})[axis];
    return true;
}

void ScrollView::onDrag(Vec2 point) {
    const float pulled = grip_ + object().pointToLocal({point, 0})[axis];
    // Within the limits both ends of the lerp agree and the content follows exactly; a pull of 100
    // past the end moves it 35.
    setOffset(lerp(std::clamp(pulled, limits().low, limits().high), pulled, kStretch));
}

bool ScrollView::onWheel(float notches) {
    if (!content) return false;
    velocity = 0;
    // The top of a vertical list lies at `low`, the left of a horizontal one at `high`, so the
    // signs differ.
    const float towardsStart = axis == kHorizontal ? 1 : -1;
    setOffset(std::clamp(offset() + notches * towardsStart * kUnitsPerNotch, limits().low, limits().high));
    return true;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = 0;
}

void ScrollView::lateUpdate() {
    const float elapsed = Time::realDelta();
    if (!content || elapsed <= 0) return;
    // The bar counts as moved when it differs from the value last written here. The -1 at the
    // start keeps its initial value from moving the list; a bar with steps acts through `glide`
    // instead.
    const bool barMoved =
        scrollbar && lastBarValue_ >= 0 && scrollbar->steps < 2 && scrollbar->value() != lastBarValue_;
    if (barMoved && !dragging_) setNormalizedPosition(scrollbar->value());

    if (dragging_) {
        // Blends the speed over several frames, so one uneven frame does not decide the throw.
        velocity = lerp(velocity, (offset() - lastOffset_) / elapsed, kVelocitySmoothing * elapsed);
    } else {
        glide(elapsed);
    }
    lastOffset_ = offset();

    if (!scrollbar) return;
    scrollbar->size = rect().size()[axis] / std::max(content->size()[axis], 1.0F);
    scrollbar->setValue(normalizedPosition());
    // Read back because the bar clamps and snaps what it is given; comparing with the raw position
    // would look like a touch on the bar.
    lastBarValue_ = scrollbar->value();
}

void ScrollView::glide(float elapsed) {
    const auto [low, high] = limits();
    const float moved = offset() + velocity * elapsed;
    const bool paged = scrollbar && scrollbar->steps > 1;
    // The target is the bar's snapped page, or the nearest point within the limits. It equals
    // `moved` when nothing pulls the list.
    const float rest = paged ? lerp(high, low, scrollbar->value()) : std::clamp(moved, low, high);

    // The exponential makes the slowing independent of the frame rate: a free glide keeps about 7%
    // of its speed after a second.
    velocity *= std::exp(-(rest == moved ? kGlideDecay : kBrakeBeyondEnd) * elapsed);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    setOffset(std::abs(rest - moved) < 0.05F ? rest : lerp(moved, rest, kSpringBack * elapsed));
}

} // namespace tc
