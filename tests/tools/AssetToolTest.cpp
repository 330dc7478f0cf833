#include "tools/assetc/AssetTool.h"
#include "ToolFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace assetc;

namespace {

class AssetToolTest : public tests::ToolFixture {
protected:
    int run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return AssetTool::run(args, out_, err_);
    }
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(AssetToolTest, TablesGoThroughTheCommandLineAndBack) {
    const std::string source = write("t.tsv", "# c\n1\tOne\tUn\n");
    const std::string shipped = path("wood/t.csv");
    ASSERT_EQ(run({"text-table", "--languages", "30", "--rows", "620", source, shipped}), 0)
        << err_.str();
    EXPECT_EQ(run({"print-table", shipped}), 0);
    EXPECT_EQ(out_.str(), "1\tOne\tUn\n");

    const std::string names = write("names.txt", "4\tPanelInner\n");
    const std::string code = path("generated/UiNameData.cpp");
    ASSERT_EQ(run({"ui-names", names, code}), 0) << err_.str();
    EXPECT_EQ(run({"print-ui-names", code}), 0);
    EXPECT_EQ(out_.str(), "4\tPanelInner\n");
}

TEST_F(AssetToolTest, ABadSourceGivesOneLineAndNoOutput) {
    const std::string source = write("t.tsv", "1\ta\n1\tb\n");
    const std::string shipped = path("t.csv");
    EXPECT_EQ(run({"text-table", source, shipped}), 1);
    EXPECT_EQ(err_.str(), source + ":2: error: row id 1 again (first on line 1)\n");
    EXPECT_FALSE(std::filesystem::exists(shipped));
    EXPECT_FALSE(std::filesystem::exists(shipped + ".part"));

    const std::string scene = write("s.json", "{\"root\": ");
    EXPECT_EQ(run({"copy-scene", scene, path("s.csb")}), 1);
    EXPECT_EQ(err_.str(), scene + ":1: error: malformed JSON at byte offset 9\n");
    EXPECT_FALSE(std::filesystem::exists(path("s.csb")));

    EXPECT_EQ(run({"tone", "--origin", "sounds.txt:4", path("a.wav"), "0.1", "5"}), 1);
    EXPECT_EQ(err_.str(), "sounds.txt:4: error: pitch '5' should be Hz from 20 to 20000\n");

    EXPECT_EQ(run({"print-table", path("missing.csv")}), 1);
    EXPECT_EQ(err_.str(),
              path("missing.csv") + ": error: cannot read: No such file or directory\n");
}

TEST_F(AssetToolTest, SheetsAndScenesAreWritten) {
    const std::string sheet = write("sheets/ui.txt", "a.png 4 4 #ff0000\n");
    ASSERT_EQ(run({"sheet", sheet, path("out/ui.plist")}), 0) << err_.str();
    EXPECT_NE(read(path("out/ui.plist")).find("<string>ui.png</string>"), std::string::npos);
    EXPECT_EQ(read(path("out/ui.png")).substr(1, 3), "PNG");

    const std::string json = "{\"root\": {\"name\": \"x\"}}\n";
    const std::string scene = write("s.json", json);
    ASSERT_EQ(run({"copy-scene", scene, path("deep/s.csb")}), 0) << err_.str();
    EXPECT_EQ(read(path("deep/s.csb")), json);
}

TEST_F(AssetToolTest, CommandLineMistakesExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"text-table", "only-one"},
        {"text-table", "--languages", "many", "a", "b"},
        {"text-table", "--colour", "red", "a", "b"},
        {"text-table", "a", "b", "--rows"},
        {"sheet", "a.txt", "b.xml"},
        {"tone", "a.wav", "0.1"},
        {"tone", "--origin", "nowhere", "a.wav", "0.1", "440"},
    };
    for (const auto& args : bad) {
        EXPECT_EQ(run(args), 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_NE(err_.str().find("usage: assetc"), std::string::npos);
    }
    EXPECT_EQ(run({"help"}), 0);
    EXPECT_NE(out_.str().find("print-ui-names"), std::string::npos);
}

} // namespace
