// Shares the dressed player: hides and shows parts of the interface for a screenshot at twice the screen's size,
// hands it to the share chooser, and puts the interface back when the game returns from the chooser.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class NativeShare final : public Component {
public:
    static constexpr std::string_view kFileName = "screenshot.png";
    static constexpr std::string_view kText = "Check my outfit!";
    static constexpr std::string_view kTitle = "Send your outfit";
    static constexpr std::string_view kType = "image/jpeg";

    /// Hidden for the picture. The last two stay hidden afterwards.
    std::vector<Ref<Object>> toDeactivate;
    /// Shown for the picture.
    std::vector<Ref<Object>> toActivate;

    /// A press while a share is under way does nothing.
    void ShareBtnPress();
    bool isProcessing() const { return isProcessing_; }

private:
    void onBackground(bool inBackground) override;

    Routine share();
    /// However the share ended.
    void putBack();

    bool isProcessing_ = false;
    bool isFocus_ = true;
    std::vector<bool> toDeactivatePreviousState_;
};

} // namespace tc
