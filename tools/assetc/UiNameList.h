#pragma once

#include "tools/assetc/SourceFile.h"

#include <map>
#include <string>

namespace assetc {

// The plain list of UI names: "ID<TAB>NAME" lines, in any order. Ids run from 0 to
// UiNameTable::kEntries - 1; a name is 1 to UiNameTable::kEntrySize - 1 bytes (room is
// kept for its NUL) and has no TAB.
class UiNameList {
public:
    using Names = std::map<int, std::string>;

    // Throws SourceError at the first bad line.
    static Names parse(const SourceFile& source);
    // The list in plain form, ordered by id.
    static std::string toSource(const Names& names);
};

} // namespace assetc
