/*
 * Finds the English name of the user's language by looking up, in a fixed table, the part of the
 * locale that comes before any territory, encoding or modifier.
 */
#include "platform/device/SystemLanguage.h"

#include <cstdlib>
#include <map>

namespace tc {

std::string languageOfLocale(std::string_view locale) {
    static const std::map<std::string_view, std::string> names{
        {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},     {"ca", "Catalan"},   {"cs", "Czech"},
        {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},
        {"eu", "Basque"},     {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"},
        {"nl", "Dutch"},      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
        {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    // "pt_BR.UTF-8" is cut to "pt", and the list "de:en" to "de". Without a separator the whole
    // text is the key, which is how "C" is found.
    const auto name = names.find(locale.substr(0, locale.find_first_of("_.@:-")));
    return name == names.end() ? "Unknown" : name->second;
}

std::string askSystemLanguage() {
    // The first variable that is set and not empty decides, even when its language is "Unknown";
    // the later ones are then not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale != '\0') return languageOfLocale(locale);
    }
    return "English";
}

} // namespace tc
