#pragma once

#include "scenes/kit/Buttons.h"

namespace tc {

class MainMenuSelect;

struct Hub {
    MainMenuSelect& select;
    /// The row of small buttons under the three modes.
    Object& shortcuts;

    /// At the row's right end.
    Button& addShortcut(std::string name, std::string_view icon, const kit::Caption& caption, Gradient tone) const;
};

Hub addHub(Object& canvas);

} // namespace tc
