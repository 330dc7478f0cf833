/*
 * Gives a test its own folder on disk, asset singletons rebuilt from nothing, and log lines
 * collected in memory. A test writes files below root_, asks the engine for them by relative name,
 * then compares both the results and lines_. SetUp has to run before the first asset call, because
 * it points FileUtils at the folder.
 */
#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine::testing {

// A fresh resource root in a temporary folder, clean asset singletons and a captured log.
class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite name, test name and process id together keep tests that run in parallel processes
        // out of one another's folders.
        root_ = std::filesystem::temp_directory_path() /
                ("morvane-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        // A run that died before TearDown can leave a folder with the same name, and its old files
        // would satisfy lookups that ought to fail.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // The reset comes before setResourceRoot, since destroying FileUtils afterwards would
        // throw away the instance that holds the new root.
        resetSingletons();
        FileUtils::getInstance()->setResourceRoot(root_.string());
        Log::resetMissingAssets();
        Log::setSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        Log::setSink(nullptr);
        Log::resetMissingAssets();
        Director::destroyInstance();
        resetSingletons();
        // Objects made outside a frame wait in the pool; free them so that leak checks see
        // only real leaks.
        AutoreleasePool::instance().drain();
        AutoreleasePool::instance().drain();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static void resetSingletons() {
        AnimationCache::destroyInstance();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }

    // Writes `content` at `relative` under the root, making folders; returns the full path.
    std::string write(const std::string& relative, const std::string& content) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the path is returned. Binary mode keeps line endings as given.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // The smallest header a PNG reader needs: signature and IHDR.
    static std::string pngBytes(uint32_t w, uint32_t h) {
        std::string b = "\x89PNG\r\n\x1a\n";
        // The explicit length keeps the leading zero bytes, at which a plain literal would end.
        // 0x0d is 13, the size of the IHDR data: 4 + 4 + 5.
        b += std::string("\0\0\0\x0d", 4) + "IHDR";
        // Most significant byte first: 70000 is 0x00011170 and becomes 00 01 11 70.
        for (uint32_t v : {w, h}) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                b.push_back(char((v >> shift) & 0xff));
            }
        }
        // The checksum stays zero, so these bytes suit a reader that does not verify it.
        b += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0'); // depth..crc
        return b;
    }

    std::string writePng(const std::string& relative, uint32_t w, uint32_t h) const {
        return write(relative, pngBytes(w, h));
    }

    // Counts lines, not hits: a line that holds the needle twice counts once.
    std::size_t countLines(const std::string& needle) const {
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
                return l.find(needle) != std::string::npos;
            }));
    }

    std::string allLines() const {
        std::string out;
        for (const auto& l : lines_) {
            out += l + "\n";
        }
        return out;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }

    std::filesystem::path root_;
    std::vector<std::string> lines_;
};

} // namespace engine::testing
