/*
 * Draws a picture or a gradient shape into the widget's rectangle. `paint` works on a tinted copy
 * of `brush`, fits either the box or the texture coordinates to the sprite's proportions, then
 * draws nine patches, a partial fill or one whole box. Slices are chosen first, so a `fillAmount`
 * between 0 and 1 does not cut them.
 */
#include "engine/ui/Image.h"

#include <array>

namespace tc {

namespace {

/// The unit square's part that a clock's hand has passed over, as a fan round the middle.
std::vector<Vec2> pieOutline(float amount) {
    // Share 0 is the middle of the top edge, and shares run clockwise. Dividing by the longer
    // component pushes the direction out to the square's edge, so 0.125 gives (1, 1).
    const auto edgePoint = [](float share) {
        const Vec2 direction{std::sin(share * 2 * kPi), std::cos(share * 2 * kPi)};
        return 0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> outline{{0.5F, 0.5F}, edgePoint(0)};
    // Without the corners already passed, the outline would cut straight across them. An amount of
    // 0.25 gives (0.5, 0.5), (0.5, 1), (1, 1) and (1, 0.5).
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < amount) outline.push_back(edgePoint(corner));
    }
    outline.push_back(edgePoint(amount));
    return outline;
}

} // namespace

Image& Image::outlined(Color borderColor, float width) {
    brush.borderColor = borderColor;
    brush.border = width;
    return *this;
}

void Image::paint(Painter& painter) {
    Rect box = area();
    if ((isPicture_ && !sprite) || fillAmount <= 0 || box.empty()) return;

    Brush tinted = brush;
    tinted.texture = sprite.get();
    tinted.fill = {brush.fill.top * color, brush.fill.bottom * color};
    tinted.borderColor.a *= color.a;
    if (sprite) {
        const Vec2 pixels = Vec2{sprite->size()} * glm::abs(brush.uv.size());
        const Vec2 stretch = box.size() / pixels;
        // A 200 by 100 picture in a 100 by 100 box has a stretch of (0.5, 1). Contain shrinks the
        // box to 100 by 50; Cover keeps the box and shows the middle half of the picture's width.
        if (fit == Fit::Contain) box = Rect::around(box.centre(), pixels * std::min(stretch.x, stretch.y));
        if (fit == Fit::Cover)
            tinted.uv = Rect::around(brush.uv.centre(), brush.uv.size() * stretch / std::max(stretch.x, stretch.y));
    }

    if (sprite && fit == Fit::Slices) {
        paintSlices(painter, box, tinted);
    } else if (fillAmount < 1) {
        paintFilled(painter, box, tinted);
    } else {
        painter.box(box, tinted);
    }
}

void Image::paintSlices(Painter& painter, const Rect& box, Brush slice) const {
    // Corners take at most half the box, so opposite ones meet but never overlap: 40 units in a
    // box 60 wide become 30.
    const Vec2 corner = glm::min(Vec2{sliceUnits}, box.size() / 2.0F);
    const Vec2 cut = slicePixels / Vec2{sprite->size()};
    const std::array points{box.min, box.min + corner, box.max - corner, box.max};
    const std::array uvs{Vec2{0}, cut, 1.0F - cut, Vec2{1}};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            slice.uv = {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            painter.box({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}}, slice);
        }
    }
}

void Image::paintFilled(Painter& painter, Rect box, const Brush& whole) const {
    const Vec2 reach = fill == Fill::Upwards ? Vec2{1, fillAmount} : Vec2{fillAmount, 1};
    if (fill == Fill::Clockwise) {
        painter.boxPart(box, whole, pieOutline(fillAmount));
    } else if (sprite) {
        // The picture is cut at `reach` and stays in place; narrowing the box would squeeze it.
        painter.boxPart(box, whole, std::array{Vec2{0, 0}, Vec2{0, reach.y}, reach, Vec2{reach.x, 0}});
    } else {
        // A shape grows instead of being cut, so a bar keeps its round end.
        box.max = box.at(reach);
        painter.box(box, whole);
    }
}

} // namespace tc
