/*
 * Decodes scrambled tab-separated tables and serves texts from feature files, and also groups
 * digits in thousands. scan is the shared parser: it reports each line as spans into the decoded
 * text, which parse copies into strings for getString. getString keeps the rows of one file at a
 * time and picks the cell of the player's language, or the first cell when that one is missing or
 * empty.
 */
#include "services/TextTable.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "services/Localization.h"

namespace {

struct FeatureCache {
    std::string file;
    TextTable::Rows rows;
};

FeatureCache& featureCache() {
    static FeatureCache cache;
    return cache;
}

} // namespace

void TextTable::scan(const std::vector<unsigned char>& bytes, std::string& text,
                     const RowSink& row) {
    text.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = static_cast<char>(bytes[i] ^ kScrambleByte);
    }
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first cell.
    const std::size_t first = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::vector<Span> cells;
    std::size_t cellStart = first;
    char* chars = text.data();
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = chars[i];
        if (c == '#') {
            // Replaced in place after c was read, so the new line break stays inside the cell and
            // does not end the row.
            chars[i] = '\n';
        } else if (c == '\t' || c == '\n') {
            cells.push_back({cellStart, i - cellStart});
            cellStart = i + 1;
            if (c == '\n') {
                // The sink must copy what it needs, because the spans are cleared right after the
                // call.
                row(cells);
                cells.clear();
            }
        }
    }
    // Whatever follows the last LF is an unfinished line and is dropped.
}

TextTable::Rows TextTable::parse(const std::vector<unsigned char>& bytes) {
    std::string text;
    Rows rows;
    scan(bytes, text, [&](const std::vector<Span>& cells) {
        auto& out = rows.emplace_back();
        out.reserve(cells.size());
        for (const Span& cell : cells) {
            out.emplace_back(text, cell.offset, cell.length);
        }
    });
    return rows;
}

std::string TextTable::getString(const std::string& file, int row) {
    if (row < 0) {
        engine::Log::warning(std::string(kFolder) + file + ": no text row " + std::to_string(row));
        return "";
    }
    FeatureCache& cache = featureCache();
    const auto index = static_cast<std::size_t>(row);
    // Asking for another file replaces the cached one, and a row past the end reads the file
    // again.
    if (file != cache.file || index >= cache.rows.size()) {
        const std::string path = kFolder + file;
        // Set even if the file turns out to be missing; its empty rows make the next call look for
        // it again.
        cache.file = file;
        cache.rows.clear();
        auto* files = engine::FileUtils::getInstance();
        if (!files->isFileExist(path)) {
            engine::Log::missingAsset("file", path);
            return "";
        }
        cache.rows = parse(files->getDataFromFile(path));
    }
    if (index >= cache.rows.size()) {
        return "";
    }
    const auto& cells = cache.rows[index];
    const auto language = static_cast<std::size_t>(languageIndex());
    if (language < cells.size() && !cells[language].empty()) {
        return cells[language];
    }
    return cells.empty() ? "" : cells[0];
}

void TextTable::clearCache() {
    featureCache() = FeatureCache{};
}

std::string TextTable::withThousands(int value) {
    return withThousands(std::to_string(value));
}

std::string TextTable::withThousands(const std::string& digits) {
    // The sign is left out of the count, so "-123" does not become "-,123".
    const std::size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
    const std::size_t count = digits.size() - first;
    std::string out;
    out.reserve(digits.size() + count / 3);
    out.append(digits, 0, first);
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes in where a multiple of three digits remains: "1234567" gets one with 6 and
        // one with 3 left, giving "1,234,567".
        if (i > 0 && (count - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[first + i]);
    }
    return out;
}
