#include "engine/settings/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), lastError_(other.lastError_) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        lastError_ = other.lastError_;
    }
    return *this;
}

SqliteDatabase::~SqliteDatabase() {
    close();
}

bool SqliteDatabase::open(const std::string& path, bool readOnly) {
    close();
    sqlite3* db = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = rc & 0xff;
        // A failed open may still hand back a connection that only carries the error.
        sqlite3_close(db);
        return false;
    }
    lastError_ = 0;
    db_ = db;
    return true;
}

void SqliteDatabase::close() {
    if (db_) {
        // Statements are owned elsewhere and must be finalized first; close_v2 defers the
        // close until they are, instead of failing.
        sqlite3_close_v2(std::exchange(db_, nullptr));
    }
}

bool SqliteDatabase::exec(const std::string& sql) {
    if (!db_) {
        lastError_ = SQLITE_MISUSE;
        return false;
    }
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) & 0xff;
    if (rc != SQLITE_OK) {
        lastError_ = rc;
    }
    return rc == SQLITE_OK;
}

std::string SqliteDatabase::describe(int code) const {
    std::string text = sqlite3_errstr(code);
    if (db_ && (sqlite3_errcode(db_) & 0xff) == code) {
        const std::string detail = sqlite3_errmsg(db_);
        if (detail != text) {
            text += ": " + detail;
        }
    }
    return text;
}

} // namespace engine
