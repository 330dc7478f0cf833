#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The desktop host's command line. It is a contract that tools and tests rely on: options
// may be added, never changed.
struct HostOptions {
    enum class Purchases { Manual, Auto };
    enum class Videos { Manual, Auto, None };
    // A picture of the frame to write once the game time reaches `seconds`.
    struct SnapshotAt {
        double seconds = 0;
        std::string file;
    };

    std::string assetsDir;
    std::string savePath;
    bool fresh = false;
    // Host value code -> answer; an empty optional makes the value method missing for it.
    std::map<int, std::optional<int>> answers;
    std::optional<std::string> clock;
    std::optional<long> seed;
    std::vector<std::pair<std::string, int>> presets;
    Purchases purchases = Purchases::Manual;
    Videos videos = Videos::Manual;
    int frames = 60;
    bool framesGiven = false; // --frames was on the command line
    std::string scriptPath;   // "-" reads standard input; empty runs `frames` frames
    std::string transcriptPath;
    std::vector<SnapshotAt> snapshotsAt;
    bool window = false;
    bool cardTable = false; // put the play layer of level "card_level" on the first scene
    bool help = false;

    // Parses argv; on a bad option returns false with a message in `error`.
    bool parse(int argc, const char* const argv[], std::string& error);
    static std::string usage();
    // A snapshot's file name: it must end in ".png".
    static bool isPngName(const std::string& file);
};
