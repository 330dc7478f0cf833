/*
 * Formats an input fault as the text of a std::runtime_error and keeps its parts for callers.
 */
#include "tools/assetc/SourceError.h"

namespace assetc {
namespace {

std::string format(const std::string& file, int line, const std::string& message) {
    std::string where = file;
    if (line > 0) {
        where += ":" + std::to_string(line);
    }
    return where + ": error: " + message;
}

} // namespace

// The base is built before the members, so format must be given the parameters, not file_ or
// message_.
SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(format(file, line, message)), file_(file), line_(line), message_(message) {
}

SourceError::SourceError(const std::string& file, const std::string& message)
    : SourceError(file, 0, message) {}

} // namespace assetc
