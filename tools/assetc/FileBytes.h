#pragma once

#include <string>
#include <vector>

namespace assetc {

// Whole-file reads and writes. A write goes to a temporary file beside the target that is
// renamed over it at the end, so a failed run never leaves half a file for the build to
// take as up to date.
class FileBytes {
public:
    // Throws SourceError naming the file when it cannot be read.
    static std::vector<unsigned char> read(const std::string& path);
    static std::string readText(const std::string& path);

    // Makes the missing folders; throws SourceError naming the file when it cannot write.
    static void write(const std::string& path, const std::vector<unsigned char>& bytes);
    static void write(const std::string& path, const std::string& text);
};

} // namespace assetc
