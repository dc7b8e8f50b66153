/*
 * Places the active children that have a rectangle in a row, a column or a grid. Each pass
 * measures the run, lets `makeRoom` resize the group if it should and say where the run starts,
 * then sets the children's centres from there. It runs every frame, so sizes and positions are
 * written only when they change.
 */
#include "engine/ui/LayoutGroup.h"

namespace tc {

namespace {

// The object's position is its pivot's, so the pivot's distance from the centre is taken off. An
// item 100 wide with its pivot at the left has its centre at 50; to centre it on 80 it goes to 30.
void putCentre(const RectTransform& item, int axis, float centre) {
    Vec3 position = item.object().localPosition();
    const float wanted = centre - item.rect().centre()[axis];
    if (std::exchange(position[axis], wanted) != wanted) item.object().setLocalPosition(position);
}

} // namespace

void LayoutGroup::arrange() {
    std::vector<RectTransform*> items;
    for (const Object* child : object().children()) {
        auto* item = child->activeSelf() ? child->get<RectTransform>() : nullptr;
        if (item) items.push_back(item);
    }
    if (items.empty()) return;
    if (flow == Flow::Grid) {
        arrangeGrid(items);
    } else {
        arrangeLine(items, flow == Flow::Row ? 0 : 1);
    }
}

float LayoutGroup::makeRoom(int axis, float length) {
    Vec2 size = rect().sizeDelta();
    const float missing = length + 2 * padding - rect().size()[axis];
    // The difference goes onto the size delta, not the size itself, so this also holds when the
    // anchors stretch the group.
    size[axis] += missing;
    if (fitsContent && std::abs(missing) > 0.01F) rect().setSizeDelta(size);
    // Read after the resize, which can move the centre when the pivot is elsewhere. A row begins
    // at its left end, a column at its top.
    return rect().rect().centre()[axis] + (axis == 0 ? -length : length) / 2;
}

void LayoutGroup::arrangeLine(const std::vector<RectTransform*>& items, int axis) {
    // Starting at minus one gap cancels the one after the last item: three items of 20 with gaps
    // of 5 give 70.
    float length = -spacing;
    for (const RectTransform* item : items) length += item->size()[axis] + spacing;

    const float onwards = axis == 0 ? 1 : -1;
    float cursor = makeRoom(axis, length);
    for (const RectTransform* item : items) {
        putCentre(*item, axis, cursor + onwards * item->size()[axis] / 2);
        cursor += onwards * (item->size()[axis] + spacing);
    }
}

void LayoutGroup::arrangeGrid(const std::vector<RectTransform*>& items) {
    const Vec2 cell = items.front()->size();
    const Vec2 pitch = cell + spacing;
    const int count = static_cast<int>(items.size());
    // Rounds up, so 7 items in 3 columns take 3 rows. `columns` must be at least 1.
    const int rows = (count + columns - 1) / columns;
    const float top = makeRoom(1, static_cast<float>(rows) * pitch.y - spacing);
    const float left = rect().rect().centre().x - static_cast<float>(columns - 1) * pitch.x / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2 slot{i % columns, i / columns};
        putCentre(*items[i], 0, left + slot.x * pitch.x);
        putCentre(*items[i], 1, top - cell.y / 2 - slot.y * pitch.y);
    }
}

} // namespace tc
