/*
 * Converts between a list of ints and one "*"-joined settings string. load() always yields the
 * requested number of values, so callers can index the result without checking its length, however
 * short or damaged the text is.
 */
#include "offers/SavedConfig.h"

#include "engine/settings/SettingsStore.h"
#include "services/ClampedInt.h"
#include "services/Formatting.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// A plain decimal conversion of the piece's leading number (sign and digits); anything else
// is 0.
int toInt(std::string_view piece) {
    int64_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto result = std::from_chars(first, last, value);
    // On overflow from_chars leaves value unchanged, so the sign has to come from the text itself.
    if (result.ec == std::errc::result_out_of_range) {
        return first != last && *first == '-' ? std::numeric_limits<int>::min()
                                              : std::numeric_limits<int>::max();
    }
    // 3000000000 fits the 64-bit value and is clamped to 2147483647; "12ab" gives 12, and a piece
    // without leading digits gives 0.
    return result.ec == std::errc() ? ClampedInt::clamp(value) : 0;
}

} // namespace

std::vector<int> SavedConfig::load(const char* key, std::size_t size) {
    return parse(engine::SettingsStore::getInstance()->getStringForKey(key, ""), size);
}

void SavedConfig::save(const char* key, const std::vector<int>& values) {
    engine::SettingsStore::getInstance()->setStringForKey(key, join(values));
}

std::vector<int> SavedConfig::parse(const std::string& text, std::size_t size) {
    std::vector<int> values;
    values.reserve(size);
    std::string_view rest = text;
    // With size 4, "5**7" gives 5, 0, 7, 0: the empty piece counts as 0 in its place and the
    // resize below adds the last one. A trailing "*" leaves nothing to read and ends the loop.
    while (!rest.empty() && values.size() < size) {
        const std::size_t star = rest.find('*');
        values.push_back(toInt(rest.substr(0, star)));
        if (star == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(star + 1);
    }
    values.resize(size, 0);
    return values;
}

std::string SavedConfig::join(const std::vector<int>& values) {
    return joinRecord(values);
}
