// The notice popup on the shipped asset tree: its scene, pictures, sounds and texts exist.

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/effects/AudioEngine.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "services/Localization.h"
#include "ui/LayerNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs without a fixture, so it sets up the log, settings, assets and director itself and takes
// them down again at the end. Every message of Warning level or above is collected and fails the
// test.
TEST(ShippedNotice, OpensAndClosesWithNothingMissing) {
    std::vector<std::string> problems;
    engine::Log::resetMissingAssets();
    engine::Log::setSink([&](engine::LogLevel level, const std::string& text) {
        if (level >= engine::LogLevel::Warning) {
            problems.push_back(text);
        }
    });
    engine::SettingsStore::openInMemory();
    // The root has to be set before the sprite sheet and the string table are loaded, as both come
    // from the asset tree.
    engine::FileUtils::getInstance()->setResourceRoot(std::string(MORVANE_BINARY_DIR) + "/assets");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("RoRestri_wai_russian.plist");
    loadStringTable();

    engine::Scene* scene = engine::Scene::create();
    auto* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);

    LayerNotice* notice = LayerNotice::create();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->init("RoRestri_beep_examination.csb", 17, 0, 3, 1));
    scene->addChild(notice, 10);
    ASSERT_NE(notice->getBodyText(), nullptr);
    EXPECT_FALSE(notice->getBodyText()->getString().empty());
    // Forty frames, two thirds of a second, let the opening play out before close is called; the
    // closing gets as many.
    for (int i = 0; i < 40; ++i) {
        director->mainLoop(1.0f / 60);
    }
    notice->close();
    for (int i = 0; i < 40; ++i) {
        director->mainLoop(1.0f / 60);
    }
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "the notice did not remove itself";
    // front() on an empty vector would be undefined, but the streamed message is evaluated only
    // when the check fails, and then there is at least one entry.
    EXPECT_TRUE(problems.empty()) << problems.front();

    engine::Director::destroyInstance();
    engine::AudioEngine::end();
    engine::SpriteFrameCache::destroyInstance();
    engine::SettingsStore::close();
    // The sink refers to the local problems list, so it must be gone before the function returns.
    engine::Log::setSink(nullptr);
}

} // namespace
