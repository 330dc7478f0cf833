// One frame of a card level in play must leave the frame budget almost whole: the play
// layer with a full desk of 52 table cards and 30 stock cards, after the deal has settled,
// should take well under 0.2 ms a frame. Drawing that table into a 1280 × 720 frame should
// take under 8 ms, half the budget of a frame at 60 a second.

#include "bench/BenchEngine.h"
#include "cardgame/LayerCardTable.h"
#include "cardgame/LevelData.h"
#include "cardgame/NodeCard.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/effects/AudioEngine.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"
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
constexpr int kTableCards = 52;
// One more than stays in the stock: the first card turns onto the open pile.
constexpr int kStockCards = 31;

// 52 cards in four rows of 13, each row lying half over the row below it.
std::string levelText() {
    std::string desk;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 13; ++col) {
            const int id = row * 13 + col + 1;
            std::string covers;
            if (row < 3) {
                covers = std::to_string(id + 13);
                if (col < 12) {
                    covers += ", " + std::to_string(id + 14);
                }
            }
            desk += std::string(desk.empty() ? "" : ", ") + "{\"id\": " + std::to_string(id) +
                    ", \"x\": " + std::to_string(-300 + col * 50) +
                    ", \"y\": " + std::to_string(200 - row * 60) +
                    ", \"z\": " + std::to_string(row) + ", \"i\": " + std::to_string(col) +
                    ", \"o\": [" + covers + "]}";
        }
    }
    return "{\"bottomNum\": " + std::to_string(kStockCards) +
           ", \"continuousRewardCoins\": [5, 10], \"continuousRewardScores\": [50, 80], "
           "\"desk\": [" +
           desk + "]}";
}

// A level file in a directory of its own, found before the built asset tree (the card
// faces and sounds), on a fixed clock, with an in-memory store.
class CardTableFixture {
public:
    CardTableFixture()
        : dir_(std::filesystem::temp_directory_path() /
               ("morvane-card-table-bench-" + std::to_string(::getpid()))) {
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        std::filesystem::create_directories(dir_ / "journalist");
        std::string bytes = levelText();
        LevelData::scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        std::ofstream(dir_ / LevelData::fileName(kLevel), std::ios::binary) << bytes;
        engine::FileUtils::getInstance()->setResourceRoot(dir_.string());
        engine::FileUtils::getInstance()->setSearchPaths(
            {dir_.string(), std::string(MORVANE_BINARY_DIR) + "/assets"});
        engine::SettingsStore::openInMemory();
        engine::Clock::useFixed("2026-12-31 10:00:00");
        engine::Clock::useFixedProcessorClock(7);
        UiNameTable::unscrambleOnce();
        setIntSetting("card_level", kLevel);
        auto* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("bench");
        view->setFrameSize(1280, 720);
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ExactFit);
        director->setOpenGLView(view);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        frame();
    }
    ~CardTableFixture() {
        tearDownBenchEngine();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    CardTableFixture(const CardTableFixture&) = delete;
    CardTableFixture& operator=(const CardTableFixture&) = delete;

    // Deals the level and runs it until input is allowed and the last flights are over.
    LayerCardTable* startLevel() {
        LayerCardTable* table = LayerCardTable::create();
        if (table == nullptr) {
            return nullptr;
        }
        // Placed as the game's root layer places it, on a cloth.
        scene_->addChild(engine::LayerColor::create(engine::Color4B(22, 92, 58, 255)), 0);
        table->setScale(1.13f);
        table->setAnchorPoint(engine::Vec2(0, 0));
        table->setPosition(640, 360);
        scene_->addChild(table, 1);
        for (int n = 0; n < 1200 && LayerCardTable::isForbid; ++n) {
            frame();
        }
        for (int n = 0; n < 120; ++n) {
            frame();
        }
        return LayerCardTable::isForbid ? nullptr : table;
    }
    static void frame() {
        engine::Clock::advance(kFrame);
        engine::Director::getInstance()->mainLoop(kFrame);
    }

private:
    std::filesystem::path dir_;
    engine::Scene* scene_ = nullptr;
};

void BM_CardTableFrame(benchmark::State& state) {
    CardTableFixture fixture;
    LayerCardTable* table = fixture.startLevel();
    if (table == nullptr) {
        state.SkipWithError("the level did not deal");
        return;
    }
    if (table->tableCards.size() != static_cast<std::size_t>(kTableCards) ||
        table->stock.size() != static_cast<std::size_t>(kStockCards - 1)) {
        state.SkipWithError("the level did not deal 52 table cards and 30 stock cards");
        return;
    }
    state.counters["table_cards"] = static_cast<double>(table->tableCards.size());
    state.counters["stock_cards"] = static_cast<double>(table->stock.size());
    int faces = 0;
    for (const auto& card : table->tableCards) {
        faces += card->getFaceRoot() != nullptr;
    }
    state.counters["table_faces"] = faces;
    for (auto _ : state) {
        CardTableFixture::frame();
    }
}
BENCHMARK(BM_CardTableFrame)->Unit(benchmark::kMicrosecond);

// One whole picture of the dealt table, 1280 × 720, as the window shows it every frame.
void BM_CardTableDraw(benchmark::State& state) {
    CardTableFixture fixture;
    LayerCardTable* table = fixture.startLevel();
    if (table == nullptr) {
        state.SkipWithError("the level did not deal");
        return;
    }
    engine::render::Renderer renderer;
    renderer.renderRunningScene(); // decodes the sheet once
    if (renderer.width() != 1280 || renderer.height() != 720) {
        state.SkipWithError("the frame is not 1280 x 720");
        return;
    }
    for (auto _ : state) {
        renderer.renderRunningScene();
        benchmark::DoNotOptimize(renderer.pixels().data());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardTableDraw)->Unit(benchmark::kMillisecond);

} // namespace
