/*
 * Reads a sheet with one column per language into nested maps and looks texts up there, falling
 * back to English. `GetString` and both forms of `localized` end in `GetNotif`, which finds the
 * text and fills its placeholders. `Initialize` has to run before lookups can succeed.
 */
#include "game/core/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/core/CsvSheet.h"
#include "game/core/DataSaver.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

#include <algorithm>
#include <vector>

namespace tc {

namespace {

/// Doubled braces are single ones; a malformed placeholder stays as it stands.
std::string formatted(std::string_view text, std::string_view argument) {
    std::string result;
    while (!text.empty()) {
        const bool placeholder = text.starts_with("{0}");
        const bool doubled = text.starts_with("{{") || text.starts_with("}}");
        result += placeholder ? argument : text.substr(0, 1);
        // Removes at least one byte per turn, so the loop ends. "{{0}}" loses its doubled braces
        // one pair at a time and comes out as "{0}", without being taken for a placeholder.
        text.remove_prefix(placeholder ? 3 : doubled ? 2 : 1);
    }
    return result;
}

} // namespace

void Localization::Initialize() {
    // `Parse` never replaces an entry, so old texts would survive a reload without this.
    localizationMap.clear();
    if (const auto text = assets::text("Localization")) Parse(*text);
}

void Localization::Parse(std::string_view text) {
    const CsvSheet sheet{text};
    if (sheet.csvRowList.empty()) return;
    const auto& languages = sheet.csvRowList.front().itemList;
    for (const std::string& language : languages) localizationMap[language];

    for (std::size_t row = 1; row < sheet.csvRowList.size(); ++row) {
        const auto& cells = sheet.csvRowList[row].itemList;
        // Column 0 holds the key. The smaller size guards against rows shorter or longer than the
        // heading row.
        for (std::size_t i = 1; i < std::min(cells.size(), languages.size()); ++i) {
            // When a key is repeated, the first row with a cell for that language wins.
            localizationMap[languages[i]].try_emplace(cells.front(), cells[i]);
        }
    }
}

const std::string* Localization::find(std::string_view language, std::string_view key) {
    const auto column = localizationMap.find(language);
    if (column != localizationMap.end()) {
        const auto entry = column->second.find(key);
        // A key absent from a known language ends the search; the fallback below serves empty
        // texts and unknown languages.
        if (entry == column->second.end()) return nullptr;
        if (!entry->second.empty() || language == DefaultLanguage) return &entry->second;
    }
    return language == DefaultLanguage ? nullptr : find(DefaultLanguage, key);
}

std::u32string Localization::LettersByUse(std::string_view language) {
    std::map<char32_t, int> uses;
    const auto column = localizationMap.find(language);
    if (column != localizationMap.end()) {
        for (const auto& [key, text] : column->second) {
            // Goes through `find` so that an untranslated entry counts the letters of the English
            // text shown in its place.
            if (const std::string* shown = find(language, key)) {
                for (const char32_t letter : decodeUtf8(*shown)) ++uses[letter];
            }
        }
    }
    std::vector<std::pair<char32_t, int>> byUse{uses.begin(), uses.end()};
    // The map yields letters in code point order and the sort is stable, so equally frequent
    // letters keep that order.
    std::ranges::stable_sort(byUse, std::greater{}, &std::pair<char32_t, int>::second);
    std::u32string letters;
    for (const auto& [letter, count] : byUse) letters += letter;
    return letters;
}

std::string Localization::GetString(std::string_view language, std::string_view key) {
    return GetNotif(language, key, "\n");
}

std::string Localization::GetNotif(std::string_view language, std::string_view key, std::string_view format) {
    if (const std::string* text = find(language, key)) return formatted(*text, format);
    log::warnOnce(fmt::format("Missing text \"{}\"", key));
    return "Key not found";
}

std::string playersLanguage() {
    if (DataSaver::instance) return DataSaver::instance->GameLanguage;
    if (!Device::exists()) return std::string{Localization::DefaultLanguage};
    // Before the player's state exists, the stored choice counts, and the device's language stands
    // in when there is none.
    return prefs().getString("CurrentLanguage", device().systemLanguage());
}

std::string localized(std::string_view key) { return localized(key, "\n"); }

std::string localized(std::string_view key, std::string_view argument) {
    return Localization::GetNotif(playersLanguage(), key, argument);
}

} // namespace tc
