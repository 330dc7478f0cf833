// Reading a level must cost little more than parsing its JSON: `readLevel` of the largest
// shipped level against a bare cJSON parse of the same unscrambled text, reported as the
// counter "ratio" (target: at most 1.5).

#include "cardgame/LevelData.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Largest {
    int level = 1;
    std::string text; // unscrambled
};

const Largest& largestLevel() {
    static const Largest largest = [] {
        Largest l;
        const std::string root = std::string(MORVANE_BINARY_DIR) + "/assets";
        std::uintmax_t most = 0;
        for (int n = LevelData::kFirstLevel; n <= LevelData::kLastLevel; ++n) {
            std::error_code ec;
            const auto size = std::filesystem::file_size(root + "/" + LevelData::fileName(n), ec);
            if (!ec && size > most) {
                most = size;
                l.level = n;
            }
        }
        engine::FileUtils::getInstance()->setResourceRoot(root);
        std::vector<uint8_t> bytes =
            engine::FileUtils::getInstance()->getDataFromFile(LevelData::fileName(l.level));
        LevelData::scramble(bytes.data(), bytes.size());
        l.text.assign(bytes.begin(), bytes.end());
        engine::SettingsStore::openInMemory();
        engine::Clock::useFixed("2026-12-31 10:00:00");
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        return l;
    }();
    return largest;
}

void bareParse(const std::string& text) {
    cJSON* json = cJSON_ParseWithLength(text.data(), text.size());
    benchmark::DoNotOptimize(json);
    cJSON_Delete(json);
}

void BM_ReadLevel(benchmark::State& state) {
    const Largest& l = largestLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelData::readLevel(l.level));
    }
    state.SetLabel("level " + std::to_string(l.level) + ", " + std::to_string(l.text.size()) +
                   " bytes");
}
BENCHMARK(BM_ReadLevel);

void BM_BareParseOfTheSameText(benchmark::State& state) {
    const Largest& l = largestLevel();
    for (auto _ : state) {
        bareParse(l.text);
    }
}
BENCHMARK(BM_BareParseOfTheSameText);

void BM_ReadLevelAgainstBareParse(benchmark::State& state) {
    const Largest& l = largestLevel();
    using Clock = std::chrono::steady_clock;
    Clock::duration read{};
    Clock::duration parse{};
    for (auto _ : state) {
        const auto a = Clock::now();
        benchmark::DoNotOptimize(LevelData::readLevel(l.level));
        const auto b = Clock::now();
        bareParse(l.text);
        parse += Clock::now() - b;
        read += b - a;
    }
    state.counters["ratio"] =
        static_cast<double>(read.count()) / static_cast<double>(std::max<long>(parse.count(), 1));
}
BENCHMARK(BM_ReadLevelAgainstBareParse);

} // namespace
