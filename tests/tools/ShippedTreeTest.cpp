/*
 * Compares the built asset tree with the sources it came from, so the assets have to be built
 * before these tests run. One path helper leads into the tree and the other to the sources;
 * several tests read a source list again and hold the shipped file against it. The fixture points
 * the engine's FileUtils at the tree, so plists and scenes load by their relative names. Log lines
 * captured by the base fixture reveal complaints from loads that otherwise succeed.
 */
#include "ToolFixture.h"
#include "engine/effects/AudioFileInfo.h"
#include "engine/nodes/Scene.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/TextTable.h"
#include "services/UiNameTable.h"
#include "tools/assetc/FileBytes.h"
#include "tools/assetc/SheetSource.h"
#include "tools/assetc/TextTableSource.h"

#include "tests/engine/assets/AssetFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

// The asset tree the build made, read back the way the game reads it.
namespace {

namespace fs = std::filesystem;
using assetc::tests::assetPath;
using assetc::tests::sourcePath;

// The lines of a list source that carry content, split into words.
std::vector<std::vector<std::string>> listLines(const std::string& file) {
    std::vector<std::vector<std::string>> out;
    const assetc::SourceFile source = assetc::SourceFile::read(file);
    for (const auto& line : source.lines()) {
        std::istringstream in(line.text);
        std::vector<std::string> words;
        // Extraction splits on any run of whitespace, so columns may be lined up with spaces or
        // tabs.
        for (std::string w; in >> w;) {
            words.push_back(w);
        }
        out.push_back(words);
    }
    return out;
}

class ShippedTreeTest : public engine::testing::AssetFixture {
protected:
    // The base set-up runs first, so the resource root chosen here is the one set last before a
    // test starts.
    void SetUp() override {
        AssetFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(assetPath(""));
        UiNameTable::unscrambleOnce();
    }
};

TEST_F(ShippedTreeTest, EveryFileTheGameStartsWithIsThere) {
    const char* const files[] = {
        "wood/grant.csv",
        "wood/grant_sales.csv",
        "wood/grant_flower_sale.csv",
        "wood/grant_treasure_express.csv",
        "wood/grant_treasure_wheel.csv",
        "wood/grant_asia_journey.csv",
        "RoRestri_wai_russian.plist",
        "RoRestri_wai_russian.png",
        "RoRestri_beep_examination.csb",
        "resolution/RoRestri_cha_missing.ogg",
        "resolution/RoRestri_dif_spoon.ogg",
        "resolution/RoRestri_enc_surfing.ogg",
        "resolution/RoRestri_fil_orange.mp3",
        "ghost/lowall_west.ttf",
    };
    // EXPECT instead of ASSERT lets one run list all absent files.
    for (const char* file : files) {
        EXPECT_TRUE(fs::is_regular_file(assetPath(file))) << file;
    }
    // The numbers have gaps, so they are listed one by one; 4 stands for "ghost/low4.ttf".
    for (int language : {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29}) {
        const std::string font = "ghost/low" + std::to_string(language) + ".ttf";
        EXPECT_TRUE(fs::is_regular_file(assetPath(font))) << font;
    }
}

TEST_F(ShippedTreeTest, TablesReadBackAsTheirSources) {
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(sourcePath("assets-src/texts"))) {
        const std::string stem = entry.path().stem().string();
        // Only the table "grant" has a required number of rows. The others pass -1 and are held
        // just to the row count of their own source.
        const bool main = stem == "grant";
        const auto expected =
            assetc::TextTableSource::parse(assetc::SourceFile::read(entry.path().string()),
                                           {TextTable::kLanguages, main ? TextTable::kRows : -1});
        const auto rows =
            TextTable::parse(assetc::FileBytes::read(assetPath("wood/" + stem + ".csv")));
        // Both size checks are ASSERTs because the loops below index the expected cells by the
        // positions of the shipped ones.
        ASSERT_EQ(rows.size(), expected.size()) << stem;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), std::size_t(TextTable::kLanguages)) << stem << " row " << r;
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                // A source cell writes a line break as "#", while the cell read back holds a real
                // newline. The source cell "A#B" is therefore compared as A, newline, B.
                std::string cell = expected[r][c];
                std::replace(cell.begin(), cell.end(), '#', '\n');
                EXPECT_EQ(rows[r][c], cell) << stem << " row " << r << " column " << c;
            }
        }
        if (main) {
            EXPECT_EQ(rows.size(), std::size_t(TextTable::kRows));
        }
        ++tables;
    }
    // Must be changed when a table source is added or removed. It also keeps an empty folder from
    // passing with nothing compared.
    EXPECT_EQ(tables, 6);
}

TEST_F(ShippedTreeTest, TheSharedSheetHasEveryListedFrame) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("RoRestri_wai_russian.plist"));
    EXPECT_TRUE(lines_.empty()) << allLines();
    const auto frames = assetc::SheetSource::parse(
        assetc::SourceFile::read(sourcePath("assets-src/sheets/RoRestri_wai_russian.txt")));
    // Equal counts, together with finding each listed name below, mean that the sheet holds no
    // unlisted frame. This relies on the cache being empty before the load.
    EXPECT_EQ(cache->size(), frames.size());
    for (const auto& f : frames) {
        const engine::SpriteFrame* frame = cache->getSpriteFrameByName(f.name);
        ASSERT_NE(frame, nullptr) << f.name;
        EXPECT_EQ(frame->getOriginalSize(), engine::Size(f.width, f.height));
        EXPECT_NE(frame->getTexture(), nullptr);
    }
}

TEST_F(ShippedTreeTest, EverySceneLoadsWithoutAComplaint) {
    int scenes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourcePath("assets-src/scenes"))) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // A scene keeps its place below the source folder and only changes its extension:
        // "a/b.json" is loaded as "a/b.csb".
        const std::string file =
            fs::relative(entry.path(), sourcePath("assets-src/scenes")).replace_extension(".csb");
        // Cleared for each scene, so that a complaint is reported under the file that caused it.
        lines_.clear();
        EXPECT_NE(engine::CSLoader::createNode(file), nullptr) << file;
        EXPECT_TRUE(lines_.empty()) << file << ":\n" << allLines();
        ++scenes;
    }
    // A folder without scenes would otherwise pass with nothing loaded.
    EXPECT_GE(scenes, 1);
}

TEST_F(ShippedTreeTest, TheNoticeSceneHoldsTheWidgetsOfItsPopup) {
    auto scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
    engine::Director::getInstance()->runWithScene(scene.get());
    frames(1);
    // Starts as null, so the check after the call shows that the loader filled it in.
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* root = engine::CSLoader::createNode("RoRestri_beep_examination.csb", timeline);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(lines_.empty()) << allLines();

    const engine::Node* background = root->getChildByName(resourceName(1));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), engine::Size(1280, 720));
    // The later lookups start from the node found before: "inner" is sought under this panel, and
    // both buttons, the title and the text under "inner". Moving a widget to another parent in the
    // scene breaks them.
    engine::Node* panel = root->getChildByName(resourceName(3));
    ASSERT_NE(panel, nullptr);
    const engine::Node* inner = panel->getChildByName(resourceName(4));
    ASSERT_NE(inner, nullptr);
    const auto* close = inner->getChildByName<engine::ui::Button>(resourceName(5));
    ASSERT_NE(close, nullptr);
    // The tags tell the two buttons apart: 0 on this one, 1 on the action button.
    EXPECT_EQ(close->getTag(), 0);
    const auto* action = inner->getChildByName<engine::ui::Button>(resourceName(80));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getTag(), 1);
    EXPECT_NE(action->getChildByName<engine::ui::Text>("Text"), nullptr);
    const engine::Node* title = inner->getChildByName(resourceName(20));
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->getChildByName<engine::ui::Text>("Text"), nullptr);
    EXPECT_NE(inner->getChildByName<engine::ui::Text>(resourceName(19)), nullptr);

    // Opening over frames 0 to 35, closing over 80 to 100.
    scene->addChild(root);
    // The timeline is attached to the root before the loop below jumps to single frames, so that
    // it has nodes to act on.
    root->runAction(timeline);
    EXPECT_GE(timeline->getDuration(), 100);
    // The panel grows from 0.6 to full size while it fades in, and the closing part runs the same
    // values backwards. Checking both ends of each part also shows that closing starts from the
    // fully open state.
    const struct {
        int frame;
        float scale;
        int opacity;
    } keys[] = {{0, 0.6f, 0}, {35, 1.0f, 255}, {80, 1.0f, 255}, {100, 0.6f, 0}};
    for (const auto& key : keys) {
        timeline->gotoFrameAndPause(key.frame);
        EXPECT_FLOAT_EQ(panel->getScaleX(), key.scale) << "frame " << key.frame;
        EXPECT_EQ(panel->getOpacity(), key.opacity) << "frame " << key.frame;
    }
}

TEST_F(ShippedTreeTest, SoundsLastAsLongAsListed) {
    const auto sounds = listLines(sourcePath("assets-src/sounds/sounds.txt"));
    ASSERT_FALSE(sounds.empty());
    for (const auto& words : sounds) {
        const std::string file = assetPath("resolution/" + words.at(0));
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        // Only .ogg files have their length compared, to within a millisecond of the second word
        // on the line. Other sounds must merely be larger than 1000 bytes.
        if (fs::path(file).extension() == ".ogg") {
            const auto seconds = engine::AudioFileInfo::readDuration(file);
            ASSERT_TRUE(seconds) << file;
            // A line for an .ogg without a second word, or with one that is not a number, throws
            // here and fails the test.
            EXPECT_NEAR(*seconds, std::stod(words.at(1)), 0.001) << file;
        } else {
            EXPECT_GT(fs::file_size(file), 1000u) << file;
        }
    }
}

TEST_F(ShippedTreeTest, FontsAreTheListedSystemFonts) {
    for (const auto& words : listLines(sourcePath("assets-src/fonts/fonts.txt"))) {
        const std::string shipped = assetPath("ghost/" + words.at(0));
        // Has to be an ASSERT, since file_size throws when the file is not there.
        ASSERT_TRUE(fs::is_regular_file(shipped)) << shipped;
        // Only sizes are compared, not contents. The second word is the path of the font on this
        // machine, which must still be present when the test runs.
        EXPECT_EQ(fs::file_size(shipped), fs::file_size(words.at(1))) << shipped;
    }
}

} // namespace
