// Runs the desktop host binary on scripts and checks its transcript and exit code.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// What one run leaves behind. The -1 stands until a normal exit has been seen, so it differs from
// the host's own codes 0, 1 and 2 that the tests expect.
struct HostRun {
    int exitCode = -1;
    std::string transcript;
    std::string errors;
};

// Gives each test a directory of its own and a way to run the host binary in it as a separate
// process. The tests see the game just through the exit code, the transcript, stderr and the files
// a run writes.
class MorvaneRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run in parallel from sharing
        // a script or transcript.
        dir = fs::temp_directory_path() /
              ("morvane-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creating the inner directory creates `dir` as well, and leaves an asset tree that exists
        // but holds nothing.
        fs::create_directories(dir / "assets");
    }
    void TearDown() override { fs::remove_all(dir); }

    // With `builtAssets` the run reads the asset tree the build made, else an empty one.
    HostRun run(const std::string& script, const std::string& options, bool builtAssets = false,
                const std::string& environment = "") {
        const fs::path scriptPath = dir / "script.txt";
        // The temporary stream is closed, and so flushed, before the command starts. A second run
        // in the same test overwrites this script and reuses the output paths, which is why each
        // result is read into strings before run() returns.
        std::ofstream(scriptPath) << script;
        const fs::path out = dir / "transcript.txt";
        const fs::path err = dir / "stderr.txt";
        // `environment` is joined straight to the binary's path, so a non-empty one must end in a
        // space. The shell splits the finished line, so quotes inside `options` work as on a
        // command line, as with a clock value that holds a space.
        const std::string command = environment + std::string(MORVANE_BINARY_DIR) +
                                    "/host/morvane --fresh" + " --assets " +
                                    (builtAssets ? std::string(MORVANE_BINARY_DIR) + "/assets"
                                                 : (dir / "assets").string()) +
                                    " " + options + " --script " + scriptPath.string() +
                                    " --transcript " + out.string() + " 2> " + err.string();
        HostRun r;
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back
        // as 512, and WEXITSTATUS turns it into 2 again.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.transcript = read(out);
        r.errors = read(err);
        return r;
    }
    // A file that can't be opened reads as an empty string, so a run that wrote no transcript
    // fails on its contents and not here.
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

// The line end is part of the match, so "host.ask 3 -> 4" is not satisfied by "host.ask 3 -> 42".
// The start is left open: a caller that cares about the time must include the "t=" stamp.
bool has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

// A PNG read back: its size and straight colours, origin top-left.
class Png {
public:
    // On a failed read cairo returns a surface in an error state, not null. The destructor can
    // therefore release it in either case, but ok() must hold before the size or pixels mean
    // anything.
    explicit Png(const fs::path& file)
        : surface_(cairo_image_surface_create_from_png(file.string().c_str())) {}
    ~Png() { cairo_surface_destroy(surface_); }
    // The object owns its one surface reference; a copy would destroy it twice.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // 0xRRGGBB of an opaque pixel.
    uint32_t rgb(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        // The stride counts bytes and may be more than four times the width, so the row is found
        // in bytes first and the pixel in 32-bit words after. The mask drops the alpha byte:
        // 0xff102030 gives 0x102030.
        return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffff;
    }

private:
    cairo_surface_t* surface_;
};

TEST_F(MorvaneRunTest, FirstLaunchRunsTheFirstLevelAndRecordsTheRoad) {
    // Only the waits move the clock, so the stamps can be worked out from the script: the
    // background comes at 1.000, and all that follows the second wait is stamped 2.000. The
    // scene's 0.017 is one frame of a sixtieth of a second.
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
    // Only the opening of the dump's line is compared, so has(), which wants the line to end
    // there, does not fit.
    EXPECT_NE(t.find("t=2.000 dump SceneGame \"\""), std::string::npos) << t;
}

// The README's run script on the shipped tree, with the options of scripts/run: the first
// level played to a win and on to the lobby.
TEST_F(MorvaneRunTest, TheRunScriptWinsLevelOneAndContinuesToTheLobby) {
    // The command is put together here because run() would write a script of its own and pass
    // `--assets`, while this run plays the script in the source tree and leaves the asset tree to
    // the host's default.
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
        // The leading space and the line end make a step match the whole text after the time
        // stamp. Starting from `at` enforces the order: a step that occurs only before its
        // predecessor is not found.
        const std::size_t found = t.find(" " + step + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << t;
        // `found` is the leading space, so this lands on the last character of the matched step.
        // The next search can't match the same line again.
        at = found + step.size();
    }
    // Counts over the whole transcript, unlike the ordered search above, so a repeat outside the
    // road's order shows up too.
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
    // Each `--answer` replaces the reply to one numbered question, and the install record shows
    // both: 31 becomes lang@31, and the missing reply to question 1 becomes screen-1, where the
    // first launch's reply of 0 gave screen0. The stored level 9 makes the lobby the first scene.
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
    // The first wait ends at 0.5 s. A stamp that begins with 1 could only come from the wait after
    // the bad line.
    EXPECT_EQ(r.transcript.find("t=1."), std::string::npos) << "the run went on after the error";

    // A well-formed command whose target does not exist ends the run with the same code, and
    // stderr names the target.
    const HostRun missing = run("tap NoSuchButton\n", "");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find("NoSuchButton"), std::string::npos) << missing.errors;
}

TEST_F(MorvaneRunTest, SnapshotsWriteTheFrameAtTheirTime) {
    const fs::path a = dir / "a.png";
    const fs::path b = dir / "b.png";
    const fs::path start = dir / "start.png";
    const fs::path late = dir / "late.png";
    // The script lasts 0.5 + 0.5 = 1 s, so the snapshots at 0 and 0.25 s are reached and the one
    // at 9 s is not. The option times are given out of order on purpose: each picture must still
    // be recorded at its own time.
    const HostRun r =
        run("wait 0.5\nsnapshot " + a.string() + "\nwait 0.5\n",
            "--snapshot-at 0.25:" + b.string() + " --snapshot-at 0:" + start.string() +
                " --snapshot-at 9:" + late.string());
    EXPECT_EQ(r.exitCode, 2) << "a snapshot the run never reached is a failure";
    EXPECT_NE(r.errors.find("--snapshot-at 9: the run ended at 1.000 s, before it"),
              std::string::npos)
        << r.errors;
    EXPECT_TRUE(has(r.transcript, "t=0.000 snapshot " + start.string())) << r.transcript;
    EXPECT_TRUE(has(r.transcript, "t=0.250 snapshot " + b.string())) << r.transcript;
    EXPECT_TRUE(has(r.transcript, "t=0.500 snapshot " + a.string())) << r.transcript;
    EXPECT_FALSE(fs::exists(late));
    // The failed late snapshot does not spoil the earlier ones, which must be readable and of full
    // size.
    for (const fs::path& file : {a, b, start}) {
        const Png png(file);
        ASSERT_TRUE(png.ok()) << file;
        EXPECT_EQ(png.width(), 1280);
        EXPECT_EQ(png.height(), 720);
    }
    // A wide screen's frame is wider.
    const HostRun wide = run("snapshot " + a.string() + "\n", "--screen-kind 1");
    ASSERT_EQ(wide.exitCode, 0) << wide.errors;
    // The second run wrote to the same path, so this reads the wide frame and not the earlier
    // 1280-pixel one.
    EXPECT_EQ(Png(a).width(), 1440);
}

TEST_F(MorvaneRunTest, BadSnapshotsStopTheRun) {
    struct Case {
        std::string script;
        std::string options;
        std::string message;
    };
    // The cases cover a wrong or absent file name in the script, a well-formed name whose
    // directory does not exist, and options with a time that is no number, a negative time or a
    // wrong extension. The script is empty for the option cases, so the message can come only from
    // the option.
    const Case cases[] = {
        {"snapshot frame.txt\n", "", "script.txt:1: snapshot takes FILE.png"},
        {"snapshot\n", "", "script.txt:1: snapshot takes FILE.png"},
        {"snapshot " + (dir / "no" / "such" / "dir.png").string() + "\n", "",
         "cannot write the snapshot"},
        {"", "--snapshot-at soon:a.png", "--snapshot-at takes SECONDS:FILE.png"},
        {"", "--snapshot-at -1:a.png", "--snapshot-at takes SECONDS:FILE.png"},
        {"", "--snapshot-at 1:a.jpg", "--snapshot-at takes SECONDS:FILE.png"},
    };
    for (const Case& c : cases) {
        const HostRun r = run(c.script, c.options);
        EXPECT_EQ(r.exitCode, 2) << c.script << c.options;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    }
}

TEST_F(MorvaneRunTest, TheCardTableCanBeDealtAndPictured) {
    const fs::path shot = dir / "table.png";
    const HostRun r = run("wait 5\nsnapshot " + shot.string() + "\n",
                          "--set card_level=12 --card-table --seed 3", true);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.transcript.find(" missing "), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("log error"), std::string::npos) << r.transcript;
    const Png png(shot);
    ASSERT_TRUE(png.ok());
    // A point near the top left corner gives the cloth's colour. The matching point near the right
    // edge must equal it, which shows that neither lies on a card.
    const uint32_t cloth = png.rgb(4, 4);
    EXPECT_EQ(cloth, png.rgb(1275, 4));
    // Dealt cards cover the middle of the screen: many pixels differ from the cloth, light
    // faces among them.
    int covered = 0;
    int light = 0;
    // Every fourth pixel each way is read: 100 rows by 220 columns, 22000 samples. At least 5001
    // of them must differ from the cloth and 1001 be light, so the bounds leave room for another
    // layout of the cards.
    for (int y = 100; y < 500; y += 4) {
        for (int x = 200; x < 1080; x += 4) {
            const uint32_t p = png.rgb(x, y);
            covered += p != cloth;
            // The shifts bind tighter than the masks, so the three tests read red, green and blue.
            // Blue has the lower bound, which lets a slightly warm white count as light.
            light += (p >> 16 & 0xff) > 220 && (p >> 8 & 0xff) > 220 && (p & 0xff) > 200;
        }
    }
    EXPECT_GT(covered, 5000);
    EXPECT_GT(light, 1000);

    // An unreadable level is logged, and the run goes on without a table.
    const HostRun none = run("frames 3\n", "--set card_level=12 --card-table");
    EXPECT_EQ(none.exitCode, 0) << none.errors;
    EXPECT_NE(none.transcript.find("log error --card-table: the level did not deal"),
              std::string::npos)
        << none.transcript;
}

TEST_F(MorvaneRunTest, AWindowWithoutADisplayIsRefused) {
    // `env -u` removes the three variables for this one command, so the result does not depend on
    // the desktop the tests run on. The trailing space separates the prefix from the binary's
    // path.
    const HostRun r = run("frames 2\n", "--window", false,
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    // A missing display gives 1, while a bad script or option value gives 2 in the tests around
    // this one.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("--window: no display to open a window on"), std::string::npos)
        << r.errors;
    EXPECT_EQ(r.transcript.find("scene "), std::string::npos) << "the game did not start";
    // Sanitizer reports carry this word, so in a build with sanitizers an error on the early way
    // out fails the test too.
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
}

TEST_F(MorvaneRunTest, BadOptionsAreRefused) {
    // Both values are refused before any script matters, so the script is empty.
    const HostRun r = run("", "--clock yesterday");
    EXPECT_NE(r.exitCode, 0);
    const HostRun s = run("", "--videos maybe");
    EXPECT_EQ(s.exitCode, 2);
}

} // namespace
