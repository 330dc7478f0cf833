/*
 * Gives the effect tests a private directory, a captured log, a frame clock and writers for binary
 * test files. SetUp points the engine's singletons at the directory and TearDown takes them down
 * again, so a derived class calls the base SetUp before its own work and the base TearDown after
 * it. Time passes only through frames().
 */
#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/effects/AudioEngine.h"
#include "engine/effects/GLProgramState.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Effect tests run on files they write into a fresh resource root, with the log captured and
// every effect singleton reset afterwards.
class EffectsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name keep tests that run in parallel apart; clearing the
        // directory first removes what an aborted run may have left.
        dir_ = std::filesystem::temp_directory_path() /
               ("morvane-effects-" + std::to_string(getpid()) + "-" + info->test_suite_name() +
                "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::FileUtils::getInstance()->setResourceRoot(dir_.string());
        // Missing files are reported once, so a name reported by an earlier test would otherwise
        // stay silent in this one.
        engine::Log::resetMissingAssets();
        // Lines below Warning are dropped, so a test may demand an empty logs_ despite
        // informational output.
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
    }
    void TearDown() override {
        engine::AudioEngine::end();
        // Cached program states can hold textures, so they go before the texture cache.
        engine::GLProgramState::purgeCache();
        engine::Director::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        // The sink captures this fixture and must be removed before the fixture is destroyed.
        engine::Log::setSink(nullptr);
        engine::Log::resetMissingAssets();
        std::filesystem::remove_all(dir_);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    // A node on a running scene, entered, to hold the effects under test (the scene itself
    // has a camera among its children).
    engine::Node* runStage() {
        // One frame runs so that the scene has entered, then the counter restarts so that tests
        // count from here. The scene owns the returned node, so the pointer is good only while
        // that scene lives.
        engine::Scene* scene = engine::Scene::create();
        engine::Node* stage = engine::Node::create();
        scene->addChild(stage);
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        frame_ = 0;
        return stage;
    }
    void write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the file is complete for the
        // next line. Only dir_ itself exists, so names must not contain a subdirectory.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::size_t logsContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& line : logs_) {
            // Adds one per matching line, however often the text occurs in it.
            n += line.find(text) != std::string::npos;
        }
        return n;
    }

    // Shifts give little-endian bytes, as WAV and Ogg require, on any host.
    static void put16(std::string& out, uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }
    static void put32(std::string& out, uint32_t v) {
        put16(out, static_cast<uint16_t>(v & 0xffff));
        put16(out, static_cast<uint16_t>(v >> 16));
    }
    // A PCM WAV file of silence; `extraChunk` goes between "fmt " and "data".
    static std::string wav(double seconds, uint32_t rate = 8000, uint16_t channels = 1,
                           uint16_t bits = 16, const std::string& extraChunk = "") {
        const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
        // Adding a half rounds to the nearest frame. With the defaults, 0.5 s gives 4000 frames of
        // 2 bytes, or 8000 bytes of data.
        const uint32_t frameCount = static_cast<uint32_t>(seconds * rate + 0.5);
        const uint32_t dataSize = frameCount * blockAlign;
        std::string out = "RIFF";
        // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk,
        // any extra chunk, and 8 for the data header before the samples. An extra chunk must bring
        // its own header and padding.
        put32(out, static_cast<uint32_t>(4 + 24 + extraChunk.size() + 8 + dataSize));
        out += "WAVEfmt ";
        put32(out, 16);
        put16(out, 1); // PCM
        put16(out, channels);
        put32(out, rate);
        put32(out, rate * blockAlign);
        put16(out, blockAlign);
        put16(out, bits);
        out += extraChunk;
        out += "data";
        put32(out, dataSize);
        out += std::string(dataSize, '\0');
        return out;
    }

    std::filesystem::path dir_;
    std::vector<std::string> logs_;
    int frame_ = 0;
};
