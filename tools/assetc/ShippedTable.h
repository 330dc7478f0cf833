#pragma once

#include "tools/assetc/TextTableSource.h"

#include <string>
#include <vector>

namespace assetc {

// The shipped form of a text table, as the game reads it: a UTF-8 byte-order mark, then
// every row as its cells joined by TAB and ended by LF, every byte of the file XORed with
// TextTable::kScrambleByte. A "#" in a cell is kept as it is (the game shows it as a line
// break).
class ShippedTable {
public:
    using Rows = TextTableSource::Rows;

    static std::vector<unsigned char> encode(const Rows& rows);
    // Throws SourceError naming `file` when the bytes are not a shipped table: no
    // byte-order mark after unscrambling, or a last line without its LF.
    static Rows decode(const std::vector<unsigned char>& bytes, const std::string& file);

    // The plain source form of the rows: "ID<TAB>cells" for every row that has a non-empty
    // cell, without trailing empty cells; empty rows are left out.
    static std::string toSource(const Rows& rows);
};

} // namespace assetc
