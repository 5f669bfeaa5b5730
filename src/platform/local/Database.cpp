/*
 * Wraps one SQLite connection so that errors become exceptions and handles are released on every
 * path. Run prepares, binds, steps and finalizes a statement in one call and copies its rows out
 * as text, so they outlive it. Transact brackets such calls, and cannot be nested because SQLite
 * refuses a BEGIN inside a transaction.
 */
#include "platform/local/Database.h"

#include <sqlite3.h>

#include <charconv>

namespace Platform {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);

    const auto& text = std::get<std::string>(value);
    // The null destructor tells SQLite not to copy the text, so it must stay alive until the last
    // step. Run's values do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // NULL becomes an empty string. The size is asked for after the text, as reading it may
        // convert the column.
        row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

// Text that does not start with a number gives 0, as does one too large for 64 bits.
std::int64_t Database::Row::Number(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, so it is owned before the check,
    // which reads its message.
    _connection.reset(connection);
    Check(status);
    // Requests are served inside a frame, which should not wait for the disk at every commit.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(Sql sql, const std::vector<Value>& values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(_connection.get(), sql.text, nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work) {
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. Another ROLLBACK would then throw and hide
        // the first error.
        if (!sqlite3_get_autocommit(_connection.get())) RunScript("ROLLBACK");
        throw;
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_connection.get()));
}

}  // namespace Platform
