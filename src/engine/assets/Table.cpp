/*
 * Turns comma-separated text into rows of string cells and reads those cells as typed values on
 * request. The constructor takes the column names from the first line that is neither blank nor a
 * comment, and refuses a later row with a different number of cells. The typed readers find their
 * cell by column name through text(), and whatever they reject ends in fail(), which throws.
 */
#include "engine/assets/Table.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fault.h"

#include <fmt/format.h>

#include <charconv>

namespace tc {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Empty parts are kept: "a,,b" gives three and "a," gives two, the second one empty. Looping while
// `from` is still equal to the size is what yields that last part, and empty text gives one empty
// part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        parts.push_back(trimmed(text.substr(from, to - from)));
        from = to + 1;
    }
    return parts;
}

// Succeeds only when the number takes up the whole text, so "12x", an empty cell and a value too
// large for the type are all refused.
template <class Number, class... Base> bool parse(const std::string& text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc{} && result.ptr == end;
}

} // namespace

Table Table::load(std::string_view name) {
    const std::string file = fmt::format("tables/{}.csv", name);
    const auto text = assets::bytes(file);
    if (!text) throw FatalError{fmt::format("{}: the table is missing", file)};
    return {file, *text};
}

Table::Table(std::string file, std::string_view text)
    : heading_(std::make_shared<Heading>(Heading{std::move(file), {}})) {
    int number = 0;
    for (const std::string_view line : split(text, '\n')) {
        // Blank and comment lines are counted too, so the number in an error is the line in the
        // file.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = split(line, ',');
        if (heading_->columns.empty()) {
            heading_->columns.assign(cells.begin(), cells.end());
            continue;
        }
        Row& row = rows_.emplace_back();
        // The heading and line number must be in place before the cell count is checked, because
        // fail() reads both.
        row.heading_ = heading_;
        row.cells_.assign(cells.begin(), cells.end());
        row.line_ = number;
        if (cells.size() != heading_->columns.size()) {
            row.fail(fmt::format("{} cells for {} columns", cells.size(), heading_->columns.size()));
        }
    }
}

void Table::expectRows(std::size_t count) const {
    if (rows_.size() == count) return;
    throw FatalError{fmt::format("{}: {} rows where {} are needed", heading_->file, rows_.size(), count)};
}

void Table::Row::fail(std::string_view problem) const {
    throw FatalError{fmt::format("{}, row {}: {}", heading_->file, line_, problem)};
}

const std::string& Table::Row::text(std::string_view column) const {
    const auto found = std::ranges::find(heading_->columns, column);
    if (found == heading_->columns.end()) fail(fmt::format("there is no column \"{}\"", column));
    // The constructor gave the row as many cells as there are columns, so the column's index fits
    // the cells as well.
    return cells_[found - heading_->columns.begin()];
}

int Table::Row::integer(std::string_view column, int min, int max) const {
    int value = 0;
    if (!parse(text(column), value) || value < min || value > max) {
        fail(fmt::format("{} is \"{}\", not a whole number from {} to {}", column, text(column), min, max));
    }
    return value;
}

float Table::Row::number(std::string_view column, float min, float max) const {
    float value = 0;
    // Put as what must hold, so that a cell of "nan", which parses, fails the comparisons and is
    // refused.
    const bool inRange = parse(text(column), value) && value >= min && value <= max;
    if (!inRange) fail(fmt::format("{} is \"{}\", not a number from {} to {}", column, text(column), min, max));
    return value;
}

Color Table::Row::color(std::string_view column) const {
    std::uint32_t rgb = 0;
    // The length needs its own check because parse() takes fewer digits too. "0x12ab" has six
    // characters, but parsing stops at the x and it is refused.
    if (text(column).size() != 6 || !parse(text(column), rgb, 16)) {
        fail(fmt::format("{} is \"{}\", not a colour of six hex digits", column, text(column)));
    }
    return Color::hex(rgb);
}

int Table::Row::choice(std::string_view column, std::initializer_list<std::string_view> names) const {
    // The match is exact, case included, and the position is the answer: flag() passes "no" first,
    // so "yes" gives 1.
    const auto* found = std::ranges::find(names, text(column));
    if (found == names.end()) {
        fail(fmt::format("{} is \"{}\", not one of {}", column, text(column), fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

} // namespace tc
