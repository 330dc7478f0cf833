#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A file-backed store in a directory of its own, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        dir_ = fs::temp_directory_path() / ("morvane-bench-settings-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store_ = engine::SettingsStore::open((dir_ / "settings.db").string());
    }
    ~BenchStore() {
        engine::SettingsStore::close();
        fs::remove_all(dir_);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    engine::SettingsStore* store() const { return store_; }

private:
    fs::path dir_;
    engine::SettingsStore* store_ = nullptr;
};

// One committed write of a changed int, the cost the game pays whenever it saves progress.
void BM_SettingsCommittedIntWrite(benchmark::State& state) {
    BenchStore bench;
    if (!bench.store()->isFileBacked()) {
        state.SkipWithError("the store did not open its file");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        bench.store()->setIntegerForKey("coins", ++value);
    }
}
BENCHMARK(BM_SettingsCommittedIntWrite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Reads come from the cache and should cost no SQL at all.
void BM_SettingsCachedIntRead(benchmark::State& state) {
    BenchStore bench;
    bench.store()->setIntegerForKey("coins", 1250);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store()->getIntegerForKey("coins"));
    }
}
BENCHMARK(BM_SettingsCachedIntRead)->Unit(benchmark::kNanosecond);

} // namespace
