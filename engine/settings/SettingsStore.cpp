#include "engine/settings/SettingsStore.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTable = "settings";
constexpr int kBusyTimeoutMs = 1000;

struct CurrentStore {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> store;
};

CurrentStore& current() {
    static CurrentStore slot;
    return slot;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string_view numberBody(std::string_view text) {
    text = trim(text);
    // from_chars takes a leading minus but not a plus; hand-typed values may have either.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

std::optional<int64_t> parseInteger(std::string_view text) {
    text = numberBody(text);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseReal(std::string_view text) {
    text = numberBody(text);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// NaN never reaches here: the store refuses it and text parsing rejects it.
int clampToInt(double value) {
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value); // truncates toward zero
}

std::string realToText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool isUnreadableCode(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

} // namespace

// --- the current store -------------------------------------------------------------------

SettingsStore* SettingsStore::getInstance() {
    CurrentStore& slot = current();
    std::lock_guard lock(slot.mutex);
    if (!slot.store) {
        Log::warning("settings: no store was opened; using one in memory, nothing will be saved");
        slot.store = std::make_unique<SettingsStore>();
    }
    return slot.store.get();
}

bool SettingsStore::hasInstance() {
    CurrentStore& slot = current();
    std::lock_guard lock(slot.mutex);
    return slot.store != nullptr;
}

SettingsStore* SettingsStore::open(const std::string& path) {
    CurrentStore& slot = current();
    std::lock_guard lock(slot.mutex);
    // The old store lets go of its file before the new one opens it.
    slot.store.reset();
    slot.store = openFile(path);
    return slot.store.get();
}

SettingsStore* SettingsStore::openInMemory() {
    CurrentStore& slot = current();
    std::lock_guard lock(slot.mutex);
    slot.store = std::make_unique<SettingsStore>();
    return slot.store.get();
}

void SettingsStore::close() {
    CurrentStore& slot = current();
    std::lock_guard lock(slot.mutex);
    slot.store.reset();
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path) {
    auto store = std::make_unique<SettingsStore>();
    std::string error;
    const AttachResult result = store->attach(path, error);
    if (result == AttachResult::Ok) {
        return store;
    }
    if (result == AttachResult::Failed) {
        Log::error("settings: cannot open " + path + " (" + error +
                   "); running in memory, nothing will be saved");
        return std::make_unique<SettingsStore>();
    }

    std::string aside;
    if (!moveAside(path, aside)) {
        Log::error("settings: " + path + " cannot be read (" + error +
                   ") and could not be moved aside; running in memory, nothing will be saved");
        return std::make_unique<SettingsStore>();
    }
    Log::error("settings: " + path + " cannot be read (" + error + "); kept it as " + aside +
               " and started a fresh store");
    store = std::make_unique<SettingsStore>();
    if (store->attach(path, error) == AttachResult::Ok) {
        return store;
    }
    Log::error("settings: cannot start a fresh store at " + path + " (" + error +
               "); running in memory, nothing will be saved");
    return std::make_unique<SettingsStore>();
}

bool SettingsStore::moveAside(const std::string& path, std::string& asideName) {
    namespace fs = std::filesystem;
    static const char* const kCompanions[] = {"-wal", "-shm", "-journal"};
    auto taken = [](const std::string& name) {
        std::error_code ec;
        return fs::exists(name, ec) || ec;
    };
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        bool free = !taken(candidate);
        for (const char* suffix : kCompanions) {
            free = free && !taken(candidate + suffix);
        }
        if (!free) {
            continue;
        }
        std::error_code ec;
        fs::rename(path, candidate, ec);
        if (ec) {
            return false;
        }
        // The companions follow under the same suffixes, so SQLite would find them again
        // if someone opens the kept copy to rescue it.
        for (const char* suffix : kCompanions) {
            if (fs::exists(path + suffix, ec)) {
                fs::rename(path + suffix, candidate + suffix, ec);
                if (ec) {
                    Log::warning("settings: could not move " + path + suffix + " aside (" +
                                 ec.message() + ")");
                    fs::remove(path + suffix, ec);
                }
            }
        }
        asideName = candidate;
        return true;
    }
    return false;
}

// --- opening a file ----------------------------------------------------------------------

// Looks at an existing file through a read-only connection: a read-write one would already
// discard a -wal companion it cannot use, and that file may be what a rescue needs.
SettingsStore::AttachResult SettingsStore::examine(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return AttachResult::Ok; // a first start: nothing to check
    }
    SqliteDatabase db;
    auto fail = [&](int code) {
        error = db.describe(code);
        return isUnreadableCode(code) ? AttachResult::Unreadable : AttachResult::Failed;
    };
    if (!db.open(path, true)) {
        return fail(db.errorCode());
    }
    sqlite3_busy_timeout(db.handle(), kBusyTimeoutMs);
    SqliteStatement check;
    if (!check.prepare(db.handle(), "PRAGMA integrity_check(1)")) {
        return fail(check.lastResult());
    }
    if (!check.step()) {
        return fail(check.lastResult());
    }
    const std::string verdict = check.columnText(0);
    if (verdict != "ok") {
        error = "integrity check failed: " + verdict;
        return AttachResult::Unreadable;
    }
    check.finalize();

    // A database that holds other tables, or our table with other columns, belongs to
    // something else and must not be reused.
    SqliteStatement tables;
    if (!tables.prepare(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
        return fail(tables.lastResult());
    }
    bool ours = false;
    std::string foreign;
    while (tables.step()) {
        const std::string name = tables.columnText(0);
        if (name == kTable) {
            ours = true;
        } else if (name.rfind("sqlite_", 0) != 0 && foreign.empty()) {
            foreign = name;
        }
    }
    if (!tables.done()) {
        return fail(tables.lastResult());
    }
    if (!ours) {
        if (!foreign.empty()) {
            error = "not a settings database: it holds a table \"" + foreign + "\"";
            return AttachResult::Unreadable;
        }
        return AttachResult::Ok;
    }
    SqliteStatement columns;
    if (!columns.prepare(db.handle(), std::string("PRAGMA table_info(") + kTable + ")")) {
        return fail(columns.lastResult());
    }
    bool hasKey = false;
    bool hasValue = false;
    while (columns.step()) {
        const std::string column = columns.columnText(1);
        hasKey = hasKey || column == "key";
        hasValue = hasValue || column == "value";
    }
    if (!columns.done()) {
        return fail(columns.lastResult());
    }
    if (!hasKey || !hasValue) {
        error = std::string("table \"") + kTable + "\" lacks the key and value columns";
        return AttachResult::Unreadable;
    }
    return AttachResult::Ok;
}

SettingsStore::AttachResult SettingsStore::attach(const std::string& path, std::string& error) {
    if (AttachResult checked = examine(path, error); checked != AttachResult::Ok) {
        return checked;
    }
    auto fail = [&](int code) {
        error = db_.describe(code);
        upsert_.finalize();
        remove_.finalize();
        db_.close();
        cache_.clear();
        return isUnreadableCode(code) ? AttachResult::Unreadable : AttachResult::Failed;
    };

    if (!db_.open(path)) {
        return fail(db_.errorCode());
    }
    sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
    if (!db_.exec("PRAGMA journal_mode=WAL") || !db_.exec("PRAGMA synchronous=NORMAL") ||
        !db_.exec(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                  "(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
        return fail(db_.errorCode());
    }
    if (!upsert_.prepare(db_.handle(), std::string("INSERT INTO ") + kTable +
                                           "(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO "
                                           "UPDATE SET value = excluded.value")) {
        return fail(upsert_.lastResult());
    }
    if (!remove_.prepare(db_.handle(), std::string("DELETE FROM ") + kTable + " WHERE key = ?1")) {
        return fail(remove_.lastResult());
    }

    SqliteStatement load;
    if (!load.prepare(db_.handle(), std::string("SELECT key, value FROM ") + kTable)) {
        return fail(load.lastResult());
    }
    while (load.step()) {
        std::string key = load.columnText(0);
        switch (load.columnType(1)) {
        case SqliteStatement::ColumnType::Integer:
            cache_.insert_or_assign(std::move(key), Value(load.columnInt64(1)));
            break;
        case SqliteStatement::ColumnType::Real:
            cache_.insert_or_assign(std::move(key), Value(load.columnDouble(1)));
            break;
        case SqliteStatement::ColumnType::Text:
        case SqliteStatement::ColumnType::Blob:
            cache_.insert_or_assign(std::move(key), Value(load.columnText(1)));
            break;
        case SqliteStatement::ColumnType::Null:
            break; // nothing this store writes; read as absent
        }
    }
    if (!load.done()) {
        return fail(load.lastResult());
    }
    path_ = path;
    return AttachResult::Ok;
}

// --- values ------------------------------------------------------------------------------

const SettingsStore::Value* SettingsStore::find(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) {
        return defaultValue;
    }
    if (auto* i = std::get_if<int64_t>(value)) {
        return *i != 0;
    }
    if (auto* d = std::get_if<double>(value)) {
        return *d != 0.0;
    }
    const std::string& text = std::get<std::string>(*value);
    if (equalsIgnoringCase(trim(text), "true")) {
        return true;
    }
    if (equalsIgnoringCase(trim(text), "false")) {
        return false;
    }
    if (auto number = parseReal(text)) {
        return *number != 0.0;
    }
    return defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) {
        return defaultValue;
    }
    if (auto* i = std::get_if<int64_t>(value)) {
        return clampToInt(*i);
    }
    if (auto* d = std::get_if<double>(value)) {
        return clampToInt(*d);
    }
    const std::string& text = std::get<std::string>(*value);
    if (auto integer = parseInteger(text)) {
        return clampToInt(*integer);
    }
    if (auto real = parseReal(text)) {
        return clampToInt(*real);
    }
    return defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) {
        return defaultValue;
    }
    if (auto* i = std::get_if<int64_t>(value)) {
        return static_cast<double>(*i);
    }
    if (auto* d = std::get_if<double>(value)) {
        return *d;
    }
    return parseReal(std::get<std::string>(*value)).value_or(defaultValue);
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) {
        return defaultValue;
    }
    if (auto* i = std::get_if<int64_t>(value)) {
        return std::to_string(*i);
    }
    if (auto* d = std::get_if<double>(value)) {
        return realToText(*d);
    }
    return std::get<std::string>(*value);
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    store(key, Value(int64_t{value ? 1 : 0}));
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    store(key, Value(int64_t{value}));
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    setDoubleForKey(key, static_cast<double>(value));
}

void SettingsStore::setDoubleForKey(const std::string& key, double value) {
    if (std::isnan(value)) {
        // SQLite would store NaN as NULL, so the value would vanish on the next start.
        Log::warning("settings: refusing to store NaN for \"" + key + "\"");
        return;
    }
    store(key, Value(value));
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

void SettingsStore::store(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    auto [it, inserted] = cache_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) {
            return; // unchanged: no commit needed
        }
        it->second = value;
    }
    if (!db_.isOpen()) {
        return;
    }
    upsert_.bindText(1, key);
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int64_t>) {
                upsert_.bindInt64(2, v);
            } else if constexpr (std::is_same_v<T, double>) {
                upsert_.bindDouble(2, v);
            } else {
                upsert_.bindText(2, v);
            }
        },
        value);
    upsert_.step();
    if (!upsert_.done()) {
        Log::error("settings: could not save \"" + key + "\" to " + path_ + " (" +
                   db_.describe(upsert_.lastResult()) + ")");
    }
    upsert_.reset();
}

void SettingsStore::deleteValueForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (cache_.erase(key) == 0 || !db_.isOpen()) {
        return;
    }
    remove_.bindText(1, key);
    remove_.step();
    if (!remove_.done()) {
        Log::error("settings: could not delete \"" + key + "\" from " + path_ + " (" +
                   db_.describe(remove_.lastResult()) + ")");
    }
    remove_.reset();
}

bool SettingsStore::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return cache_.count(key) != 0;
}

std::size_t SettingsStore::size() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

} // namespace engine
