#include "engine/effects/ParticleSystem.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/effects/JsonDocument.h"

#include <cjson/cJSON.h>

namespace engine {
namespace {

// Frame steps arrive as floats; sixty of 1/60 s must end a one-second system.
constexpr double kTimeEpsilon = 1e-5;

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    ParticleSystem* system = engine::create<ParticleSystem>();
    if (system) {
        system->initWithFile(file);
    }
    return system;
}

bool ParticleSystem::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    file_ = file;
    duration_ = 0;
    elapsed_ = 0;
    active_ = true;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        Log::missingAsset("file", file);
        return false;
    }
    JsonDocument json;
    if (!json.parse(FileUtils::getInstance()->getStringFromFile(path))) {
        Log::error("particles: " + file + " is unreadable (" + json.error() + ")");
        return false;
    }
    const std::optional<double> duration = JsonDocument::number(json.root(), "duration");
    if (!duration) {
        Log::error("particles: " + file + " has no \"duration\"");
        return false;
    }
    duration_ = *duration < 0 ? kDurationInfinity : static_cast<float>(*duration);
    totalParticles_ =
        static_cast<int>(JsonDocument::number(json.root(), "totalParticles").value_or(0));
    emissionRate_ =
        static_cast<float>(JsonDocument::number(json.root(), "emissionRate").value_or(0));
    life_ = static_cast<float>(JsonDocument::number(json.root(), "life").value_or(0));
    textureFile_ = JsonDocument::string(json.root(), "texture").value_or("");
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than in init, so that a system taken off with cleanup and added again
    // keeps running.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && elapsed_ + kTimeEpsilon >= duration_) {
            active_ = false;
        }
    }
    if (!active_ && autoRemoveOnFinish_ && getParent()) {
        // The parent may hold the last reference: nothing may touch this after the call.
        removeFromParent();
        return;
    }
}

void ParticleSystem::resetSystem() {
    elapsed_ = 0;
    active_ = true;
}

void ParticleSystem::stopSystem() {
    active_ = false;
}

} // namespace engine
