#include "services/Localization.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "services/Settings.h"
#include "services/TextTable.h"

#include <array>
#include <vector>

namespace {

using Row = std::array<std::string, TextTable::kLanguages>;

std::vector<Row>& mainTable() {
    static std::vector<Row> rows(TextTable::kRows);
    return rows;
}

} // namespace

void loadStringTable() {
    constexpr auto kRows = static_cast<std::size_t>(TextTable::kRows);
    constexpr auto kLanguages = static_cast<std::size_t>(TextTable::kLanguages);
    const std::string file = TextTable::kMainTable;

    std::vector<Row>& table = mainTable();
    table.assign(kRows, Row{});
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        engine::Log::missingAsset("file", file);
        return;
    }
    const auto data = files->getDataFromFile(file);
    const auto rows = TextTable::parse(std::vector<unsigned char>(data.begin(), data.end()));
    if (rows.size() > kRows) {
        engine::Log::warning(file + ": " + std::to_string(rows.size()) + " lines, only the first " +
                             std::to_string(kRows) + " are read");
    }
    bool wideRowLogged = false;
    for (std::size_t r = 0; r < rows.size() && r < kRows; ++r) {
        const auto& cells = rows[r];
        if (cells.size() > kLanguages && !wideRowLogged) {
            engine::Log::warning(file + ": line " + std::to_string(r + 1) + " has " +
                                 std::to_string(cells.size()) + " cells, only " +
                                 std::to_string(kLanguages) + " languages are read");
            wideRowLogged = true;
        }
        for (std::size_t c = 0; c < cells.size() && c < kLanguages; ++c) {
            table[r][c] = cells[c];
        }
    }
}

std::string getStringById(int id) {
    return getStringById(id, languageIndex());
}

std::string getStringById(int id, int language) {
    if (id < 0 || id >= TextTable::kRows || language < 0 || language >= TextTable::kLanguages) {
        return "";
    }
    const Row& row = mainTable()[static_cast<std::size_t>(id)];
    const std::string& text = row[static_cast<std::size_t>(language)];
    return text.empty() ? row[0] : text;
}

int languageIndex() {
    return getIntSetting("grant_index", 0);
}

void setLanguageIndex(int language) {
    setIntSetting("grant_index", language);
}
