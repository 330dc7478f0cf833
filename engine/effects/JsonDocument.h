#pragma once

#include <optional>
#include <string>

struct cJSON;

namespace engine {

// Owns a parsed JSON tree (the effect files are JSON), with the few lookups they need.
class JsonDocument {
public:
    JsonDocument() = default;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    JsonDocument(JsonDocument&& other) noexcept;
    JsonDocument& operator=(JsonDocument&& other) noexcept;
    ~JsonDocument();

    // False with error() saying where the text stops being JSON.
    bool parse(const std::string& text);
    const cJSON* root() const { return root_; }
    const std::string& error() const { return error_; }

    static std::optional<double> number(const cJSON* object, const char* key);
    static std::optional<std::string> string(const cJSON* object, const char* key);

private:
    cJSON* root_ = nullptr;
    std::string error_;
};

} // namespace engine
