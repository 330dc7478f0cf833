// Runs every road of the game that exists on the shipped asset tree and fails on any asset
// the engine reports missing.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Road {
    const char* name;
    const char* options;
    const char* script;
};

// Writes the road's script, runs the host on it to the end and returns the whole transcript.
// `exitCode` becomes -1 when the command did not exit normally, so it can't pass for a success. A
// transcript that can't be opened gives an empty string.
std::string runRoad(const Road& road, const fs::path& dir, int& exitCode) {
    const fs::path script = dir / "road.txt";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the host reads it.
    std::ofstream(script) << road.script;
    const fs::path transcript = dir / "transcript.txt";
    const std::string command = std::string(MORVANE_BINARY_DIR) + "/host/morvane --fresh " +
                                road.options + " --script " + script.string() + " --transcript " +
                                transcript.string() + " 2>&1";
    const int status = std::system(command.c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(transcript);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AssetAudit, EveryRoadFindsAllItsAssets) {
    // The process id keeps audits running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("morvane-audit-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const Road roads[] = {
        {"new player", "--clock \"2026-12-31 10:00:00\" --seed 3",
         "wait 2\nbackground\nwait 1\nforeground\nwait 1\n"},
        {"returning player", "--set card_level=40 --screen-kind 1 --language 4", "wait 2\n"},
        {"card table", "--set card_level=12 --card-table", "wait 5\n"},
    };
    for (const Road& road : roads) {
        int exitCode = -1;
        const std::string transcript = runRoad(road, dir, exitCode);
        EXPECT_EQ(exitCode, 0) << road.name;
        std::istringstream lines(transcript);
        std::string line;
        // Checking line by line lets one run list each missing asset with its road, instead of
        // stopping at the first.
        while (std::getline(lines, line)) {
            EXPECT_EQ(line.find(" missing "), std::string::npos) << road.name << ": " << line;
        }
    }
    fs::remove_all(dir);
}

} // namespace
