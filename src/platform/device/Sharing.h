// The device's share chooser. Here it is a sheet over the game that shows the picture to send, names its file and
// says the text that goes with it; the game fills the sheet. While it shows, the game is in the background, as it is
// behind another app's chooser, and what the player sends goes to the analytics file as "Share".
#pragma once

#include "engine/scene/Component.h"
#include "platform/ServiceMode.h"

#include <functional>
#include <string>

namespace tc {

struct ShareRequest {
    /// A picture in the data folder.
    std::string file;
    std::string type;
    std::string text;
    /// The chooser's.
    std::string title;
};

class ShareSheet final : public Component {
public:
    ShareRequest request;

    /// Sends the request, and closes.
    void send();
    /// Brings the game back.
    void close();

private:
    void update() override;
};

class Sharing {
public:
    using Design = std::function<void(ShareSheet&)>;

    /// Is the one that `sharing()` answers, for as long as it lives. "fails" opens no chooser.
    Sharing(ServiceMode mode, Design design);
    ~Sharing();
    Sharing(const Sharing&) = delete;
    Sharing& operator=(const Sharing&) = delete;

    /// False, and nothing shows, when a chooser is open already, the picture cannot be read, or none can open.
    bool share(ShareRequest request);

private:
    ServiceMode mode_;
    Design design_;
    Ref<ShareSheet> sheet_;
};

Sharing& sharing();

} // namespace tc
