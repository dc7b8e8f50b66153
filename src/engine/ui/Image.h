// A box of the interface: a picture, or without one a shape in the gradient's colours.
#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Widget.h"

namespace tc {

class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain, ///< Keeps its proportions, inside the rectangle.
        Cover,   ///< Keeps its proportions, and is cropped to the rectangle.
        Slices,  ///< Nine-slice: keeps its corners.
    };

    /// Which way `fillAmount` uncovers it.
    enum class Fill { Rightwards, Upwards, Clockwise };

    /// A picture; it draws nothing while it has no sprite.
    explicit Image(TexturePtr picture) : sprite(std::move(picture)), isPicture_(true) {}
    /// A shape.
    explicit Image(Gradient colors, float cornerRadius = 0) : brush{.fill = colors, .radius = cornerRadius} {}

    TexturePtr sprite;
    /// Gradient, corners, border and so on; its texture is ignored.
    Brush brush;
    Fit fit = Fit::Contain;
    /// For `Slices`: the corner's size in the picture's pixels, and in layout units.
    float slicePixels = 0;
    float sliceUnits = 0;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;

    Image& outlined(Color borderColor, float width);

    void paint(Painter& painter) override;
    Texture* picture() const override { return sprite.get(); }

private:
    void paintSlices(Painter& painter, const Rect& box, Brush slice) const;
    void paintFilled(Painter& painter, Rect box, const Brush& whole) const;

    bool isPicture_ = false;
};

} // namespace tc
