#include "services/TextTable.h"

std::vector<std::vector<std::string>> TextTable::parse(const std::vector<unsigned char>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char b : bytes) {
        text.push_back(static_cast<char>(b ^ kScrambleByte));
    }
    std::size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        pos = 3;
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\t') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            cell.push_back(c == '#' ? '\n' : c);
        }
    }
    return rows;
}
