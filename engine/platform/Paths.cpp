/*
 * Works out the directory for the player's files anew on each request: an override if one is set,
 * else XDG_DATA_HOME, else the home directory, else the working directory. The result is then
 * trimmed and created on disk. The override is the one piece of shared state, and its mutex is
 * held just long enough to copy or replace it, so the disk is touched outside the lock.
 */
#include "engine/platform/Paths.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

constexpr const char* kAppFolder = "morvane";

struct PathsState {
    std::mutex mutex;
    std::string override;
};

PathsState& state() {
    static PathsState s;
    return s;
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry, and `found` is then null, so both are
    // checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

std::string defaultDirectory() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return (std::filesystem::path(xdg) / kAppFolder).string();
    }
    const std::string home = homeDirectory();
    if (home.empty()) {
        Log::warning("paths: no home directory; keeping the game's data in the working "
                     "directory");
        return (std::filesystem::current_path() / kAppFolder).string();
    }
    return (std::filesystem::path(home) / ".local" / "share" / kAppFolder).string();
}

} // namespace

std::string Paths::userDataDirectory() {
    std::string dir;
    {
        PathsState& s = state();
        std::lock_guard lock(s.mutex);
        dir = s.override;
    }
    if (dir.empty()) {
        dir = defaultDirectory();
    }
    // Stops at one character, so "/data//" becomes "/data" while "/" stays as it is.
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            Log::error("paths: cannot create " + dir + " (" + ec.message() + ")");
        }
    }
    return dir;
}

void Paths::setUserDataDirectory(const std::string& dir) {
    PathsState& s = state();
    std::lock_guard lock(s.mutex);
    s.override = dir;
}

} // namespace engine
