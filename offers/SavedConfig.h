#pragma once

#include <string>
#include <vector>

// A feature's composite saved state: decimal integers joined by "*" under one key.
class SavedConfig {
public:
    // The integers under `key`, exactly `size` of them: a piece that is not a number (an
    // empty one included) counts 0, missing pieces are 0, pieces beyond `size` are dropped.
    // A number beyond the int range stops at its end.
    static std::vector<int> load(const char* key, std::size_t size);
    static void save(const char* key, const std::vector<int>& values);

    // The pieces of `text` between the "*" separators, empty ones kept in their place.
    static std::vector<int> parse(const std::string& text, std::size_t size);
    static std::string join(const std::vector<int>& values);
};
