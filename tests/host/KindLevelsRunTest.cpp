// The special kinds played under the desktop host: each run deals a level that brings in a
// kind, taps it where it lies on the screen and checks the transcript for what it does.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

class KindLevelsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("morvane-kinds-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the host on the built asset tree with the level dealt on the first scene.
    std::string play(int level, const std::string& script, int& exitCode) {
        const fs::path scriptPath = dir / "script.txt";
        std::ofstream(scriptPath) << script;
        const fs::path out = dir / "transcript.txt";
        const std::string command =
            std::string(MORVANE_BINARY_DIR) + "/host/morvane --fresh --assets " +
            std::string(MORVANE_BINARY_DIR) + "/assets --set card_level=" + std::to_string(level) +
            " --card-table --seed 7 --script " + scriptPath.string() + " --transcript " +
            out.string() + " 2> " + (dir / "stderr.txt").string();
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::size_t count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + what.size())) {
            ++n;
        }
        return n;
    }

    fs::path dir;
};

TEST_F(KindLevelsRunTest, EachKindActsWhenItIsTapped) {
    // Taps in design points: the play layer's origin lies on the screen's middle, scaled
    // 1.13, so a card at (x, y) is tapped at (640 + 1.13 x, 360 + 1.13 y). Each run waits
    // for the deal to end and input to be free first.
    const struct {
        int level;
        const char* taps;
        const char* sound; // heard when the kind acts
        std::size_t times;
    } runs[] = {
        {111, "tap 142.8 301.2\n", "card_volcano_explode", 4},  // the volcano, four targets
        {601, "tap 329.3 314.8\n", "RoRestri_bel_chance", 1},   // the red magnet pulls
        {81, "tap 702.1 278.6\n", "RoRestri_bui_introduce", 1}, // the catcher takes a mole
        {102, "tap 391.4 263.9\n", "RoRestri_dat_default", 2},  // the windmill blows
        {105, "tap 323.6 331.8\n", "RoRestri_gra_edi", 1},      // the key card is collected
        {106, "tap 267.1 301.2\n", "RoRestri_pic_brazil", 1},   // a hidden card takes a face
    };
    for (const auto& run : runs) {
        SCOPED_TRACE("level " + std::to_string(run.level));
        int exitCode = -1;
        const std::string t =
            play(run.level, std::string("wait 8\n") + run.taps + "wait 6\nquit\n", exitCode);
        ASSERT_EQ(exitCode, 0);
        EXPECT_EQ(count(t, " missing "), 0u) << t;
        EXPECT_EQ(count(t, "log error"), 0u) << t;
        EXPECT_EQ(count(t, "sound resolution/" + std::string(run.sound) + ".ogg"), run.times) << t;
    }
}

} // namespace
