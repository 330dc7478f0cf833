#pragma once

#include <cstddef>
#include <string>

// The UI-name table: the names of the editor scene files and of the widgets inside them,
// addressed by entry number. It is built into the program in scrambled form (the asset
// tool generates its data from the plain list of names) and unscrambled in place once,
// at start-up.
class UiNameTable {
public:
    static constexpr int kEntries = 3803;
    static constexpr std::size_t kEntrySize = 64; // NUL-terminated names

    // The per-byte transform of the stored table; `offset` is the byte's position in the
    // whole table. Applying it twice gives the byte back.
    static constexpr unsigned char scramble(unsigned char byte, std::size_t offset) {
        return static_cast<unsigned char>(byte ^ ((0x5Cu + 31u * (offset % kEntrySize)) & 0xFFu));
    }

    // Unscrambles the table in place; later calls do nothing.
    static void unscrambleOnce();
    static bool isUnscrambled();
    // The name of an entry ("" for an empty entry or a number outside the table).
    static std::string name(int id);

    // The generated, scrambled data.
    static unsigned char data[kEntries][kEntrySize];
};

// The UI-name entry `id`.
std::string resourceName(int id);
