/*
 * Turns the built-in UI-name table into readable bytes once and then serves its entries as string
 * copies. Lookups return an empty string until the unscrambling call has run, so that call has to
 * come before the first lookup.
 */
#include "services/UiNameTable.h"

#include "engine/base/Log.h"

#include <cstring>

namespace {

bool unscrambled = false;

} // namespace

void UiNameTable::unscrambleOnce() {
    // The XOR is its own inverse, so a second pass would scramble the names again.
    if (unscrambled) {
        return;
    }
    unsigned char* bytes = &data[0][0];
    for (std::size_t offset = 0; offset < sizeof data; ++offset) {
        bytes[offset] = scramble(bytes[offset], offset);
    }
    unscrambled = true;
}

bool UiNameTable::isUnscrambled() {
    return unscrambled;
}

std::string UiNameTable::name(int id) {
    if (id < 0 || id >= kEntries) {
        engine::Log::warning("UI name " + std::to_string(id) + " is outside the table (0 to " +
                             std::to_string(kEntries - 1) + ")");
        return "";
    }
    if (!unscrambled) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            engine::Log::warning("UI names asked for before the table was unscrambled");
        }
        return "";
    }
    const auto* entry = reinterpret_cast<const char*>(data[id]);
    // An entry that fills all 64 bytes has no NUL, so the search is bounded by the entry size.
    const void* nul = std::memchr(entry, '\0', kEntrySize);
    const std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - entry) : kEntrySize;
    return std::string(entry, length);
}

std::string resourceName(int id) {
    return UiNameTable::name(id);
}
