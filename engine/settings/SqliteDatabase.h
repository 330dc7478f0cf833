#pragma once

#include <string>

struct sqlite3;

namespace engine {

// Owns one SQLite connection; closing happens with the object, so no path can leak a handle.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    ~SqliteDatabase();

    // Opens the file for reading and writing, creating it when missing (or only for
    // reading). SQLite reads nothing yet, so a file that is not a database only shows on the
    // first statement.
    bool open(const std::string& path, bool readOnly = false);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    // Runs statements that take no parameters (pragmas, schema); rows are ignored.
    bool exec(const std::string& sql);

    // The primary result code of the last failed open or exec.
    int errorCode() const { return lastError_; }
    // A line for the log about a failure with `code`, with the connection's detail when it
    // has one for that code.
    std::string describe(int code) const;

private:
    sqlite3* db_ = nullptr;
    // Kept here because a failed exec or open leaves the connection's own code reset.
    int lastError_ = 0;
};

} // namespace engine
