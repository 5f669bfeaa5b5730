#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

/// An SQLite file. Values reach it only as bound parameters. Failures throw `std::runtime_error`.
class Database {
public:
    /// A statement that stands in the source: one put together at run time does not compile.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}

        const char* text;
    };

    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<std::string> columns;

        const std::string& Text(std::size_t column) const { return columns.at(column); }
        std::int64_t Number(std::size_t column) const;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with a value for each "?", and returns its rows.
    std::vector<Row> Run(Sql sql, const std::vector<Value>& values = {});
    /// Runs several statements that take no values.
    void RunScript(Sql sql);
    /// Keeps all that `work` changes, or nothing if it throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Platform
