#pragma once

#include "engine/settings/SqliteDatabase.h"
#include "engine/settings/SqliteStatement.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

// The game's persistent key-value store: one SQLite table, every change committed at once,
// reads served from a cache loaded at open. Values keep the kind they were written with
// (integer, real or text; bools are integers) and read across kinds the way a saved game
// needs: numbers convert both ways (a real read as int truncates toward zero and clamps),
// text holding a number reads as that number, numbers read as their decimal text, and a
// value that has no reading in the asked kind gives the caller's default.
//
// One store is current per process. A file that cannot be read as a store is never
// overwritten: it is renamed aside and a fresh store starts at its path.
class SettingsStore {
public:
    // The current store. When none was opened an in-memory one is installed (with a
    // warning, since nothing written to it survives the process).
    static SettingsStore* getInstance();
    static bool hasInstance();
    // Installs a store backed by `path` as the current one and returns it. Never fails:
    // when the file cannot be used the store runs in memory and says so in the log.
    static SettingsStore* open(const std::string& path);
    static SettingsStore* openInMemory();
    // Closes the current store; the next getInstance installs an in-memory one.
    static void close();

    // An empty in-memory store; `open` and `openInMemory` are the way to make a current one.
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() = default;

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key,
                                const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const;
    std::size_t size() const;

    // The database file, or "" for a store that lives in memory.
    const std::string& getPath() const { return path_; }
    bool isFileBacked() const { return db_.isOpen(); }

private:
    using Value = std::variant<int64_t, double, std::string>;
    enum class AttachResult { Ok, Unreadable, Failed };

    static std::unique_ptr<SettingsStore> openFile(const std::string& path);
    static bool moveAside(const std::string& path, std::string& asideName);

    AttachResult attach(const std::string& path, std::string& error);
    static AttachResult examine(const std::string& path, std::string& error);
    void store(const std::string& key, Value value);
    const Value* find(const std::string& key) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Value> cache_;
    std::string path_;
    // Declared before the statements so that they are finalized before the connection closes.
    SqliteDatabase db_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
};

} // namespace engine
