/*
 * Checks where the engine puts its user data: an override first, then XDG_DATA_HOME, then a folder
 * under HOME, with the chosen directory created by the call. Each test works in its own temporary
 * tree, with HOME pointed into it. The fixture saves the environment first and restores it
 * afterwards, along with the override.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs going on at the same time apart; leftovers under the same id
        // are removed next.
        root_ = fs::temp_directory_path() / ("morvane-paths-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        saved_[0] = save("HOME");
        saved_[1] = save("XDG_DATA_HOME");
        setenv("HOME", (root_ / "home").c_str(), 1);
    }
    void TearDown() override {
        restore("HOME", saved_[0]);
        restore("XDG_DATA_HOME", saved_[1]);
        Paths::setUserDataDirectory("");
        fs::remove_all(root_);
    }
    // Copies the value, since the pointer from getenv may not outlast a later setenv. An unset
    // variable stays distinct from an empty one.
    static std::optional<std::string> save(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    fs::path root_;
    std::optional<std::string> saved_[2];
};

TEST_F(PathsTest, FollowsXdgDataHomeThenTheHomeDirectoryAndCreatesTheFolder) {
    struct Case {
        const char* xdg; // nullptr: unset
        fs::path expected;
    };
    // Kept in a named string because the case below holds only a pointer into it.
    const std::string xdg = (root_ / "xdg").string();
    const Case cases[] = {
        {nullptr, root_ / "home/.local/share/morvane"},
        {"", root_ / "home/.local/share/morvane"},
        {"relative/data", root_ / "home/.local/share/morvane"}, // ignored, as XDG says
        {xdg.c_str(), root_ / "xdg/morvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Three cases share one folder, so it is removed first to prove that this call creates it.
        fs::remove_all(c.expected);
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(Paths::userDataDirectory(), c.expected.string());
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(PathsTest, AnOverrideWinsAndLosesItsTrailingSlash) {
    // The override is used as given, without the subfolder that the default locations add.
    Paths::setUserDataDirectory((root_ / "saves").string() + "/");
    EXPECT_EQ(Paths::userDataDirectory(), (root_ / "saves").string());
    EXPECT_TRUE(fs::is_directory(root_ / "saves"));
    Paths::setUserDataDirectory("");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::userDataDirectory(), (root_ / "home/.local/share/morvane").string());
}

} // namespace
