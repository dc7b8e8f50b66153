// Comma-separated text as the localization table has it: a cell in double quotes may hold the separator,
// nothing is trimmed or unescaped, and no cell spans two lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct CsvRow {
    static constexpr char defaultSeparator = ',';

    explicit CsvRow(std::string_view textData, char separator = defaultSeparator);

    std::vector<std::string> itemList;
};

struct CsvSheet {
    explicit CsvSheet(std::string_view textData);

    std::vector<CsvRow> csvRowList;
};

} // namespace tc
