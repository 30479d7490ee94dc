/*
 * Wraps an SQLite connection: run takes a compiled statement from prepared, binds the values,
 * steps through the result and copies it into rows of text. The other queries are built on run and
 * keep only the first column. Failures of SQLite come out of check as exceptions.
 */
#include "server/store/database.h"

#include "server/store/schema.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// SQLITE_STATIC makes SQLite use the text where it lies, so the values must outlive the stepping;
// run clears the bindings before it returns.
int bindValue(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *real);
    return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
}

Row currentRow(sqlite3_stmt* statement) {
    std::vector<std::string> cells(sqlite3_column_count(statement));
    // SQLite may reuse a column's memory at the next step, hence the copy. A NULL gives an empty
    // cell, the same as an empty text.
    for (int column = 0; column < std::ssize(cells); ++column)
        if (const auto* text = sqlite3_column_text(statement, column))
            cells[column].assign(text, text + sqlite3_column_bytes(statement, column));
    return Row(std::move(cells));
}

} // namespace

Database::Database(const std::filesystem::path& file) : Database(file, schema) {}

Database::Database(const std::filesystem::path& file, const char* tables, int pageSize)
    : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, 2000);
    // Must come before WAL mode, in which the page size can no longer change.
    run("PRAGMA page_size = " + std::to_string(pageSize));
    // In WAL mode this syncs at checkpoints instead of at each commit: a power cut can lose the
    // latest commits but does not corrupt the file.
    run("PRAGMA synchronous = NORMAL");
    // What is deleted or replaced is overwritten, so that no credential lingers in free space.
    run("PRAGMA secure_delete = ON");
    run("PRAGMA journal_mode = WAL");
    // Runs each time a database is opened, so the SQL has to bear tables that already exist.
    check(sqlite3_exec(connection, tables, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
    // Each text of SQL is compiled once. Lists of values make texts of their own, so there is a bound.
    constexpr std::size_t mostStatements = 200;
    if (const auto found = _statements.find(sql); found != _statements.end())
        return found->second.get();
    // The 201st text empties the whole cache, which finalizes its statements. A pointer from an
    // earlier call may then be dangling, so none may be kept across calls.
    if (_statements.size() >= mostStatements)
        _statements.clear();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v3(_connection.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return _statements.emplace(sql, Statement(statement, sqlite3_finalize)).first->second.get();
}

std::vector<Row> Database::run(const std::string& sql, const Values& values) {
    sqlite3_stmt* statement = prepared(sql);
    // Ready for the next run, whatever happens in this one: a statement left stepping would hold its transaction, and
    // the bound texts are not ours to keep.
    const auto rewind = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(rewind)> rewound(statement, rewind);
    // SQLite numbers parameters from 1.
    for (int position = 1; const Value& value : values)
        check(bindValue(statement, position++, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(currentRow(statement));
    // The final 1 resets the statement's counter, so that its next run adds only its own steps.
    // Counted before the check, so a failed run counts too.
    _steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
    check(status);
    return rows;
}

// No row gives 0, which the caller cannot tell from a stored 0.
std::int64_t Database::integer(const std::string& sql, const Values& values) {
    const auto rows = run(sql, values);
    return rows.empty() ? 0 : rows.front().integer(0);
}

std::vector<std::int64_t> Database::integers(const std::string& sql, const Values& values) {
    std::vector<std::int64_t> column;
    for (const Row& row : run(sql, values))
        column.push_back(row.integer(0));
    return column;
}

std::vector<std::string> Database::texts(const std::string& sql, const Values& values) {
    std::vector<std::string> column;
    for (const Row& row : run(sql, values))
        column.push_back(row.text(0));
    return column;
}

// Accepts only OK and DONE. The message is that of the connection's latest failure, so check must
// come before another call on it.
void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace server
