#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "services/TextTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A table file's bytes as they are shipped.
inline std::vector<unsigned char> scrambled(const std::string& plain) {
    std::vector<unsigned char> out;
    for (char c : plain) {
        out.push_back(static_cast<unsigned char>(c) ^ TextTable::kScrambleByte);
    }
    return out;
}

// Text tests run on table files they write, scrambled, into a fresh resource root, with a
// fresh in-memory settings store (language 0) and the warnings captured.
class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("morvane-texts-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" +
                info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "wood");
        engine::FileUtils::getInstance()->setResourceRoot(dir_.string());
        engine::SettingsStore::openInMemory();
        engine::Log::resetMissingAssets();
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
        TextTable::clearCache();
    }
    void TearDown() override {
        TextTable::clearCache();
        engine::FileUtils::destroyInstance();
        engine::SettingsStore::close();
        engine::Log::setSink(nullptr);
        engine::Log::resetMissingAssets();
        std::filesystem::remove_all(dir_);
    }

    // Writes `plain`, scrambled, as "wood/<name>".
    void writeTable(const std::string& name, const std::string& plain) const {
        const auto bytes = scrambled(plain);
        std::ofstream(dir_ / "wood" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::size_t logsContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& line : logs_) {
            n += line.find(text) != std::string::npos;
        }
        return n;
    }

    std::filesystem::path dir_;
    std::vector<std::string> logs_;
};
