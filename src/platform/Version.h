#pragma once

namespace tc {

/// Such as "1.0.0".
const char* applicationVersion();
/// The game's reverse-DNS name on the desktop, which its menu entry, icons and software-centre entry go by.
const char* applicationId();

} // namespace tc
