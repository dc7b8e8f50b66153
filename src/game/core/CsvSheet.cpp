/*
 * Cuts text into rows at line breaks and rows into cells at separators, then rejoins the pieces of
 * a quoted cell.
 */
#include "game/core/CsvSheet.h"

#include <algorithm>
#include <utility>

namespace tc {

CsvRow::CsvRow(std::string_view textData, char separator) {
    std::string pending;
    bool insideQuotes = false;
    // With <=, a trailing separator still yields its empty last cell: "a," gives two cells, and an
    // empty row gives one.
    for (std::size_t from = 0; from <= textData.size();) {
        const std::size_t to = std::min(textData.find(separator, from), textData.size());
        std::string_view part = textData.substr(from, to - from);
        from = to + 1;

        if (!insideQuotes && !part.starts_with('"')) {
            itemList.emplace_back(part);
            continue;
        }
        const bool closes = part.ends_with('"');
        if (!insideQuotes) part.remove_prefix(1);
        if (closes && !part.empty()) part.remove_suffix(1);
        pending += part;
        insideQuotes = !closes;
        if (closes) {
            itemList.push_back(std::exchange(pending, {}));
        } else {
            // Restores the separator that the search consumed, so "x,y" in quotes becomes one
            // cell.
            pending += separator;
        }
    }
}

CsvSheet::CsvSheet(std::string_view textData) {
    while (!textData.empty()) {
        const std::string_view line = textData.substr(0, textData.find_first_of("\r\n"));
        csvRowList.emplace_back(line);
        textData.remove_prefix(line.size());
        // In this order \r\n ends one row, not two.
        if (textData.starts_with('\r')) textData.remove_prefix(1);
        if (textData.starts_with('\n')) textData.remove_prefix(1);
    }
}

} // namespace tc
