/*
 * Gives a test a private folder on disk and helpers to write and read files in it by relative
 * name. SetUp makes the folder empty before the test body runs and TearDown deletes it. Two free
 * functions build paths into the source and build trees from macros, so code that includes this
 * header must be compiled with both macros defined.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace assetc::tests {

// A fresh temporary folder per test, with small file helpers.
class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test and process id together keep tests that run in parallel processes out of
        // each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("assetc-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        // A crashed run may have left a folder of the same name, as process ids are reused.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code the deletion reports failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string write(const std::string& name, const std::string& content) const {
        const auto p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    static std::string read(const std::string& file) {
        // A file that cannot be opened yields an empty string, not an error.
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::vector<uint8_t> readBytes(const std::string& file) {
        const std::string text = read(file);
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    std::filesystem::path dir_;
};

// The repository's own files.
inline std::string sourcePath(const std::string& relative) {
    return std::string(MORVANE_SOURCE_DIR) + "/" + relative;
}
inline std::string assetPath(const std::string& relative) {
    return std::string(MORVANE_BINARY_DIR) + "/assets/" + relative;
}

} // namespace assetc::tests
