#pragma once

#include "tools/assetc/UiNameList.h"

#include <string>
#include <vector>

namespace assetc {

// The generated C++ source that defines UiNameTable::data: every entry as 64 scrambled
// bytes (UiNameTable::scramble over the byte's offset in the whole table, the NUL padding
// included). Entries whose bytes are those of an empty entry are written as one short
// macro, which keeps the file small while most entries are unused.
class UiNameCode {
public:
    static constexpr const char* kEmptyMacro = "E_";

    // The whole table, scrambled, kEntries * kEntrySize bytes.
    static std::vector<unsigned char> scrambledTable(const UiNameList::Names& names);
    // The C++ source; `sourceName` is named in its header comment.
    static std::string generate(const UiNameList::Names& names, const std::string& sourceName);
    // Reads a generated source back into the names of its non-empty entries. Throws
    // SourceError naming `file` and the line when the text is not such a source.
    static UiNameList::Names parse(const std::string& code, const std::string& file);
};

} // namespace assetc
