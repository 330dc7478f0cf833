/*
 * Owns a cJSON tree and frees it on destruction, on a new parse and when another document is moved
 * in. The static lookups give nullopt when a member is absent or has another type, so callers can
 * choose their own default.
 */
#include "engine/effects/JsonDocument.h"

#include <cjson/cJSON.h>

#include <utility>

namespace engine {

JsonDocument::JsonDocument(JsonDocument&& other) noexcept
    : root_(std::exchange(other.root_, nullptr)), error_(std::move(other.error_)) {}

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
    if (this != &other) {
        // Without the self-check above, moving a document onto itself would free the tree and keep
        // the dangling pointer.
        cJSON_Delete(root_);
        root_ = std::exchange(other.root_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

JsonDocument::~JsonDocument() {
    cJSON_Delete(root_);
}

bool JsonDocument::parse(const std::string& text) {
    // Pointers obtained from the earlier root() become invalid here, even if the new text fails to
    // parse.
    cJSON_Delete(std::exchange(root_, nullptr));
    error_.clear();
    const char* end = nullptr;
    root_ = cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false);
    if (!root_) {
        const std::size_t at =
            end && end >= text.data() ? static_cast<std::size_t>(end - text.data()) : 0;
        error_ = text.empty() ? "empty file" : "not JSON at byte " + std::to_string(at);
        return false;
    }
    return true;
}

std::optional<double> JsonDocument::number(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsNumber(item)) {
        return std::nullopt;
    }
    return item->valuedouble;
}

std::optional<std::string> JsonDocument::string(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsString(item) || !item->valuestring) {
        return std::nullopt;
    }
    return std::string(item->valuestring);
}

} // namespace engine
