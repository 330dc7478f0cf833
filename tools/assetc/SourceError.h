#pragma once

#include <stdexcept>
#include <string>

namespace assetc {

// A fault in an input file. `what()` is the one line the tool prints for it:
// "FILE:LINE: error: MESSAGE", or "FILE: error: MESSAGE" when no line applies (line 0).
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message);
    SourceError(const std::string& file, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

} // namespace assetc
