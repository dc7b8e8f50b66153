#pragma once

#include <string>
#include <string_view>

namespace tc {

/// The English name of the language of a locale such as "pt_BR.UTF-8", or "Unknown".
std::string languageOfLocale(std::string_view locale);
/// That of the user's locale.
std::string askSystemLanguage();

} // namespace tc
