#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owns one prepared statement. Values are always bound as parameters, so keys and text
// from the game never become part of the SQL.
class SqliteStatement {
public:
    enum class ColumnType { Integer, Real, Text, Blob, Null };

    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    ~SqliteStatement();

    // On failure `lastResult()` holds SQLite's code.
    bool prepare(sqlite3* db, const std::string& sql);
    void finalize();
    bool isPrepared() const { return stmt_ != nullptr; }

    // Parameter indices start at 1, as in the SQL text (?1, ?2).
    bool bindText(int index, std::string_view text);
    bool bindInt64(int index, int64_t value);
    bool bindDouble(int index, double value);

    // One step: true while a row is available; `done()` tells a finished statement from a
    // failed one afterwards.
    bool step();
    bool done() const { return lastStep_ == kDone; }
    // The SQLite result code of the last step.
    int lastResult() const { return lastStep_; }
    // Ready to run again with new parameters.
    void reset();

    ColumnType columnType(int column) const;
    int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    static constexpr int kDone = 101; // SQLITE_DONE, kept here so the header needs no sqlite3.h

    sqlite3_stmt* stmt_ = nullptr;
    int lastStep_ = 0;
};

} // namespace engine
