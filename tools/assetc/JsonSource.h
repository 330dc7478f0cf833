#pragma once

#include <cjson/cJSON.h>

#include <memory>
#include <string>

namespace assetc {

// A JSON source file parsed whole, as the game's loaders read it.
class JsonSource {
public:
    using Document = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

    // The terminating NUL is part of the buffer, so trailing junk is an error. Throws
    // SourceError naming `file`, the line and the byte offset where the text stops being JSON.
    static Document parse(const std::string& text, const std::string& file);
};

} // namespace assetc
