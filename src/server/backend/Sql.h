// One connection to the database, for one thread at a time. Statements are string literals, prepared once;
// values reach them only as parameters.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tc {

using RowId = std::int64_t;

/// Whether SQLite threw this because its file is broken.
bool isDamage(const std::exception& problem);

class Sql {
public:
    /// The text of a statement, which must be known when the program is compiled.
    struct Text {
        consteval Text(const char* literal) : chars(literal) {}
        const char* chars;
    };

    explicit Sql(const std::string& file);

    /// Several statements, with no parameters.
    void script(Text text) { connection_.exec(text.chars); }

    /// Answers how many rows it changed.
    int run(Text text, const auto&... parameters) { return bound(text, parameters...).exec(); }

    template <class... Columns> std::vector<std::tuple<Columns...>> rows(Text text, const auto&... parameters) {
        SQLite::Statement& statement = bound(text, parameters...);
        std::vector<std::tuple<Columns...>> found;
        while (statement.executeStep()) {
            int at = 0;
            found.push_back({read<Columns>(statement.getColumn(at++))...});
        }
        return found;
    }

    /// The first column of the first row, if there is a row.
    template <class Column> std::optional<Column> value(Text text, const auto&... parameters) {
        auto found = rows<Column>(text, parameters...);
        return found.empty() ? std::nullopt : std::optional{std::get<0>(std::move(found.front()))};
    }

    RowId lastInserted() const { return connection_.getLastInsertRowid(); }

private:
    template <class Column> static Column read(const SQLite::Column& column) {
        if constexpr (std::is_integral_v<Column>) {
            return static_cast<Column>(column.getInt64());
        } else {
            return column.getString();
        }
    }

    SQLite::Statement& bound(Text text, const auto&... parameters) {
        SQLite::Statement& statement = prepared(text);
        [[maybe_unused]] int at = 0;
        (statement.bind(++at, parameters), ...);
        return statement;
    }

    SQLite::Statement& prepared(Text text);

    SQLite::Database connection_;
    std::unordered_map<const char*, SQLite::Statement> statements_;
};

} // namespace tc
