#pragma once

namespace tc {

/// Such as "1.0.0".
const char* applicationVersion();

} // namespace tc
