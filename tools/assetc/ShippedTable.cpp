/*
 * Converts rows to and from the shipped bytes. encode joins the cells and then scrambles; decode
 * undoes the steps in reverse, unscrambling before it checks the mark and splits, and toSource
 * writes rows back as text with ids.
 */
#include "tools/assetc/ShippedTable.h"

#include "services/TextTable.h"
#include "tools/assetc/SourceError.h"

namespace assetc {
namespace {

constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};

} // namespace

std::vector<unsigned char> ShippedTable::encode(const Rows& rows) {
    std::vector<unsigned char> bytes(std::begin(kBom), std::end(kBom));
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A TAB goes only between cells, so an empty row and a row with one empty cell both
            // become a lone LF.
            if (i > 0) {
                bytes.push_back('\t');
            }
            bytes.insert(bytes.end(), row[i].begin(), row[i].end());
        }
        bytes.push_back('\n');
    }
    // Runs last so that the mark, TABs and LFs are scrambled too. XOR with the same byte is its
    // own inverse, which decode relies on.
    for (unsigned char& byte : bytes) {
        byte ^= TextTable::kScrambleByte;
    }
    return bytes;
}

ShippedTable::Rows ShippedTable::decode(const std::vector<unsigned char>& bytes,
                                        const std::string& file) {
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char byte : bytes) {
        text.push_back(static_cast<char>(byte ^ TextTable::kScrambleByte));
    }
    if (text.rfind(std::string(std::begin(kBom), std::end(kBom)), 0) != 0) {
        throw SourceError(file, "not a shipped text table: no byte-order mark after "
                                "unscrambling");
    }
    // Three bytes are just the mark, which is a valid table with no rows.
    if (text.size() > 3 && text.back() != '\n') {
        throw SourceError(file, "the last line has no LF, so the game leaves it out");
    }
    Rows rows;
    TextTableSource::Row row;
    std::string cell;
    for (std::size_t pos = 3; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\t' || c == '\n') {
            row.push_back(std::move(cell));
            // A moved-from string has no specified content, so it is cleared before reuse.
            cell.clear();
            if (c == '\n') {
                rows.push_back(std::move(row));
                row.clear();
            }
        } else {
            cell.push_back(c);
        }
    }
    return rows;
}

std::string ShippedTable::toSource(const Rows& rows) {
    std::string out;
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const auto& row = rows[id];
        std::size_t used = row.size();
        // Inner empty cells stay, as they hold later cells in position: a, empty, b, empty keeps
        // three.
        while (used > 0 && row[used - 1].empty()) {
            --used;
        }
        if (used == 0) {
            continue;
        }
        out += std::to_string(id);
        for (std::size_t i = 0; i < used; ++i) {
            out += '\t';
            out += row[i];
        }
        out += '\n';
    }
    return out;
}

} // namespace assetc
