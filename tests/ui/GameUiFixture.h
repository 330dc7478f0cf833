/*
 * Runs game UI code on the real engine without a window loop: the test steps time itself, sends
 * touches, and reads back the sounds and warnings that were recorded. The engine keeps its state
 * in singletons and statics, so SetUp puts each one used here into a known state and TearDown
 * undoes it, otherwise one test would leak into the next. A derived fixture must call this SetUp
 * before its own work and this TearDown after it.
 */
#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/effects/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "services/UiNameTable.h"
#include "ui/LayerSetting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Game code over the engine: a fresh resource root of files the test writes, a fresh
// in-memory settings store (sound and music on), a running scene stepped at 1/60 s, every
// sound that starts recorded, warnings captured, and UI names put into the built-in table
// for the test only.
class GameUiFixture : public ::testing::Test {
protected:
    struct Play {
        std::string file;
        bool loop;
        // Lets a test compare the whole list of recorded sounds with an expected one.
        bool operator==(const Play&) const = default;
    };

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("morvane-ui-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" +
                info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::FileUtils::getInstance()->setResourceRoot(dir_.string());
        engine::SettingsStore::openInMemory();
        engine::Log::resetMissingAssets();
        // This hook and the play hook below capture the fixture, so both must be cleared before it
        // is destroyed. They are set before the scene starts so that nothing it logs or plays is
        // missed.
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
        engine::AudioEngine::setPlayHook([this](const std::string& file, bool loop) {
            plays_.push_back({file, loop});
        });
        // A static that outlives the test; an id left by an earlier test would refer to a sound
        // that is gone.
        LayerSetting::musicId = engine::AudioEngine::INVALID_AUDIO_ID;
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // One step is taken here, so frame counts in the tests start with the scene already
        // running.
        frames(1);
    }
    void TearDown() override {
        // Restores in reverse order. If an entry was set twice, the second saved copy holds the
        // first test name, and only the first copy, written back last, holds the original.
        for (auto it = savedNames_.rbegin(); it != savedNames_.rend(); ++it) {
            std::memcpy(UiNameTable::data[it->first], it->second.data(), it->second.size());
        }
        // Drained while the director and the caches still exist, since objects freed here may
        // refer to them.
        engine::AutoreleasePool::instance().drain();
        engine::Director::destroyInstance();
        engine::AudioEngine::setPlayHook(nullptr);
        engine::AudioEngine::end();
        LayerSetting::musicId = engine::AudioEngine::INVALID_AUDIO_ID;
        engine::AnimationCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::SettingsStore::close();
        // Cleared late so that warnings during the shutdown above still have a place to go.
        engine::Log::setSink(nullptr);
        engine::Log::resetMissingAssets();
        std::filesystem::remove_all(dir_);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // One call is 1/60 s, so frames(60) is one second of game time.
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    void write(const std::string& name, const std::string& bytes) const {
        const auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Touches in design points.
    engine::EventDispatcher* dispatcher() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    // These three use touch id 0, so they describe a single finger: down, any moves, then up.
    void down(engine::Vec2 p) { dispatcher()->dispatchTouchBegan(0, p); }
    void move(engine::Vec2 p) { dispatcher()->dispatchTouchMoved(0, p); }
    void up(engine::Vec2 p) { dispatcher()->dispatchTouchEnded(0, p); }
    // The centre of a node's content rectangle, in design points.
    static engine::Vec2 centreOf(const engine::Node* node) {
        // Half the size is a point in the node's own space; the conversion then applies the
        // positions and scales of the node and its parents.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // Gives UI-name entry `id` the name `name` until the test ends.
    void setUiName(int id, const std::string& name) {
        // The name must be shorter than the entry so that a zero byte remains to end it. On
        // failure this leaves just the helper, and the test goes on.
        ASSERT_LT(name.size(), UiNameTable::kEntrySize);
        // Must come first: unscrambling later would garble the plain name written here, and the
        // saved copy would hold scrambled bytes.
        UiNameTable::unscrambleOnce();
        // The reference points into the vector and is valid only until the next name is added.
        auto& saved = savedNames_.emplace_back(id, Bytes{}).second;
        std::memcpy(saved.data(), UiNameTable::data[id], saved.size());
        // Clears the whole entry, or the tail of a longer name would remain: "t_ok" over
        // "Background" would read "t_okground".
        std::memset(UiNameTable::data[id], 0, UiNameTable::kEntrySize);
        std::memcpy(UiNameTable::data[id], name.data(), name.size());
    }

    std::size_t logsContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& line : logs_) {
            // Counts lines, not occurrences: a line that holds the text twice adds one.
            n += line.find(text) != std::string::npos;
        }
        return n;
    }

    using Bytes = std::array<unsigned char, UiNameTable::kEntrySize>;

    std::filesystem::path dir_;
    engine::Scene* scene_ = nullptr;
    std::vector<std::string> logs_;
    std::vector<Play> plays_;
    // The entry id and its 64 bytes as they were before the change, in the order of the changes.
    std::vector<std::pair<int, Bytes>> savedNames_;
};
