#pragma once

#include <string>
#include <vector>

// A board event's composite state: decimal integers joined by "*" under one settings key.
class SavedRecord {
public:
    // The record under `key`, at least `size` values long (missing values are 0). A text of
    // fewer than two fields is no record and reads as all zeros; a field that is not a
    // number reads as 0 with a log line. Empty fields are skipped.
    static std::vector<int> load(const char* key, std::size_t size);
    static void save(const char* key, const std::vector<int>& values);
    static std::string join(const std::vector<int>& values);
};
