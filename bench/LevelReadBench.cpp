// Reading a level must cost little more than parsing its JSON: `readLevel` of the largest
// shipped level against a bare cJSON parse of the same unscrambled text, reported as the
// counter "ratio" (target: at most 1.5). Reading the file itself is part of `readLevel`
// and not of the bare parse, so "ratio_with_file" also sets it against reading the file,
// unscrambling it and parsing it bare: what the reader adds of its own.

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

void fileAndBareParse(int level) {
    std::string text =
        engine::FileUtils::getInstance()->getStringFromFile(LevelData::fileName(level));
    LevelData::scramble(reinterpret_cast<unsigned char*>(text.data()), text.size());
    bareParse(text);
}

void BM_FileReadAndBareParse(benchmark::State& state) {
    const Largest& l = largestLevel();
    for (auto _ : state) {
        fileAndBareParse(l.level);
    }
}
BENCHMARK(BM_FileReadAndBareParse);

void BM_ReadLevelAgainstBareParse(benchmark::State& state) {
    const Largest& l = largestLevel();
    using Clock = std::chrono::steady_clock;
    Clock::duration read{};
    Clock::duration parse{};
    Clock::duration fileAndParse{};
    for (auto _ : state) {
        const auto a = Clock::now();
        benchmark::DoNotOptimize(LevelData::readLevel(l.level));
        const auto b = Clock::now();
        bareParse(l.text);
        const auto c = Clock::now();
        fileAndBareParse(l.level);
        fileAndParse += Clock::now() - c;
        parse += c - b;
        read += b - a;
    }
    const auto ratio = [](Clock::duration a, Clock::duration b) {
        return static_cast<double>(a.count()) / static_cast<double>(std::max<long>(b.count(), 1));
    };
    state.counters["ratio"] = ratio(read, parse);
    state.counters["ratio_with_file"] = ratio(read, fileAndParse);
}
BENCHMARK(BM_ReadLevelAgainstBareParse);

} // namespace
