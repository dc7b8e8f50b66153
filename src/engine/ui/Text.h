// Outlined text that wraps and shrinks to fit its rectangle.
#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace tc {

enum class Align { Start, Middle, End };

struct TextStyle {
    /// The name of a stored font.
    std::string font;
    /// Layout units; the text shrinks from the one towards the other until it fits.
    float size = 14;
    float minSize = 10;
    Gradient fill = {};
    /// In ems, as is the drop: the outline is drawn again that much lower.
    float outline = 0;
    float drop = 0;
    Color outlineColor = kBlack;
    Align across = Align::Middle;
    /// `Start` is the top.
    Align down = Align::Middle;
    float lineSpacing = 1.15F;
    bool wraps = true;
    bool upperCase = false;
};

class Text final : public Graphic {
public:
    Text(std::string content, TextStyle look) : text(std::move(content)), style(std::move(look)) {}

    std::string text;
    TextStyle style;

    Text& aligned(Align across, Align down = Align::Middle);
    Text& colored(Gradient fill);

    /// False when it spills even at its smallest.
    bool fits() { return setting().fits; }
    /// Of the widest line, in layout units.
    float width() { return setting().width * setting().size; }

    void paint(Painter& painter) override;

private:
    struct Inputs {
        std::string text;
        std::string font;
        Vec2 room;
        Vec4 sizes;
        bool wraps = false;
        bool upperCase = false;

        bool operator==(const Inputs&) const = default;
    };

    struct Setting {
        std::vector<TextLine> lines;
        float size = 0;
        float width = 0;
        bool fits = true;
    };

    const Setting& setting();
    void paintLetters(Painter& painter, Gradient fill, float grow, float drop);

    Inputs inputs_;
    Setting setting_;
};

} // namespace tc
