#pragma once

// The play layer over small fixture levels written in the level file's own keys, on the
// shipped asset tree, with a fixed calendar and processor clock that move with the frames
// as under the desktop host. Every test of the play layer builds on it.

#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LevelData.h"
#include "cardgame/NodeCard.h"
#include "engine/assets/FileUtils.h"
#include "engine/effects/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "services/Settings.h"
#include "services/UiNameTable.h"
#include "tests/app/FakeJavaHost.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/ItemLevelQuest.h"
#include "ui/ItemStarBar.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace table_fixture {

using engine::Vec2;

inline constexpr int kUndecided = INT_MIN;

// One card of a fixture level, in the level file's own keys: Card(id, x, y, rank) of suit
// 0, lying flat, dealt in the first step, and what the calls after it change.
struct Card {
    Card(int id_, int x_, int y_, int num_ = kUndecided) : id(id_), x(x_), y(y_), num(num_) {}
    Card& turned(int degrees) { return r = degrees, *this; }
    Card& dealtAt(int index) { return i = index, *this; }
    Card& type(int code) { return t = code, *this; }
    Card& under(std::vector<int> ids) { return o = std::move(ids), *this; }
    Card& with(std::string members) { return extra = std::move(members), *this; }

    int id;
    int x;
    int y;
    int num; // "special"."num"; kUndecided: none
    int r = 0;
    int i = 0;
    int t = 0;
    std::vector<int> o; // the ids lying on it
    std::string extra;  // more members, written as they are
};

inline std::string cardJson(const Card& c) {
    std::ostringstream out;
    out << R"({"id": )" << c.id << R"(, "x": )" << c.x << R"(, "y": )" << c.y << R"(, "r": )" << c.r
        << R"(, "z": 1, "i": )" << c.i << R"(, "t": )" << c.t;
    if (c.num != kUndecided) {
        out << R"(, "special": {"num": )" << c.num << "}";
    }
    out << R"(, "o": [)";
    for (std::size_t k = 0; k < c.o.size(); ++k) {
        out << (k ? ", " : "") << c.o[k];
    }
    out << "]" << c.extra << "}";
    return out.str();
}

inline std::string deskJson(const std::vector<Card>& desk) {
    std::string out = "[";
    for (std::size_t k = 0; k < desk.size(); ++k) {
        out += (k ? ", " : "") + cardJson(desk[k]);
    }
    return out + "]";
}

struct Level {
    std::vector<Card> desk;
    std::vector<std::vector<Card>> spare;
    int bottomNum = 3;
    std::string coins = "[5, 10]";
    std::string scores = "[50, 80]";
    std::string more; // further top-level members, written as they are
};

inline std::string levelJson(const Level& level) {
    std::string out =
        R"({"bottomNum": )" + std::to_string(level.bottomNum) + R"(, "continuousRewardCoins": )" +
        level.coins + R"(, "continuousRewardScores": )" + level.scores +
        R"(, "starScores": [100, 200, 300], "desk": )" + deskJson(level.desk) + level.more;
    if (!level.spare.empty()) {
        out += R"(, "spare": {"desks": [)";
        for (std::size_t k = 0; k < level.spare.size(); ++k) {
            out += (k ? ", " : "") + std::string(R"({"desk": )") + deskJson(level.spare[k]) + "}";
        }
        out += "]}";
    }
    return out + "}";
}

inline constexpr float kFrame = 1.0f / 60.0f;

// The play layer over a fixture level in the test's resource root, with the shipped card
// faces and sounds found behind it, on a fixed calendar and processor clock that move
// with the frames as under the desktop host. No asset the table asks for may be missing.
class TableFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UiNameTable::unscrambleOnce();
        engine::FileUtils::getInstance()->setSearchPaths(
            {dir_.string(), std::string(MORVANE_BINARY_DIR) + "/assets"});
        ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 10:00:00"));
        engine::Clock::useFixedProcessorClock(7);
        engine::HostBridge::setHost(&host_);
        // Sound ids from 0 for this test.
        engine::AudioEngine::end();
        engine::AudioEngine::setPlayHook([this](const std::string& file, bool loop) {
            plays_.push_back({file, loop});
        });
        LayerCardTable::isForbid = true;
        ItemStarBar::score = 0;
        ItemLevelQuest::questType = -1;
    }
    void TearDown() override {
        EXPECT_EQ(missingAssets(), 0u) << "an asset of the table is missing:\n" << allLogs();
        closeTable();
        engine::HostBridge::setHost(nullptr);
        engine::Clock::useSystem();
        GameUiFixture::TearDown();
    }

    void writeLevel(int n, const Level& level) {
        std::string bytes = levelJson(level);
        LevelData::scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        write(LevelData::fileName(n), bytes);
    }
    LayerCardTable* open(int n) {
        setIntSetting("card_level", n);
        table_ = LayerCardTable::create();
        if (table_ != nullptr) {
            table_->retain();
            scene_->addChild(table_);
        }
        return table_;
    }
    // Takes the open table off the scene, as leaving the game screen does.
    void closeTable() {
        if (table_ != nullptr) {
            table_->removeFromParent();
            table_->release();
            table_ = nullptr;
        }
    }
    void step(int n) {
        for (int k = 0; k < n; ++k) {
            engine::Clock::advance(kFrame);
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }
    // Runs the deal until input is allowed; the frames it took.
    int settle() {
        int n = 0;
        while (LayerCardTable::isForbid && n < 900) {
            step(1);
            ++n;
        }
        EXPECT_FALSE(LayerCardTable::isForbid) << "the deal never ended";
        return n;
    }
    // The deal and both releases of the input lock after it.
    void settleFully() {
        settle();
        step(150);
    }
    // Writes level n, opens it and plays its deal through; null where it does not open.
    LayerCardTable* openSettled(int n, const Level& level) {
        writeLevel(n, level);
        if (open(n) != nullptr) {
            settleFully();
        }
        return table_;
    }
    NodeCard* tableCard(int id) const {
        for (const auto& card : table_->tableCards) {
            if (card->model.id == id) {
                return card.get();
            }
        }
        return nullptr;
    }
    // The warnings of assets the table asked for and did not find.
    std::size_t missingAssets() const {
        return static_cast<std::size_t>(
            std::count_if(logs_.begin(), logs_.end(),
                          [](const std::string& line) { return line.rfind("missing ", 0) == 0; }));
    }
    std::string allLogs() const {
        std::string all;
        for (const std::string& line : logs_) {
            all += line + "\n";
        }
        return all;
    }
    std::size_t playsOf(const std::string& sound) const {
        const std::string file = "resolution/" + sound + ".ogg";
        return static_cast<std::size_t>(std::count_if(
            plays_.begin(), plays_.end(), [&](const Play& p) { return p.file == file; }));
    }

    FakeJavaHost host_;
    LayerCardTable* table_ = nullptr;
};

} // namespace table_fixture
