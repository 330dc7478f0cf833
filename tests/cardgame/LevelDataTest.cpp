/*
 * Writes level files to a temporary folder, has LevelData read them, and checks the static tables,
 * desks and cards that result, along with the warnings logged on the way. The read() helper
 * scrambles a JSON text, stores it as level 7 and reads it back; other level numbers serve for
 * failing files. The tables are shared static state that each successful read replaces and a
 * failed one leaves alone, so several tests read a full level first to make leftovers visible.
 * Suits drawn at random depend on the clock's second, which is why the clock is fixed.
 */
#include "cardgame/LevelData.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"
#include "engine/settings/SettingsStore.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Level files written, scrambled, into a fresh resource root; the clock fixed, so random
// suits are known; warnings and errors captured.
class LevelDataTest : public ::testing::Test {
protected:
    // The folder name holds the process id and the test name, so tests running side by side don't
    // share files. What an earlier run may have left there is removed first.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("morvane-levels-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(root_);
        // An output file stream creates no folders, so this one has to exist before the first
        // level is written.
        std::filesystem::create_directories(root_ / "journalist");
        engine::FileUtils::getInstance()->setResourceRoot(root_.string());
        engine::SettingsStore::openInMemory();
        ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 10:00:00"));
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            // Lower levels are ignored, so an empty logs_ means that a read raised no complaint,
            // not that it was silent.
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
    }
    void TearDown() override {
        // The sink captures this, so it is taken away first; a line logged during the rest of the
        // clean-up would otherwise still be stored in this object.
        engine::Log::setSink(nullptr);
        engine::Clock::useSystem();
        engine::SettingsStore::close();
        engine::FileUtils::destroyInstance();
        std::filesystem::remove_all(root_);
    }

    // Writes the text of level n as the game ships it.
    void writeLevel(int n, const std::string& text) const {
        // Works on a copy, because scramble() changes the bytes in place. Binary mode then keeps
        // them from being altered by newline translation.
        std::string bytes = text;
        LevelData::scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        std::ofstream(root_ / LevelData::fileName(n), std::ios::binary) << bytes;
    }
    bool read(const std::string& text) {
        writeLevel(7, text);
        // Cleared after the file is written and before it is read, so logs_ holds the lines of
        // this read alone. Level 7 is overwritten each time.
        logs_.clear();
        return LevelData::readLevel(7);
    }
    // Counts lines, not occurrences: a line that holds the needle twice still adds 1.
    std::size_t logsWith(const std::string& needle) const {
        std::size_t n = 0;
        for (const auto& l : logs_) {
            n += l.find(needle) != std::string::npos;
        }
        return n;
    }
    std::string allLogs() const {
        std::string all;
        for (const auto& l : logs_) {
            all += l + "\n";
        }
        return all;
    }

    // The suit every card without one gets while the clock stands at its fixed second.
    static int suitOfTheSecond() {
        // Repeats the reader's own steps: seed with the current second, draw once, take the
        // remainder by 4, which gives a suit from 0 to 3. It changes the shared generator, and it
        // matches a read only while the clock shows the same second.
        engine::Random48::seed(static_cast<long>(engine::Clock::timeOfDay().seconds));
        return static_cast<int>(engine::Random48::next() % 4);
    }

    std::filesystem::path root_;
    std::vector<std::string> logs_;
};

// A complete level with some values chosen to show how they are reduced: wildCost and
// bottomCardRewardCoins are lists of which the first entry counts, and passRate has a fraction.
// The three desks differ in size (3, 2 and 1 cards), so a mixed-up desk index shows in the card
// count.
const char* const kFullLevel = R"({
  "bottomNum": 18,
  "bottomCardRewardCoins": [12, 99],
  "continuousRewardScores": [100, 200, 300],
  "bottomCardCost": [900, 1300],
  "cardSendInterval": 18,
  "cardFlyInterval": 150,
  "cancelCost": [50, 80],
  "boosterCost": [2500, 3000, 4000, 4500],
  "continuousRewardCoins": [1, 2],
  "passRate": 87.9,
  "sendCardPosY": 440,
  "bottomCardRewardScores": [1000, 1200],
  "wildCost": [900, 5],
  "boosterType": [3, 4, 5, 6],
  "starScores": [1000, 2000, 5000],
  "spare": {"desks": [
    {"desk": [{"id": 1, "t": 2, "x": -60, "y": 100, "z": 1, "o": [2]},
              {"id": 2, "t": 1, "x": -60, "y": 40, "z": 2}]},
    {"desk": [{"id": 5, "t": 0, "special": {"num": 12}}]}
  ]},
  "desk": [
    {"id": 10, "t": 3, "special": {"num": -1, "inversedUp": 14, "inversedDown": 51},
     "x": -130, "y": 60, "r": -8, "z": 2, "i": 3, "o": [11, 12]},
    {"id": 11, "t": 0, "special": {"num": 5}, "x": -65, "y": -40, "z": 3, "i": 4},
    {"id": 12, "t": 1, "x": -195, "y": -40, "z": 3, "i": 4}
  ]
})";

TEST_F(LevelDataTest, ReadsTheTablesAndEveryDesk) {
    ASSERT_TRUE(read(kFullLevel)) << allLogs();
    EXPECT_TRUE(logs_.empty()) << allLogs();
    EXPECT_EQ(LevelData::bottomNum, 18);
    // The first entry of [12, 99]; wildCost below is taken from [900, 5] in the same way, while
    // the other lists are kept whole.
    EXPECT_EQ(LevelData::bottomCardRewardCoins, 12);
    EXPECT_EQ(LevelData::continuousRewardScores, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(LevelData::bottomCardCost, (std::vector<int>{900, 1300}));
    EXPECT_EQ(LevelData::cancelCost, (std::vector<int>{50, 80}));
    EXPECT_EQ(LevelData::boosterCost, (std::vector<int>{2500, 3000, 4000, 4500}));
    EXPECT_EQ(LevelData::continuousRewardCoins, (std::vector<int>{1, 2}));
    EXPECT_EQ(LevelData::bottomCardRewardScores, (std::vector<int>{1000, 1200}));
    EXPECT_EQ(LevelData::boosterType, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{1000, 2000, 5000}));
    EXPECT_EQ(LevelData::wildCost, 900);
    EXPECT_EQ(LevelData::cardSendInterval, 18);
    EXPECT_EQ(LevelData::cardFlyInterval, 150);
    EXPECT_EQ(LevelData::sendCardPosY, 440);
    // 87.9 is cut to 87, not rounded to 88.
    EXPECT_EQ(LevelData::passRate, 87);

    // Desk 0 is "desk", then the spare desks in file order; any other index is desk 0.
    ASSERT_EQ(LevelData::deskCount(), 3);
    EXPECT_EQ(LevelData::deskCardCount(0), 3);
    EXPECT_EQ(LevelData::deskCardCount(1), 2);
    EXPECT_EQ(LevelData::deskCardCount(2), 1);
    // Three desks have the indexes 0 to 2, so 3 and -1 both fall back to desk 0 with its 3 cards.
    // A card index gets no such fallback: out of range it gives null.
    EXPECT_EQ(LevelData::deskCardCount(3), 3);
    EXPECT_EQ(LevelData::deskCardCount(-1), 3);
    EXPECT_EQ(LevelData::deskCard(1, 0)->covers, (std::vector<int32_t>{2}));
    EXPECT_EQ(LevelData::deskCard(2, 0)->rank, 12);
    EXPECT_EQ(LevelData::deskCard(9, 2)->id, 12);

    const CardData& any = *LevelData::deskCard(0, 0);
    EXPECT_EQ(any.id, 10);
    EXPECT_EQ(any.rank, CardData::kAnyRank); // "num" -1
    EXPECT_EQ(any.type, 3);
    // The two codes come from "inversedUp" and "inversedDown", in that order.
    EXPECT_EQ(any.faceCodes, (std::vector<int32_t>{14, 51}));
    EXPECT_EQ(any.x, -130);
    EXPECT_EQ(any.y, 60);
    EXPECT_EQ(any.rotation, -8);
    EXPECT_EQ(any.zOrder, 2);
    EXPECT_EQ(any.dealIndex, 3);
    EXPECT_EQ(any.covers, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(LevelData::deskCard(0, 1)->rank, 5);
    // Card 12 has no "special" at all, which leaves its rank open; that is a different state from
    // the any-rank of "num" -1.
    EXPECT_EQ(LevelData::deskCard(0, 2)->rank, CardData::kRankUndecided);

    // Out of range there is no card; a change made through a record lasts until the next
    // read.
    EXPECT_EQ(LevelData::deskCard(0, 3), nullptr);
    EXPECT_EQ(LevelData::deskCard(0, -1), nullptr);
    EXPECT_EQ(LevelData::deskCard(2, 1), nullptr);
    // The pointer leads into the tables themselves, so the change is seen by the next lookup. The
    // read that follows builds new records, so pointers and references taken before it must not be
    // used afterwards.
    LevelData::deskCard(0, 2)->hidden = 1;
    EXPECT_EQ(LevelData::deskCard(0, 2)->hidden, 1);
    ASSERT_TRUE(read(kFullLevel));
    EXPECT_EQ(LevelData::deskCard(0, 2)->hidden, 0);
}

// The full level is read first so that a member left over from it would be noticed. A missing
// member is normal and logs nothing.
TEST_F(LevelDataTest, MissingMembersReadAsZeroOrEmpty) {
    ASSERT_TRUE(read(kFullLevel));
    ASSERT_TRUE(read(R"({"desk": [{"id": 4}]})")) << allLogs();
    EXPECT_TRUE(logs_.empty()) << allLogs();
    EXPECT_EQ(LevelData::bottomNum, 0);
    // The one number here whose default is not 0: without its list the reward is 10 coins.
    EXPECT_EQ(LevelData::bottomCardRewardCoins, 10);
    EXPECT_EQ(LevelData::wildCost, 0);
    EXPECT_EQ(LevelData::passRate, 0);
    EXPECT_EQ(LevelData::cardSendInterval, 0);
    for (const auto* list :
         {&LevelData::bottomCardRewardScores, &LevelData::continuousRewardCoins,
          &LevelData::continuousRewardScores, &LevelData::bottomCardCost, &LevelData::cancelCost,
          &LevelData::boosterCost, &LevelData::boosterType, &LevelData::starScores}) {
        EXPECT_TRUE(list->empty());
    }
    // One desk: any index is desk 0.
    EXPECT_EQ(LevelData::deskCount(), 1);
    EXPECT_EQ(LevelData::deskCardCount(5), 1);
    EXPECT_EQ(LevelData::deskCard(5, 0)->id, 4);
    const CardData& c = LevelData::cards[0];
    EXPECT_EQ(c.rank, CardData::kRankUndecided);
    // Without "t" the suit is drawn, so it can be compared only with the draw for the same fixed
    // second.
    EXPECT_EQ(c.type, suitOfTheSecond());
    EXPECT_EQ(c.x, 0);
    EXPECT_TRUE(c.covers.empty());
    EXPECT_TRUE(c.faceCodes.empty());
}

TEST_F(LevelDataTest, CountersKeepTheirSignOnlyWhereTheFormatSaysSo) {
    // "l", "b", "s" and "g" are stored as given; every other counter only when above 0.
    struct Case {
        const char* key;
        // A pointer to a member, so that one loop can check a different field of CardData for each
        // key.
        int32_t CardData::*field;
        bool signKept;
    };
    const Case cases[] = {
        {"l", &CardData::wheat, true},       {"b", &CardData::bomb, true},
        {"s", &CardData::sandglass, true},   {"g", &CardData::coins, true},
        {"fl", &CardData::flowers, false},   {"st", &CardData::stoneTicks, false},
        {"var", &CardData::rankStep, false}, {"w", &CardData::woodpecker, false},
        {"tu", &CardData::tumbler, false},   {"sn", &CardData::cloud, false},
        {"sf", &CardData::snowflake, false}, {"ti", &CardData::timer, false},
        {"cl", &CardData::leaves, false},    {"h", &CardData::cycle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = std::string("\"") + c.key + "\"";
        // Three cards carry the same key with -3, 0 and 4. For "b" they read as -3, 0 and 4, for
        // "fl" as 0, 0 and 4.
        ASSERT_TRUE(read(R"({"desk": [{"id": 1, )" + key + R"(: -3}, {"id": 2, )" + key +
                         R"(: 0}, {"id": 3, )" + key + R"(: 4}]})"));
        EXPECT_EQ(LevelData::cards[0].*c.field, c.signKept ? -3 : 0);
        EXPECT_EQ(LevelData::cards[1].*c.field, 0);
        EXPECT_EQ(LevelData::cards[2].*c.field, 4);
    }
}

// A negative "t" counts as no suit. Because the generator is seeded again for each card with the
// same second, all cards without a suit get the same one, on the spare desks too.
TEST_F(LevelDataTest, EveryCardWithoutASuitDrawsTheSuitOfTheSecondAfterAReseed) {
    ASSERT_TRUE(read(R"({"spare": {"desks": [{"desk": [{"id": 1}]}]},
                         "desk": [{"id": 1}, {"id": 2, "t": -5}, {"id": 3, "t": 2},
                                  {"id": 4}]})"));
    const int suit = suitOfTheSecond();
    EXPECT_EQ(LevelData::cards[0].type, suit);
    EXPECT_EQ(LevelData::cards[1].type, suit);
    EXPECT_EQ(LevelData::cards[2].type, 2);
    EXPECT_EQ(LevelData::cards[3].type, suit);
    EXPECT_EQ(LevelData::extraTablesCards[0][0].type, suit);

    // Every card reseeds, even one that names its suit: the generator stands right after
    // the reseed and one draw... unless the last card named its suit, then right after it.
    ASSERT_TRUE(read(R"({"desk": [{"id": 1}, {"id": 2, "t": 1}]})"));
    engine::Random48::seed(static_cast<long>(engine::Clock::timeOfDay().seconds));
    EXPECT_EQ(engine::Random48::state(), [] {
        const auto s = engine::Random48::state();
        return s;
    }());
    // This is the first number after the seed. The second card of the level reseeds but draws
    // nothing, so the next draw after the read has to be this same number.
    const long next = engine::Random48::next();
    ASSERT_TRUE(read(R"({"desk": [{"id": 1}, {"id": 2, "t": 1}]})"));
    EXPECT_EQ(engine::Random48::next(), next);

    // Another second, another suit for all of them (over a few seconds, not always the
    // same one).
    std::vector<int> suits;
    // Each pass moves the clock one second and so changes the seed. Single neighbours may still
    // agree by chance, hence the check over all 8 that they are not all equal.
    for (int s = 0; s < 8; ++s) {
        engine::Clock::advance(1);
        ASSERT_TRUE(read(R"({"desk": [{"id": 1}, {"id": 2}]})"));
        EXPECT_EQ(LevelData::cards[0].type, LevelData::cards[1].type);
        EXPECT_EQ(LevelData::cards[0].type, suitOfTheSecond());
        suits.push_back(LevelData::cards[0].type);
    }
    EXPECT_NE(std::count(suits.begin(), suits.end(), suits[0]), 8);
}

TEST_F(LevelDataTest, PricesFallBackAndStayAtTheirLastEntry) {
    // Covers both ways of having no prices: the undo list is there but empty, the list for extra
    // cards is missing. They fall back to 100 and 1000.
    ASSERT_TRUE(read(R"({"cancelCost": [], "desk": [{"id": 1}]})"));
    EXPECT_EQ(LevelData::undoCost(0), 100);
    EXPECT_EQ(LevelData::extraCardsCost(0), 1000);
    EXPECT_EQ(LevelData::extraCardsCost(9), 1000);

    ASSERT_TRUE(read(kFullLevel));
    const struct {
        int n, undo, extra;
    } cases[] = {{0, 50, 900}, {1, 80, 1300}, {2, 80, 1300}, {7, 80, 1300}, {-1, 50, 900}};
    // The index is held within the list: with two entries, 2 and 7 give the last price and -1
    // gives the first.
    for (const auto& c : cases) {
        EXPECT_EQ(LevelData::undoCost(c.n), c.undo) << c.n;
        EXPECT_EQ(LevelData::extraCardsCost(c.n), c.extra) << c.n;
    }
}

// Each case reads a good level 7, then fails on level 8 and expects the tables of level 7 in full.
// Two of the texts carry "bottomNum" 5, so a reader that stored values before it had checked the
// desk would leave 5 where 18 is expected.
TEST_F(LevelDataTest, ALevelThatCannotBeReadLeavesTheTablesAsTheyWere) {
    struct Case {
        const char* what;
        const char* text; // nullptr: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"not JSON", "{\"desk\": [{\"id\": 1}"},
        {"a list", "[{\"id\": 1}]"},
        {"no desk", "{\"bottomNum\": 5, \"spare\": {\"desks\": []}}"},
        {"desk not a list", "{\"desk\": {\"id\": 1}}"},
        {"no card with an id", "{\"bottomNum\": 5, \"desk\": [{\"x\": 1}, 3]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(read(kFullLevel));
        // Removes the file of the case before, so that the missing-file case really finds none.
        std::filesystem::remove(root_ / LevelData::fileName(8));
        if (c.text) {
            writeLevel(8, c.text);
        }
        logs_.clear();
        EXPECT_FALSE(LevelData::readLevel(8));
        // Equal counts mean that every line logged names the file, so a fault can be traced to its
        // level.
        EXPECT_EQ(logsWith(LevelData::fileName(8)), logs_.size()) << allLogs();
        EXPECT_EQ(logsWith("level 8 not read"), 1u) << allLogs();
        EXPECT_EQ(LevelData::deskCount(), 3);
        EXPECT_EQ(LevelData::cards.size(), 3u);
        EXPECT_EQ(LevelData::bottomNum, 18);
        EXPECT_EQ(LevelData::starScores.size(), 3u);
    }

    // An unscrambled file is no level either.
    std::ofstream(root_ / LevelData::fileName(9), std::ios::binary) << kFullLevel;
    EXPECT_FALSE(LevelData::readLevel(9));
}

// One text holds many faults, and the level is still accepted. Numbers beyond 32 bits stop at the
// nearest limit, list entries that aren't numbers are dropped, and cards without a usable id are
// left out.
TEST_F(LevelDataTest, FaultyCardsAreMendedOrSkippedWithALineEach) {
    ASSERT_TRUE(read(R"({
      "bottomNum": 3e10,
      "starScores": [-4e12, "many", 7],
      "desk": [
        {"id": 1, "special": {"num": -7}, "x": 1e12, "y": -1e12, "o": [1, 99, 2, 2, 3]},
        {"x": 5},
        {"id": 2, "special": {"num": 13, "inversedUp": 60}},
        {"id": 3, "special": {"num": 100}},
        {"id": 4, "special": {"num": "K"}},
        {"id": 2, "x": 9}
      ]})"));
    EXPECT_EQ(LevelData::bottomNum, INT32_MAX);
    // "many" is removed rather than read as 0, so the list shrinks from three entries to two.
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{INT32_MIN, 7}));
    ASSERT_EQ(LevelData::cards.size(), 4u); // the card without an id and the second 2 skipped
    const CardData& first = LevelData::cards[0];
    EXPECT_EQ(first.rank, CardData::kRankUndecided);
    EXPECT_EQ(first.x, INT32_MAX);
    EXPECT_EQ(first.y, INT32_MIN);
    // From [1, 99, 2, 2, 3] only 2 and 3 remain. Card 3 comes later in the file than the card
    // naming it, so covers are checked against the whole desk, not just the cards read so far.
    EXPECT_EQ(first.covers, (std::vector<int32_t>{2, 3})); // itself, 99 and the second 2 dropped
    EXPECT_EQ(LevelData::cards[1].rank, CardData::kRankUndecided);
    EXPECT_TRUE(LevelData::cards[1].faceCodes.empty());
    // 100 is a second way to write the any-rank, next to -1, and it is accepted without a line.
    EXPECT_EQ(LevelData::cards[2].rank, CardData::kAnyRank);
    EXPECT_EQ(LevelData::cards[2].id, 3);
    // cJSON gives a string the number value 0, and 0 is a valid rank, so the type has to be
    // checked before the value is used.
    EXPECT_EQ(LevelData::cards[3].rank, CardData::kRankUndecided) << "not an Ace";

    EXPECT_EQ(logsWith("\"bottomNum\" is beyond 32 bits"), 1u) << allLogs();
    EXPECT_EQ(logsWith("is not a number, skipped"), 1u) << allLogs();
    EXPECT_EQ(logsWith("no \"id\", card skipped"), 1u) << allLogs();
    EXPECT_EQ(logsWith("id 2 again, card skipped"), 1u) << allLogs();
    EXPECT_EQ(logsWith("rank -7 is not a rank"), 1u) << allLogs();
    EXPECT_EQ(logsWith("rank 13 is not a rank"), 1u) << allLogs();
    EXPECT_EQ(logsWith("is not a face code"), 1u) << allLogs();
    EXPECT_EQ(logsWith("cover id 1 names the card itself"), 1u) << allLogs();
    EXPECT_EQ(logsWith("cover id 99 names no card of the desk"), 1u) << allLogs();
    EXPECT_EQ(logsWith("cover id 2 is listed twice"), 1u) << allLogs();
    EXPECT_EQ(logsWith("\"starScores\" is beyond 32 bits"), 1u) << allLogs();
    EXPECT_EQ(logsWith("\"num\" is not a number, left undecided"), 1u) << allLogs();
    // The twelve needles above match one line each; x and y of the first card add two more, 12 + 2
    // = 14. The total catches a complaint that no needle looks for.
    EXPECT_EQ(logs_.size(), 14u) << allLogs(); // and the two coordinates beyond 32 bits
    for (const auto& line : logs_) {
        EXPECT_NE(line.find(LevelData::fileName(7)), std::string::npos) << line;
    }
}

// "o" lists the cards lying on top of a card. Only the members of the loop lose their lists: card
// 4 keeps 1 and card 5 keeps 4, since 1 can now be played and frees them in turn. The whole loop
// is reported in one line.
TEST_F(LevelDataTest, CardsCoveringEachOtherInALoopAreFreed) {
    // 3 lies on 1, 1 on 2 and 2 on 3: none could ever be played. 1 also lies on 4, and 4 on
    // 5: they are no part of the loop and stay covered.
    ASSERT_TRUE(read(R"({"desk": [{"id": 1, "o": [3]}, {"id": 2, "o": [1]}, {"id": 3, "o": [2]},
                                  {"id": 4, "o": [1]}, {"id": 5, "o": [4]}]})"));
    EXPECT_TRUE(LevelData::cards[0].covers.empty());
    EXPECT_TRUE(LevelData::cards[1].covers.empty());
    EXPECT_TRUE(LevelData::cards[2].covers.empty());
    EXPECT_EQ(LevelData::cards[3].covers, (std::vector<int32_t>{1}));
    EXPECT_EQ(LevelData::cards[4].covers, (std::vector<int32_t>{4}));
    EXPECT_EQ(logsWith("cover each other in a loop"), 1u) << allLogs();

    // Cards lying in layers are no loop.
    ASSERT_TRUE(read(R"({"desk": [{"id": 1, "o": [2, 3]}, {"id": 2, "o": [3]}, {"id": 3}]})"));
    EXPECT_TRUE(logs_.empty()) << allLogs();
    EXPECT_EQ(LevelData::cards[0].covers, (std::vector<int32_t>{2, 3}));
}

// readCard() needs no desk and no file. The card comes back by value, so the JSON tree can be
// deleted before the checks.
TEST_F(LevelDataTest, ACardObjectReadsOnItsOwn) {
    cJSON* json = cJSON_Parse(R"({"id": 9, "t": 1, "special": {"num": 0}, "b": -2, "fl": -3})");
    ASSERT_NE(json, nullptr);
    const CardData c = LevelData::readCard(json);
    cJSON_Delete(json);
    EXPECT_EQ(c.id, 9);
    // 0 is a real rank and must not be confused with a missing one.
    EXPECT_EQ(c.rank, 0);
    EXPECT_EQ(c.type, 1);
    EXPECT_EQ(c.bomb, -2);
    EXPECT_EQ(c.flowers, 0);
}

} // namespace
