#pragma once

namespace tc {

class ShareSheet;

/// The device's share chooser: the picture, its file's name and its text, and the choice to send it.
void designShareSheet(ShareSheet& sheet);

} // namespace tc
