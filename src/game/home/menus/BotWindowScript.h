// The home screen's bottom bar, and the one window in which its tabs show their contents.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <array>

namespace tc {

class BotWindowScript;
class Button;
class Image;
class Text;

class CallBotWindow final : public Component {
public:
    enum Tab { kTravels = 1, kMissions, kStatistics, kFourth, kCloseRequest };

    Ref<BotWindowScript> BotWindow;
    Ref<Text> title;
    Ref<Image> iconImage;
    /// By `Tab`. Entries may be empty.
    std::array<Ref<Object>, kCloseRequest> Content;
    std::array<TexturePtr, kCloseRequest> icons;
    /// However it was closed.
    Event<> onClosed;

    /// Shows that tab. The tab that already shows closes the window at once.
    void CallMe(int ClickedContent);

private:
    void start() override;

    void show(int tab);
    void showTitle() const;
    void hideContents() const;

    int ActualContetnt = 0;
    bool WindowOn = false;
};

/// On the window, whose default clip opens it and whose clip "BotWindowOut" closes it.
class BotWindowScript final : public Component {
public:
    Ref<CallBotWindow> callin;
    /// Made usable again when it has closed.
    std::vector<Ref<Button>> butts;

    void closeWindow();
    /// Keeps a closing window from being switched off.
    void StopIt() { canDisable = false; }

private:
    bool canDisable = false;
};

} // namespace tc
