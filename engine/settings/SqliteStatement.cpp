/*
 * Runs one prepared SQLite statement: prepare compiles it, the bind calls fill its parameters,
 * step executes it row by row, the column calls read the current row, and reset readies it for
 * another run. A null stmt_ marks an empty object, on which binds and step return false and column
 * reads give empty values. lastStep_ holds the result code of prepare as well as of step.
 */
#include "engine/settings/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

static_assert(SQLITE_DONE == 101);

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), lastStep_(other.lastStep_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test, assigning a statement to itself would finalize it.
    if (this != &other) {
        finalize();
        stmt_ = std::exchange(other.stmt_, nullptr);
        lastStep_ = other.lastStep_;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    finalize();
}

bool SqliteStatement::prepare(sqlite3* db, const std::string& sql) {
    finalize();
    if (!db) {
        lastStep_ = SQLITE_MISUSE;
        return false;
    }
    lastStep_ = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                   SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) &
                0xff;
    // SQL with nothing to run, such as an empty string, compiles to SQLITE_OK with a null
    // statement, so the pointer is tested too.
    return lastStep_ == SQLITE_OK && stmt_ != nullptr;
}

void SqliteStatement::finalize() {
    if (stmt_) {
        sqlite3_finalize(std::exchange(stmt_, nullptr));
    }
}

bool SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the viewed text need not outlive this
    // call.
    return stmt_ && sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                        SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::bindInt64(int index, int64_t value) {
    return stmt_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

bool SqliteStatement::bindDouble(int index, double value) {
    return stmt_ && sqlite3_bind_double(stmt_, index, value) == SQLITE_OK;
}

bool SqliteStatement::step() {
    if (!stmt_) {
        lastStep_ = SQLITE_MISUSE;
        return false;
    }
    // The mask reduces an extended code to its primary one: 266, a read error, becomes 10,
    // SQLITE_IOERR.
    lastStep_ = sqlite3_step(stmt_) & 0xff;
    return lastStep_ == SQLITE_ROW;
}

void SqliteStatement::reset() {
    if (stmt_) {
        sqlite3_reset(stmt_);
        // A reset alone keeps the old parameter values; clearing them makes an unbound parameter
        // NULL on the next run.
        sqlite3_clear_bindings(stmt_);
    }
}

SqliteStatement::ColumnType SqliteStatement::columnType(int column) const {
    switch (stmt_ ? sqlite3_column_type(stmt_, column) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        return ColumnType::Integer;
    case SQLITE_FLOAT:
        return ColumnType::Real;
    case SQLITE_TEXT:
        return ColumnType::Text;
    case SQLITE_BLOB:
        return ColumnType::Blob;
    default:
        return ColumnType::Null;
    }
}

int64_t SqliteStatement::columnInt64(int column) const {
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

double SqliteStatement::columnDouble(int column) const {
    return stmt_ ? sqlite3_column_double(stmt_, column) : 0.0;
}

std::string SqliteStatement::columnText(int column) const {
    if (!stmt_) {
        return {};
    }
    // Blobs read through here too: the bytes are kept as they are.
    const void* data = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    if (!data || size <= 0) {
        return {};
    }
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace engine
