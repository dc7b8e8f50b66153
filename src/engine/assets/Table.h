// A designer's table from `content/tables/`: comma-separated, with a header row that names the columns.
// Lines that begin with '#' are comments, and spaces around a cell are dropped, so columns can be lined up.
// Whatever is wrong with a table is a `FatalError` that names the file and the row.
#pragma once

#include "engine/core/Color.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

class Table {
    struct Heading {
        std::string file;
        std::vector<std::string> columns;
    };

public:
    class Row {
    public:
        const std::string& text(std::string_view column) const;
        int integer(std::string_view column, int min = std::numeric_limits<int>::min(),
                    int max = std::numeric_limits<int>::max()) const;
        float number(std::string_view column, float min = -1e9F, float max = 1e9F) const;
        /// "yes" or "no".
        bool flag(std::string_view column) const { return choice(column, {"no", "yes"}) == 1; }
        /// Six hex digits.
        Color color(std::string_view column) const;
        /// Which of `names` the cell holds, counted from 0.
        int choice(std::string_view column, std::initializer_list<std::string_view> names) const;

        [[noreturn]] void fail(std::string_view problem) const;

    private:
        friend class Table;

        std::shared_ptr<const Heading> heading_;
        std::vector<std::string> cells_;
        int line_ = 0;
    };

    /// The table `content/tables/<name>.csv`.
    static Table load(std::string_view name);
    Table(std::string file, std::string_view text);

    const std::vector<Row>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    void expectRows(std::size_t count) const;

private:
    std::shared_ptr<Heading> heading_;
    std::vector<Row> rows_;
};

} // namespace tc
