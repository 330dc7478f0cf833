/*
 * Converts a vector of ints to and from one "*"-separated text in the settings store.
 */
#include "events/SavedRecord.h"

#include "engine/settings/SettingsStore.h"
#include "services/Formatting.h"

std::vector<int> SavedRecord::load(const char* key, std::size_t size) {
    const std::string text = engine::SettingsStore::getInstance()->getStringForKey(key, "");
    const std::vector<std::string> pieces = splitString(text, "*", true);
    std::vector<int> values;
    // A text "7" is one piece and is dropped whole, while "7*2" loaded with size 4 gives 7, 2, 0,
    // 0.
    if (pieces.size() >= 2) {
        values.reserve(pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            values.push_back(recordField(pieces, i, 0));
        }
    }
    // Only ever lengthens: values beyond `size` are kept.
    if (values.size() < size) {
        values.resize(size, 0);
    }
    return values;
}

void SavedRecord::save(const char* key, const std::vector<int>& values) {
    engine::SettingsStore::getInstance()->setStringForKey(key, join(values));
}

std::string SavedRecord::join(const std::vector<int>& values) {
    return joinRecord(values);
}
