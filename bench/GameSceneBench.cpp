// One frame of the game scene while the stock flies off at the win must stay well under
// 0.2 ms: the whole scene (root layer, HUD, play layer) with 30 stock cards taking off one
// after the other. The 500 timed frames all fall inside the 9.5 s of the fly-off.

#include "bench/BenchEngine.h"
#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameRoot.h"
#include "cardgame/LevelData.h"
#include "cardgame/NodeCard.h"
#include "cardgame/SceneGame.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/effects/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "services/Settings.h"
#include "services/UiNameTable.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 100;
// One more than stays in the stock: the first card turns onto the open pile.
constexpr int kStockCards = 31;
// 500 frames at 60 a second last about 8.3 seconds.
constexpr int kTimedFrames = 500;

// The clock moves before the loop runs, so code that reads the time during a frame sees that
// frame's time. Both advance by the same step.
void frame() {
    engine::Clock::advance(kFrame);
    engine::Director::getInstance()->mainLoop(kFrame);
}

void BM_GameSceneFlyOffFrame(benchmark::State& state) {
    // The process id in the name keeps runs at the same time out of each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("morvane-game-scene-bench-" + std::to_string(::getpid()));
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    std::filesystem::create_directories(dir / "journalist");
    // The desk holds a single uncovered card, so clearing it is quick and almost all the cards are
    // in the stock.
    std::string bytes = "{\"bottomNum\": " + std::to_string(kStockCards) +
                        ", \"bottomCardRewardScores\": [1000, 1200], \"bottomCardRewardCoins\": "
                        "[10], \"desk\": [{\"id\": 1, \"x\": 0, \"y\": 0, \"i\": 0, \"o\": []}]}";
    // Level files are stored scrambled, so the text is scrambled in place before it is written.
    LevelData::scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the level is read.
    std::ofstream(dir / LevelData::fileName(kLevel), std::ios::binary) << bytes;
    engine::FileUtils::getInstance()->setResourceRoot(dir.string());
    // The temporary folder comes first, so its level file is found before one of the same name in
    // the built assets.
    engine::FileUtils::getInstance()->setSearchPaths(
        {dir.string(), std::string(MORVANE_BINARY_DIR) + "/assets"});
    engine::SettingsStore::openInMemory();
    engine::Clock::useFixed("2026-12-31 10:00:00");
    engine::Clock::useFixedProcessorClock(7);
    UiNameTable::unscrambleOnce();
    // The game's launch code, which normally loads this sheet, does not run here.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("RoRestri_wai_russian.plist");
    setIntSetting("card_level", kLevel);

    auto* scene = dynamic_cast<SceneGame*>(SceneGame::createScene());
    LayerCardTable* table =
        scene != nullptr && scene->getRoot() != nullptr ? scene->getRoot()->table : nullptr;
    if (table != nullptr) {
        engine::Director::getInstance()->runWithScene(scene);
        // Waits for the deal to end and input to be allowed, but at most 1200 frames or 20 seconds
        // of game time, so a level that never settles cannot hang the run.
        for (int n = 0; n < 1200 && LayerCardTable::isForbid; ++n) {
            frame();
        }
        // Two more seconds let the last animations finish before the timing.
        for (int n = 0; n < 120; ++n) {
            frame();
        }
    }
    if (table == nullptr || LayerCardTable::isForbid ||
        table->stock.size() != static_cast<std::size_t>(kStockCards - 1)) {
        state.SkipWithError("the level did not start with 30 stock cards");
    } else {
        // Iterates over a copy, because removeFromTable changes the table's own list during the
        // loop.
        const LayerCardTable::CardList cards = table->tableCards;
        for (const auto& card : cards) {
            table->removeFromTable(card.get());
            card->removeFromParent();
        }
        // Starts the win with the stock still full, which sets off the fly-off that the timed
        // frames measure.
        table->onDeskCleared();
        state.counters["stock_cards"] = static_cast<double>(table->stock.size());
        for (auto _ : state) {
            frame();
        }
        // 1 means the level-complete layer had not appeared by the last timed frame; 0 means some
        // of the timed frames fell after the fly-off.
        state.counters["fly_off_running"] =
            scene->getRoot()->getChildByName("LayerLevelComplete") == nullptr ? 1 : 0;
    }

    // The skipped run comes through here too, so the shared engine state and the folder are
    // cleared on both paths.
    tearDownBenchEngine();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// The count is fixed because the fly-off happens once per setup; a count chosen by the library
// could run on past its end and average in idle frames.
BENCHMARK(BM_GameSceneFlyOffFrame)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

} // namespace
