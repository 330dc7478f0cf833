// Reading the main text table at start-up: a full 620 × 30 file must load in well under
// 2 ms so that it never shows in the launch time.

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "services/Localization.h"
#include "services/TextTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Cells of 4 to 76 bytes (40 on average), a third of the languages in two-byte letters and
// a fifth in three-byte ones, every seventh text on two lines: about 750 KB, the size of
// a fully translated table.
std::string fullTable() {
    static const std::string kTwoByte = "\xD0\x9F";       // Cyrillic
    static const std::string kThreeByte = "\xE6\x97\xA5"; // CJK
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    std::string plain = "\xEF\xBB\xBF";
    for (int row = 0; row < TextTable::kRows; ++row) {
        for (int language = 0; language < TextTable::kLanguages; ++language) {
            if (language > 0) {
                plain += '\t';
            }
            const std::size_t bytes = 4 + next() % 73;
            std::string cell;
            while (cell.size() < bytes) {
                if (language % 3 == 1) {
                    cell += kTwoByte;
                } else if (language % 5 == 2) {
                    cell += kThreeByte;
                } else {
                    cell += next() % 6 == 0 ? ' ' : static_cast<char>('a' + next() % 26);
                }
                if (row % 7 == 0 && cell.size() > bytes / 2 &&
                    cell.find('#') == std::string::npos) {
                    cell += '#';
                }
            }
            plain += cell;
        }
        plain += '\n';
    }
    for (char& c : plain) {
        c = static_cast<char>(static_cast<unsigned char>(c) ^ TextTable::kScrambleByte);
    }
    return plain;
}

class TableFiles {
public:
    TableFiles()
        : root_(std::filesystem::temp_directory_path() /
                ("morvane-text-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "wood");
        const std::string table = fullTable();
        bytes_ = table.size();
        std::ofstream(root_ / TextTable::kMainTable, std::ios::binary) << table;
        engine::FileUtils::getInstance()->setResourceRoot(root_.string());
    }
    ~TableFiles() {
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TableFiles(const TableFiles&) = delete;
    TableFiles& operator=(const TableFiles&) = delete;

    std::size_t bytes() const { return bytes_; }

private:
    std::filesystem::path root_;
    std::size_t bytes_ = 0;
};

// The whole start-up step: reading the file, unscrambling, splitting and storing it (the
// UI-name table is unscrambled by the first run only).
void BM_LoadMainTextTable(benchmark::State& state) {
    TableFiles files;
    loadStringTable();
    if (getStringById(TextTable::kRows - 1, TextTable::kLanguages - 1).empty()) {
        state.SkipWithError("the generated table did not load");
        return;
    }
    for (auto _ : state) {
        loadStringTable();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes()));
    state.counters["file_kb"] = static_cast<double>(files.bytes()) / 1024.0;
}
BENCHMARK(BM_LoadMainTextTable)->Unit(benchmark::kMicrosecond);

} // namespace
