/*
 * Shows a sheet for one share request at a time. `share` builds it and puts the engine in the
 * background; sending it or pressing back ends in `close`, which takes the engine out again.
 */
#include "platform/device/Sharing.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "platform/analytics/Analytics.h"

namespace tc {

namespace {

constexpr int kSheetOrder = 1000;

Sharing* current = nullptr;

} // namespace

void ShareSheet::update() {
    if (Input::takeKey("back")) close();
}

void ShareSheet::send() {
    // Logged before `close`, which destroys the object that this sheet and its `request` belong
    // to.
    analytics().logEvent("Share", {{"file", request.file}, {"type", request.type}, {"text", request.text}});
    close();
}

void ShareSheet::close() {
    world().destroyNow(object());
    engine().leaveBackground(0);
}

Sharing::Sharing(ServiceMode mode, Design design) : mode_(mode), design_(std::move(design)) { current = this; }

Sharing::~Sharing() { current = nullptr; }

bool Sharing::share(ShareRequest request) {
    // The file is looked at last, after the cheaper reasons to refuse, and must be one whose PNG
    // size can be read.
    if (sheet_ || mode_ != ServiceMode::Works || !design_ || !Bitmap::readPngSize(request.file)) return false;
    Object& root = world().instantiate("ShareSheet", [&](Object& object) {
        object.add<Canvas>(kSheetOrder);
        sheet_ = object.add<ShareSheet>();
        // The request is in place before `design_` runs, so the design can make use of it.
        sheet_->request = std::move(request);
        design_(*sheet_);
    });
    world().keep(root);
    world().suspendFor(root);
    engine().enterBackground();
    return true;
}

// Needs a live `Sharing`; before the first and after its destruction the pointer is null.
Sharing& sharing() { return *current; }

} // namespace tc
