/*
 * Loads the main text table, looks up texts in the player's language and puts them into labels
 * with a matching font and scale. loadStringTable fills one shared table, which getStringById
 * reads by text id and language column. The language is not cached here: each lookup and font
 * choice reads it from the settings again. The setLocalizedText overloads differ in where the text
 * comes from and then share putText, which sets string and font before it measures the label.
 */
#include "services/Localization.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Component.h"
#include "engine/ui/Text.h"
#include "services/Formatting.h"
#include "services/Settings.h"
#include "services/TextTable.h"
#include "services/UiNameTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <vector>

namespace {

// The whole unscrambled file in one string, and where each cell lies in it: one allocation
// for the texts instead of one per cell. A missing cell is an empty span.
struct MainTable {
    using Row = std::array<TextTable::Span, TextTable::kLanguages>;
    // Spans are offsets into this string, so the two members must be replaced together.
    std::string text;
    // Sized to every row from the start, so any id within range can be indexed even before a load
    // or after a failed one.
    std::vector<Row> rows = std::vector<Row>(TextTable::kRows);

    std::string cell(const Row& row, std::size_t language) const {
        return text.substr(row[language].offset, row[language].length);
    }
};

constexpr const char* kLanguageKey = "grant_index";
constexpr const char* kWestFont = "ghost/lowall_west.ttf";
// The language whose texts may grow past the usual cap.
constexpr int kLargeCapLanguage = 29;
constexpr float kLargeCap = 1.3f;
constexpr float kCap = 1.05f;

MainTable& mainTable() {
    static MainTable table;
    return table;
}

bool isLanguage(int language) {
    return language >= 0 && language < TextTable::kLanguages;
}

bool hasOwnFont(int language) {
    constexpr int kOwnFont[] = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29};
    return std::find(std::begin(kOwnFont), std::end(kOwnFont), language) != std::end(kOwnFont);
}

// The pieces of `text` between the '*'s, empty ones included.
std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one int: "", " 12" and "12px" all give nullopt.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Logs a label's unusable box once per property text, since the same label is usually set
// again and again (a countdown every second).
void warnBadBox(const std::string& property) {
    static std::set<std::string> reported;
    if (reported.insert(property).second) {
        engine::Log::warning("label box \"" + property +
                             "\" is not \"width*height\" in positive whole numbers, the label "
                             "keeps its scale");
    }
}

// The box the label's editor data gives it, when it gives a usable one.
std::optional<engine::Size> editorBox(const engine::ui::Text* label) {
    const auto* data = label->getComponent<engine::ComExtensionData>();
    if (data == nullptr) {
        return std::nullopt;
    }
    const std::string& property = data->getCustomProperty();
    // The shortest usable box, "1*1", already has three characters.
    if (property.size() < 3) {
        return std::nullopt;
    }
    // Only the first two pieces count, so "200*50*7" is a box of 200 by 50. A property without a
    // "*" is passed over with no log line.
    const auto pieces = splitString(property, "*", false);
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    const auto width = parseInt(pieces[0]);
    const auto height = parseInt(pieces[1]);
    if (!width || !height || *width <= 0 || *height <= 0) {
        warnBadBox(property);
        return std::nullopt;
    }
    return engine::Size(static_cast<float>(*width), static_cast<float>(*height));
}

// Scales the label so that its measured size fits the box. For an editor box language 29
// also gets 1.3 times the box height. A label that measures nothing keeps its scale.
void scaleInto(engine::ui::Text* label, const engine::Size& box, bool editorBox) {
    const engine::Size size = label->getContentSize();
    // Guards the divisions below. The negated comparison also catches NaN, which a test for <= 0
    // would let through.
    if (!(size.width > 0) || !(size.height > 0)) {
        return;
    }
    const float sx = box.width / size.width;
    const float sy = box.height / size.height;
    const bool large = languageIndex() == kLargeCapLanguage;
    const float heightRoom = large && editorBox ? kLargeCap : 1.0f;
    // The smallest factor wins, so the text fits both ways and stays under the cap. A text of
    // 100x40 in a box of 200x50 has sx 2 and sy 1.25: most languages stop at 1.05, while language
    // 29 reaches 1.3 in an editor box (1.3 * 1.25 = 1.625, capped) and 1.25 in a box passed to
    // fitTextToBox.
    label->setScale(std::min({sx, heightRoom * sy, large ? kLargeCap : kCap}));
}

// Shared tail of every setLocalizedText: string, font, string again (so that it is
// measured in the new font), then the editor box.
void putText(engine::ui::Text* label, const std::string& text) {
    label->setString(text);
    // The font is chosen from the label's own string, so the new text has to be in place first;
    // otherwise the previous text would decide.
    applyLanguageFont(label);
    label->setString(text);
    if (const auto box = editorBox(label)) {
        scaleInto(label, *box, true);
    }
}

bool checkLabel(const engine::ui::Text* label) {
    if (label == nullptr) {
        engine::Log::warning("setLocalizedText: no label to put the text in");
        return false;
    }
    return true;
}

} // namespace

void loadStringTable() {
    constexpr auto kRows = static_cast<std::size_t>(TextTable::kRows);
    constexpr auto kLanguages = static_cast<std::size_t>(TextTable::kLanguages);
    const std::string file = TextTable::kMainTable;

    // Emptying the table first means that each early return below leaves blank texts, not those of
    // an earlier load.
    mainTable() = MainTable{};
    // Done before the file check, so the UI names are ready even when the main table is missing.
    UiNameTable::unscrambleOnce();

    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        engine::Log::missingAsset("file", file);
        return;
    }
    MainTable table;
    std::size_t lines = 0;
    bool wideRowLogged = false;
    const auto storeRow = [&](const std::vector<TextTable::Span>& cells) {
        // Lines past the last row are still counted, so the warning after the scan can give the
        // real total.
        const std::size_t r = lines++;
        if (r >= kRows) {
            return;
        }
        if (cells.size() > kLanguages && !wideRowLogged) {
            engine::Log::warning(file + ": line " + std::to_string(r + 1) + " has " +
                                 std::to_string(cells.size()) + " cells, only " +
                                 std::to_string(kLanguages) + " languages are read");
            wideRowLogged = true;
        }
        // A short line fills only its first columns. The others stay empty spans, which
        // getStringById answers with column 0.
        std::copy_n(cells.begin(), std::min(cells.size(), kLanguages), table.rows[r].begin());
    };
    TextTable::scan(files->getDataFromFile(file), table.text, storeRow);
    if (lines == 0) {
        engine::Log::warning(file + ": no complete line, every text is empty");
        return;
    }
    if (lines > kRows) {
        engine::Log::warning(file + ": " + std::to_string(lines) + " lines, only the first " +
                             std::to_string(kRows) + " are read");
    }
    // The finished table replaces the shared one only here. Its spans stay valid after the move
    // because they hold offsets, not pointers.
    mainTable() = std::move(table);
}

std::string getStringById(int id) {
    return getStringById(id, languageIndex());
}

std::string getStringById(int id, int language) {
    if (id < 0 || id >= TextTable::kRows) {
        return "";
    }
    const MainTable& table = mainTable();
    const MainTable::Row& row = table.rows[static_cast<std::size_t>(id)];
    const auto column = static_cast<std::size_t>(language);
    // The range test must come first, as it keeps row[column] from being read with a bad index. An
    // unknown language thus gets column 0, just like an empty cell.
    if (!isLanguage(language) || row[column].length == 0) {
        return table.cell(row, 0);
    }
    return table.cell(row, column);
}

int languageIndex() {
    const int language = getIntSetting(kLanguageKey, 0);
    if (isLanguage(language)) {
        return language;
    }
    // Remembers the last bad value, so the frequent calls log it once; a different bad value is
    // logged again.
    static std::optional<int> reported;
    if (reported != language) {
        reported = language;
        engine::Log::warning(std::string("stored ") + kLanguageKey + " " +
                             std::to_string(language) + " is not a language, using 0");
    }
    return 0;
}

void setLanguageIndex(int language) {
    if (!isLanguage(language)) {
        engine::Log::warning("language " + std::to_string(language) +
                             " is not one of the 30, the language stays " +
                             std::to_string(languageIndex()));
        return;
    }
    // Only the setting changes here. Labels already filled keep their text and font until they are
    // set again.
    setIntSetting(kLanguageKey, language);
}

bool languageUsesSpaces() {
    return languageUsesSpaces(languageIndex());
}

std::string breakLines(const std::string& text, int lines) {
    return breakLines(text, lines, languageUsesSpaces());
}

void applyLanguageFont(engine::ui::Text* label) {
    if (label == nullptr) {
        return;
    }
    const int language = languageIndex();
    // A text outside printable ASCII still gets the west font when the language has no font of its
    // own.
    if (isBasicLatin(label->getString()) || !hasOwnFont(language)) {
        label->setFontName(kWestFont);
    } else {
        label->setFontName("ghost/low" + std::to_string(language) + ".ttf");
    }
}

void setLocalizedText(engine::ui::Text* label, int id) {
    if (checkLabel(label)) {
        putText(label, getStringById(id));
    }
}

void setLocalizedText(engine::ui::Text* label, int id, int lines) {
    if (checkLabel(label)) {
        putText(label, breakLines(getStringById(id), lines));
    }
}

void setLocalizedText(engine::ui::Text* label, const std::string& text) {
    if (checkLabel(label)) {
        putText(label, text);
    }
}

void setLocalizedText(engine::ui::Text* label, const std::string& text, int lines) {
    if (checkLabel(label)) {
        putText(label, breakLines(text, lines));
    }
}

void setLocalizedText(engine::ui::Text* label, int id, const engine::Size& box) {
    if (checkLabel(label)) {
        // putText may already have scaled the label to its editor box. fitTextToBox runs last so
        // that the caller's box decides, and the earlier scale remains only if that box is empty
        // or the text measures nothing.
        putText(label, getStringById(id));
        fitTextToBox(label, box);
    }
}

void fitTextToBox(engine::ui::Text* label, const engine::Size& box) {
    if (label == nullptr) {
        engine::Log::warning("fitTextToBox: no label to fit");
        return;
    }
    // Must precede the measuring in scaleInto, because the size depends on the font. It also takes
    // effect when the box turns out to be empty.
    applyLanguageFont(label);
    if (!(box.width > 0) || !(box.height > 0)) {
        engine::Log::warning("fitTextToBox: box " + std::to_string(box.width) + "x" +
                             std::to_string(box.height) + " is empty, the label keeps its scale");
        return;
    }
    scaleInto(label, box, false);
}
