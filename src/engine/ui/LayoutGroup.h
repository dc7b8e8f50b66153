// Lines up its object's active children, which keep their own sizes.
#pragma once

#include "engine/ui/Widget.h"

namespace tc {

class LayoutGroup final : public Widget {
public:
    enum class Flow {
        Row,    ///< Left to right; each child keeps its height in the row.
        Column, ///< Top to bottom; each child keeps its place across.
        Grid,   ///< Centred rows of `columns` cells, each the size of the first child.
    };

    explicit LayoutGroup(Flow direction, float gap = 0) : flow(direction), spacing(gap) {}

    Flow flow;
    float spacing;
    float padding = 0;
    int columns = 3;
    /// Makes its own rectangle as long as the children need, as a list's content should be. Otherwise they are centred.
    bool fitsContent = false;

    /// Happens by itself at the end of every frame; call it to have the places sooner.
    void arrange();

private:
    void onEnable() override { arrange(); }
    void lateUpdate() override { arrange(); }

    /// Where a run of this length begins, once the group has made room for it.
    float makeRoom(int axis, float length);
    void arrangeLine(const std::vector<RectTransform*>& items, int axis);
    void arrangeGrid(const std::vector<RectTransform*>& items);
};

} // namespace tc
