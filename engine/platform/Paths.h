#pragma once

#include <string>

namespace engine {

// Where the game keeps the player's files on the desktop: $XDG_DATA_HOME/morvane, else
// ~/.local/share/morvane.
class Paths {
public:
    // The data directory without a trailing slash, created when missing. When it cannot be
    // created the path is still returned (opening a file there then fails and says so).
    static std::string userDataDirectory();
    // Replaces the directory (the host's option, tests); "" goes back to the default.
    static void setUserDataDirectory(const std::string& dir);
};

} // namespace engine
