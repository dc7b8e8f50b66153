// The texts that the player sees, by language and key. Their source is `content/texts/`.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tc {

class Localization {
public:
    /// One language's texts, by key.
    using LocalizationData = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DefaultLanguage = "English";

    static void Initialize();
    static void Parse(std::string_view text);

    /// The letters of the language's texts, the most used first.
    static std::u32string LettersByUse(std::string_view language);

    /// The text, with a line break for each "{0}".
    static std::string GetString(std::string_view language, std::string_view key);
    /// The text, with `format` for each "{0}".
    static std::string GetNotif(std::string_view language, std::string_view key, std::string_view format);

private:
    static const std::string* find(std::string_view language, std::string_view key);

    inline static std::map<std::string, LocalizationData, std::less<>> localizationMap;
};

/// `DataSaver::GameLanguage`, or what that is going to be while the player's state is not yet alive.
std::string playersLanguage();
/// `Localization::GetString` in the player's language.
std::string localized(std::string_view key);
/// `Localization::GetNotif` in the player's language.
std::string localized(std::string_view key, std::string_view argument);

} // namespace tc
