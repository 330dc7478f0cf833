/*
 * Reads a list of UI names into a map keyed by entry id and writes such a map back as text. Each
 * line is checked in full before it is stored, and the first bad one ends the parse with an error
 * at its line number. Because the map is ordered, writing a parsed list sorts it by id, whatever
 * the order of the source.
 */
#include "tools/assetc/UiNameList.h"

#include "services/UiNameTable.h"

#include <map>

namespace assetc {

UiNameList::Names UiNameList::parse(const SourceFile& source) {
    Names names;
    std::map<int, int> lineOfId;
    const std::string range = "0 to " + std::to_string(UiNameTable::kEntries - 1);
    for (const SourceFile::Line& line : source.lines()) {
        const std::string& text = line.text;
        const std::size_t tab = text.find('\t');
        const std::string idText = text.substr(0, tab);
        // The limit of six digits keeps std::stoi from overflowing. A longer number gets the
        // format error, not the one about the range.
        const bool digits = !idText.empty() && idText.size() <= 6 &&
                            idText.find_first_not_of("0123456789") == std::string::npos;
        if (tab == std::string::npos || !digits) {
            throw source.error(line.number,
                               "a line is an entry id (" + range + "), a TAB and the name");
        }
        const int id = std::stoi(idText);
        if (id >= UiNameTable::kEntries) {
            throw source.error(line.number,
                               "entry id " + idText + " is outside the table (" + range + ")");
        }
        const std::string name = text.substr(tab + 1);
        if (name.empty()) {
            throw source.error(line.number, "entry " + idText + " has no name");
        }
        if (name.find('\t') != std::string::npos) {
            throw source.error(line.number, "a name has no TAB in it");
        }
        // The size is counted in bytes, not characters, and must stay below kEntrySize because the
        // NUL needs the last byte.
        if (name.size() >= UiNameTable::kEntrySize) {
            throw source.error(line.number, "the name of entry " + idText + " is " +
                                                std::to_string(name.size()) + " bytes; at most " +
                                                std::to_string(UiNameTable::kEntrySize - 1) +
                                                " fit");
        }
        // Ids are compared as numbers, so "7" and "007" are duplicates.
        if (auto seen = lineOfId.find(id); seen != lineOfId.end()) {
            throw source.error(line.number, "entry id " + idText + " again (first on line " +
                                                std::to_string(seen->second) + ")");
        }
        lineOfId.emplace(id, line.number);
        names.emplace(id, name);
    }
    return names;
}

// Checks nothing: the text parses again only if the names keep the rules that parse enforces. Ids
// come out without leading zeros.
std::string UiNameList::toSource(const Names& names) {
    std::string out;
    for (const auto& [id, name] : names) {
        out += std::to_string(id) + "\t" + name + "\n";
    }
    return out;
}

} // namespace assetc
