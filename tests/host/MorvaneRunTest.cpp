// Runs the desktop host binary on scripts and checks its transcript and exit code.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int exitCode = -1;
    std::string transcript;
    std::string errors;
};

class MorvaneRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("morvane-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "assets");
    }
    void TearDown() override { fs::remove_all(dir); }

    HostRun run(const std::string& script, const std::string& options) {
        const fs::path scriptPath = dir / "script.txt";
        std::ofstream(scriptPath) << script;
        const fs::path out = dir / "transcript.txt";
        const fs::path err = dir / "stderr.txt";
        const std::string command = std::string(MORVANE_BINARY_DIR) + "/host/morvane --fresh" +
                                    " --assets " + (dir / "assets").string() + " " + options +
                                    " --script " + scriptPath.string() + " --transcript " +
                                    out.string() + " 2> " + err.string();
        HostRun r;
        const int status = std::system(command.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.transcript = read(out);
        r.errors = read(err);
        return r;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

bool has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

TEST_F(MorvaneRunTest, FirstLaunchRunsTheFirstLevelAndRecordsTheRoad) {
    const HostRun r =
        run("wait 1\nbackground\nwait 1\nforeground\nkey back\nbought 5\ndump\nquit\n",
            "--clock \"2026-12-31 10:07:00\" --seed 7 --language 4");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string& t = r.transcript;
    EXPECT_TRUE(has(t, "t=0.000 host.ask 1 -> 0")) << t;
    EXPECT_TRUE(has(t, "t=0.000 host.ask 3 -> 4")) << t;
    EXPECT_TRUE(has(t, "t=0.000 analytics game_install lang@4#screen0")) << t;
    EXPECT_TRUE(has(t, "t=0.000 analytics a_test_card 2")) << t;
    EXPECT_TRUE(has(t, "t=0.000 analytics game_start "
                       "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@4#ver@5"))
        << t;
    EXPECT_TRUE(has(t, "t=0.017 scene SceneGame")) << t;
    EXPECT_TRUE(has(t, "t=1.000 lifecycle background")) << t;
    EXPECT_TRUE(has(t, "t=2.000 callback notifyItemBought 5")) << t;
    EXPECT_NE(t.find("t=2.000 dump SceneGame \"\""), std::string::npos) << t;
}

// The README's run script on the shipped tree, with the options of scripts/run: the first
// level played to a win and on to the lobby.
TEST_F(MorvaneRunTest, TheRunScriptWinsLevelOneAndContinuesToTheLobby) {
    const std::string command = std::string(MORVANE_BINARY_DIR) +
                                "/host/morvane --fresh --clock \"2026-12-31 10:00:00\" --seed 1"
                                " --purchases auto --videos auto --script " +
                                MORVANE_SOURCE_DIR + "/scripts/demo.morvane --transcript " +
                                (dir / "transcript.txt").string() + " 2> " +
                                (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << read(dir / "stderr.txt");
    const std::string t = read(dir / "transcript.txt");

    // The order of the road, each step once.
    const std::string road[] = {
        "analytics enter_play_times0 001@1",
        "scene SceneGame",
        "sound resolution/RoRestri_uni_short.ogg",
        "sound resolution/RoRestri_mob_hi.ogg",
        "sound resolution/RoRestri_get_independent.ogg",
        "analytics win_left_blcards0 001@7",
        "analytics win_stars0 001@3",
        "analytics win_score0 001@16",
        "analytics win_play_times0 001@1",
        "analytics win_play_how_long0 001@0",
        "analytics a_test_card 1@1r",
        "sound resolution/RoRestri_bad_module.ogg",
        "sound resolution/RoRestri_by_grey.ogg",
        "notify go_to_level",
        "scene SceneLobby",
    };
    std::size_t at = 0;
    for (const std::string& step : road) {
        const std::size_t found = t.find(" " + step + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << t;
        at = found + step.size();
    }
    auto count = [&t](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count(" sound resolution/RoRestri_mob_hi.ogg\n"), 7u) << "seven stock cards";
    EXPECT_EQ(count(" analytics win_stars0 "), 1u);
    EXPECT_EQ(count(" notify go_to_level\n"), 1u);
    EXPECT_EQ(count(" sound resolution/RoRestri_by_grey.ogg\n"), 3u) << "three stars";
    EXPECT_EQ(t.find(" host.send 3\n"), std::string::npos) << "no interstitial before level 8";
    EXPECT_EQ(t.find(" missing "), std::string::npos) << t;
}

TEST_F(MorvaneRunTest, HostOptionsShapeTheLaunch) {
    const HostRun r = run("frames 2\n", "--set card_level=9 --answer 1=missing --answer 3=31");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(has(r.transcript, "t=0.000 host.ask 1 -> missing")) << r.transcript;
    EXPECT_TRUE(has(r.transcript, "t=0.000 analytics game_install lang@31#screen-1"))
        << r.transcript;
    EXPECT_TRUE(has(r.transcript, "t=0.017 scene SceneLobby")) << r.transcript;
}

TEST_F(MorvaneRunTest, ABadLineStopsTheRunAndIsNamed) {
    const HostRun r = run("wait 0.5\n# a comment\njump 3\nwait 1\n", "");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("script.txt:3: unknown command 'jump'"), std::string::npos) << r.errors;
    EXPECT_EQ(r.transcript.find("t=1."), std::string::npos) << "the run went on after the error";

    const HostRun missing = run("tap NoSuchButton\n", "");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find("NoSuchButton"), std::string::npos) << missing.errors;
}

TEST_F(MorvaneRunTest, BadOptionsAreRefused) {
    const HostRun r = run("", "--clock yesterday");
    EXPECT_NE(r.exitCode, 0);
    const HostRun s = run("", "--videos maybe");
    EXPECT_EQ(s.exitCode, 2);
}

} // namespace
