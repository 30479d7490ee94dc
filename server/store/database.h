#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One result row. A NULL reads as 0 or as the empty text.
class Row {
public:
    explicit Row(std::vector<std::string> cells) : _cells(std::move(cells)) {}

    const std::string& text(std::size_t column) const { return _cells.at(column); }
    std::int64_t integer(std::size_t column) const { return text(column).empty() ? 0 : std::stoll(text(column)); }

private:
    std::vector<std::string> _cells;
};

// An SQLite connection. Values reach it only as bound parameters; every failure throws.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string, double>;
    using Values = std::vector<Value>;

    // Creates the file and the game's tables when they are missing.
    explicit Database(const std::filesystem::path& file);
    // The same, with tables of another schema, and pages of that many bytes when it creates the file.
    Database(const std::filesystem::path& file, const char* tables, int pageSize = 4096);

    std::vector<Row> run(const std::string& sql, const Values& values = {});

    // The first cell of the first row, or 0 without a row.
    std::int64_t integer(const std::string& sql, const Values& values = {});

    // The first cell of every row.
    std::vector<std::int64_t> integers(const std::string& sql, const Values& values = {});
    std::vector<std::string> texts(const std::string& sql, const Values& values = {});

    // The steps that SQLite's machine has taken in all statements so far: what the queries cost, on any machine.
    std::int64_t steps() const { return _steps; }

    // Called whenever atomically() undoes something, for what is kept beside the database.
    void onUndo(std::function<void()> listener) { _undoListeners.push_back(std::move(listener)); }

    // Runs `work`, and undoes all that it wrote if it throws. Calls may be nested. The outermost takes the right to
    // write at once, waiting for it as for any lock: a transaction that has read cannot take it later, while another
    // connection holds it, without failing at once.
    template <typename Work>
    auto atomically(Work work) {
        const bool outermost = _depth == 0;
        run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
        struct Nested {
            int& depth;
            ~Nested() { --depth; }
        };
        const Nested nested{++_depth};
        try {
            auto result = work();
            run(outermost ? "COMMIT" : "RELEASE work");
            return result;
        } catch (...) {
            if (outermost) {
                run("ROLLBACK");
            } else {
                run("ROLLBACK TO work");
                run("RELEASE work");
            }
            for (const auto& listener : _undoListeners)
                listener();
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void check(int status) const;
    sqlite3_stmt* prepared(const std::string& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<std::string, Statement> _statements; // ended before the connection
    std::vector<std::function<void()>> _undoListeners;
    std::int64_t _steps = 0;
    int _depth = 0; // of atomically()
};

} // namespace server
