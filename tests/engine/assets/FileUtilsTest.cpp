/*
 * Checks how FileUtils turns a name into a full path and reads the bytes behind it. The fixture
 * tests lay out files in the temporary root and look them up through search paths, absolute names
 * or a relative root. A miss has to give an empty result and no log line, and a remembered answer
 * may not outlive a change of paths or a newly written file. The last test does without the
 * fixture and so destroys the singleton itself.
 */
#include "tests/engine/assets/AssetFixture.h"

#include <filesystem>

using namespace engine;

namespace {

class FileUtilsTest : public engine::testing::AssetFixture {
protected:
    FileUtils* files() { return FileUtils::getInstance(); }
};

TEST_F(FileUtilsTest, SearchPathsWinInOrderAndTheRootComesLast) {
    // The contents differ by folder, so a read also shows which copy was picked.
    const std::string inRoot = write("a.txt", "root");
    const std::string inHd = write("hd/a.txt", "hd");
    const std::string inLang = write("lang/a.txt", "lang");
    write("lang/only-lang.txt", "x");

    // This lookup comes before any search path is added, so an answer wrongly kept from here would
    // show up in the next check.
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), inRoot);
    files()->addSearchPath("hd");
    files()->addSearchPath("lang");
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), inHd);
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "hd");
    EXPECT_EQ(files()->fullPathForFilename("only-lang.txt"),
              root_.string() + "/lang/only-lang.txt");

    // Changing the paths drops the cached answer.
    files()->addSearchPath("lang", /*front=*/true);
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), inLang);
    // Adding to the front does not drop the earlier entry: "lang" is now listed twice.
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"lang", "hd", "lang"}));
    files()->setSearchPaths({});
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), inRoot);
}

TEST_F(FileUtilsTest, AbsoluteSearchPathsAndNamesAreUsedAsTheyAre) {
    const auto other = root_ / "elsewhere";
    std::filesystem::create_directories(other);
    std::ofstream(other / "b.txt") << "b";
    // The folder lies below the root, but the bare name b.txt does not exist in the root itself,
    // so a hit has to come through this search path.
    files()->addSearchPath(other.string());
    EXPECT_EQ(files()->fullPathForFilename("b.txt"), (other / "b.txt").string());
    EXPECT_EQ(files()->fullPathForFilename((other / "b.txt").string()), (other / "b.txt").string());
    EXPECT_EQ(files()->fullPathForFilename((other / "none.txt").string()), "");
}

TEST_F(FileUtilsTest, ARelativeRootGivesFullPathsThatReadAgain) {
    write("sheets/s.plist", "sheet");
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(root_.parent_path());
    files()->setResourceRoot(root_.filename().string());
    const std::string full = files()->fullPathForFilename("sheets/s.plist");
    // Going back before the read means that a path that was still relative would no longer lead to
    // the file. The current folder belongs to the whole process, so it is also restored for later
    // tests.
    std::filesystem::current_path(cwd);
    EXPECT_EQ(full, root_.string() + "/sheets/s.plist");
    // Readers that resolve a name once and then read by the full path find the file.
    EXPECT_EQ(files()->getStringFromFile(full), "sheet");
}

TEST_F(FileUtilsTest, MissingFilesGiveEmptyResultsWithoutLogging) {
    EXPECT_EQ(files()->fullPathForFilename("nope.txt"), "");
    EXPECT_EQ(files()->fullPathForFilename(""), "");
    EXPECT_FALSE(files()->isFileExist("nope.txt"));
    EXPECT_TRUE(files()->getDataFromFile("nope.txt").empty());
    EXPECT_EQ(files()->getStringFromFile("nope.txt"), "");
    // A folder is not a file.
    std::filesystem::create_directories(root_ / "dir.png");
    EXPECT_FALSE(files()->isFileExist("dir.png"));
    EXPECT_TRUE(lines_.empty()) << allLines();
}

TEST_F(FileUtilsTest, AFileWrittenAfterAFailedLookupIsFound) {
    EXPECT_FALSE(files()->isFileExist("save.json"));
    // The miss above must not be remembered, or the new file would stay hidden.
    write("save.json", "{}");
    EXPECT_TRUE(files()->isFileExist("save.json"));
}

TEST_F(FileUtilsTest, ReadsBinaryDataExactly) {
    // The length of 6 keeps the zero byte in the string. That byte catches code that stops at a
    // terminator, and "\r\n" catches reading in text mode.
    const std::string bytes("a\0b\r\n\xff", 6);
    write("bin.dat", bytes);
    const std::vector<uint8_t> data = files()->getDataFromFile("bin.dat");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files()->getStringFromFile("bin.dat"), bytes);
}

TEST(FileUtilsPaths, DirectoryOfAndWritablePath) {
    EXPECT_EQ(FileUtils::directoryOf("ui/cards/a.plist"), "ui/cards/");
    EXPECT_EQ(FileUtils::directoryOf("a.plist"), "");
    FileUtils::getInstance()->setWritablePath("/tmp/w/");
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), "/tmp/w/");
    FileUtils::destroyInstance();
    // getInstance builds a new instance after the destroy, and its writable path starts out empty.
    // The last destroy removes that instance again.
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), "");
    FileUtils::destroyInstance();
}

} // namespace
