#pragma once

#include "tools/assetc/SourceFile.h"

#include <string>
#include <vector>

namespace assetc {

// The source of a text table: one line per text, "ID<TAB>cell0<TAB>cell1...", a cell per
// language in column order. Ids are whole numbers that ascend; ids left out are empty
// rows. A line with only an id is an empty row too.
class TextTableSource {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    struct Options {
        // Cells in every row (missing ones empty); more in a line is an error. 0: each row
        // keeps the cells its line has, and an empty row is one empty cell.
        int languages = 0;
        // Rows of the table; an id at or past it is an error. -1: up to the last id.
        int rows = -1;
    };

    static constexpr int kMaxRows = 1000000;

    // Row r of the result is text id r. Throws SourceError at the first bad line.
    static Rows parse(const SourceFile& source, const Options& options);
};

} // namespace assetc
