/*
 * Runs the asset tool's level commands in-process through AssetTool::run and checks the exit code,
 * the printed text and the files left behind. Three of the tests write a JSON source, run a
 * command on it and read the result back; the last one calls LevelGenerator directly. The sample
 * level serves both as input and as expected print-out, so its spacing, key order and final
 * newline must stay exactly as the tool prints them.
 */
#include "ToolFixture.h"
#include "cardgame/LevelData.h"
#include "tools/assetc/AssetTool.h"
#include "tools/assetc/LevelCheck.h"
#include "tools/assetc/LevelGenerator.h"
#include "tools/assetc/LevelWriter.h"
#include "tools/assetc/SourceError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace assetc;

namespace {

// One free card on a single desk, one card lying on it.
constexpr const char* kLevel = R"({"bottomNum": 12, "bottomCardRewardCoins": [10],
  "continuousRewardScores": [100, 200], "bottomCardCost": [800], "cardSendInterval": 18,
  "cardFlyInterval": 150, "cancelCost": [100], "boosterCost": [2500, 3000, 4000, 4000],
  "continuousRewardCoins": [1, 2], "passRate": 95, "sendCardPosY": 440,
  "bottomCardRewardScores": [1000], "wildCost": [900], "boosterType": [3, 4, 5, 6],
  "starScores": [150, 1500, 3000],
  "desk": [{"id": 1, "x": 0, "y": 150, "z": 1, "o": [2]}, {"id": 2, "x": 0, "y": 100, "z": 2}]}
)";

class LevelToolTest : public tests::ToolFixture {
protected:
    // Empties both streams first, so that a check on out_ or err_ sees only the latest command
    // even when a test runs several.
    int run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return AssetTool::run(args, out_, err_);
    }
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(LevelToolTest, ASourceIsScrambledWithTheGamesKeyAndPrintsBack) {
    const std::string source = write("level7.json", kLevel);
    const std::string shipped = path("voronoi7.data");
    ASSERT_EQ(run({"level", source, shipped}), 0) << err_.str();
    std::vector<uint8_t> bytes = readBytes(shipped);
    ASSERT_EQ(bytes.size(), std::string(kLevel).size());
    EXPECT_NE(bytes[0], '{');
    // One more pass of the same function over the shipped bytes has to give back the source byte
    // for byte.
    LevelData::scramble(bytes.data(), bytes.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kLevel);

    ASSERT_EQ(run({"print-level", shipped}), 0) << err_.str();
    EXPECT_EQ(out_.str(), kLevel);
    // A plain, unscrambled file is no shipped level.
    EXPECT_NE(run({"print-level", source}), 0);
    EXPECT_NE(err_.str().find("not a level file"), std::string::npos) << err_.str();
}

TEST_F(LevelToolTest, ALevelThatCannotPlayIsRefusedWithItsCard) {
    // Card 2 lies on card 1 but the source says nothing of it.
    std::string text = kLevel;
    // The removed text is exactly ten characters long, which leaves valid JSON. If the spacing in
    // kLevel changes, find returns npos and replace throws std::out_of_range.
    text.replace(text.find(R"(, "o": [2])"), 10, "");
    const std::string source = write("level7.json", text);
    EXPECT_NE(run({"level", source, path("voronoi7.data")}), 0);
    // A refused level must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(path("voronoi7.data")));
    EXPECT_NE(err_.str().find("level7.json"), std::string::npos) << err_.str();
}

TEST_F(LevelToolTest, EveryNumberGetsALevelHandMadeOrGenerated) {
    write("src/level2.json", kLevel);
    ASSERT_EQ(run({"levels", "--last", "3", path("src"), path("tree")}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "levels 1..3: 1 hand-made, 2 generated\n");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(std::filesystem::exists(path("tree/" + LevelData::fileName(n)))) << n;
    }
    ASSERT_EQ(run({"print-level", path("tree/" + LevelData::fileName(2))}), 0);
    EXPECT_EQ(out_.str(), kLevel);

    // A source outside the level range is refused by name.
    write("src/level4601.json", kLevel);
    // Number 4601 lies past --last 3, yet the source is not quietly skipped: the whole command
    // fails.
    EXPECT_NE(run({"levels", "--last", "3", path("src"), path("tree")}), 0);
    EXPECT_NE(err_.str().find("level4601.json"), std::string::npos) << err_.str();
}

TEST_F(LevelToolTest, GeneratedLevelsAreTheSameEveryRunAndFollowTheirBand) {
    // Both results are compared as written text, so a generator that carried state from one call
    // to the next would fail here.
    for (int n : {31, 150, 999, 2500, 4600}) {
        EXPECT_EQ(LevelWriter::write(LevelGenerator::generate(n)),
                  LevelWriter::write(LevelGenerator::generate(n)))
            << n;
    }
    // Later bands ask more for undoing and for five more cards.
    const LevelModel early = LevelGenerator::generate(40);
    const LevelModel late = LevelGenerator::generate(4000);
    EXPECT_LT(early.cancelCost.front(), late.cancelCost.front());
    EXPECT_LT(early.bottomCardCost.front(), late.bottomCardCost.front());
    EXPECT_LT(early.wildCost.front(), late.wildCost.front());
}

} // namespace
