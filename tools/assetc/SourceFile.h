#pragma once

#include "tools/assetc/SourceError.h"

#include <string>
#include <vector>

namespace assetc {

// A plain text source: UTF-8, LF line ends, TAB the only control character. Lines that
// start with '#' are comments and empty lines are skipped; every other line is kept with
// its line number. A byte-order mark at the very start is allowed and dropped.
class SourceFile {
public:
    struct Line {
        int number;
        std::string text;
    };

    // Throws SourceError naming the file and line of the first fault.
    static SourceFile read(const std::string& path);
    // The same checks on text in memory; `name` stands for the file in messages.
    static SourceFile fromText(const std::string& name, const std::string& text);

    const std::string& name() const { return name_; }
    const std::vector<Line>& lines() const { return lines_; }

    // An error at one line of this file.
    SourceError error(int line, const std::string& message) const {
        return SourceError(name_, line, message);
    }

private:
    std::string name_;
    std::vector<Line> lines_;
};

} // namespace assetc
