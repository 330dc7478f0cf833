#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/effects/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

// Takes down everything a benchmark of a running scene set up: the director and its scene,
// the caches, the store and the fixed clock, so that the next benchmark starts clean.
inline void tearDownBenchEngine() {
    engine::AutoreleasePool::instance().drain();
    engine::Director::destroyInstance();
    engine::AudioEngine::end();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::SettingsStore::close();
    engine::Clock::useSystem();
    engine::Log::setSink(nullptr);
}
