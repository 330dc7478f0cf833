#include "tools/assetc/JsonSource.h"

#include "tools/assetc/SourceError.h"

#include <algorithm>

namespace assetc {

JsonSource::Document JsonSource::parse(const std::string& text, const std::string& file) {
    const char* end = nullptr;
    Document doc(cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, &end, true),
                 &cJSON_Delete);
    if (!doc) {
        const std::size_t offset = end ? static_cast<std::size_t>(end - text.c_str()) : 0;
        const auto upTo = text.begin() + static_cast<long>(std::min(offset, text.size()));
        const int line = 1 + static_cast<int>(std::count(text.begin(), upTo, '\n'));
        throw SourceError(file, line, "malformed JSON at byte offset " + std::to_string(offset));
    }
    return doc;
}

} // namespace assetc
