#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds and reads the game's files. A name is looked for in each search path in order and
// last in the resource root (the host's --assets directory). Relative search paths are
// taken relative to the root; absolute names are used as they are.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    FileUtils() = default;
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The first existing file for `name`, or "" when there is none (the caller decides
    // whether that is worth a log line).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Empty when the file is missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Where the game may write (settings, saves); set by the host.
    void setWritablePath(const std::string& dir) { writablePath_ = dir; }
    const std::string& getWritablePath() const { return writablePath_; }

    // The folder part of a path with its trailing slash ("ui/a.plist" -> "ui/"), "" if none.
    static std::string directoryOf(const std::string& path);
    static bool isAbsolutePath(const std::string& path);
    void purgeCachedEntries() { cache_.clear(); }

private:
    std::string resolveSearchPath(const std::string& path) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Only hits are kept: a file written after a failed lookup (a save) is still found.
    mutable std::unordered_map<std::string, std::string> cache_;
};

} // namespace engine
