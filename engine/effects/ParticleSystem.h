#pragma once

#include "engine/nodes/Node.h"

#include <string>

namespace engine {

// A particle effect from one of our particle files (docs/effects-formats.md). Nothing is
// drawn; the system keeps its timing: it starts active, runs for its duration (or until
// stopped when the duration is kDurationInfinity) and then finishes, removing itself from
// its parent when asked to. A missing or unreadable file gives a system of duration 0 that
// finishes on its first frame.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    static ParticleSystem* create(const std::string& file);
    bool init() override;
    // Runs on a system whose init() succeeded; false when the file gave nothing usable (the
    // system then keeps the safe default).
    bool initWithFile(const std::string& file);

    void onEnter() override;
    void update(float dt) override;

    // Starts over from the beginning.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // Seconds the system has run since it started (or was reset).
    float getElapsed() const { return static_cast<float>(elapsed_); }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    const std::string& getFile() const { return file_; }
    int getTotalParticles() const { return totalParticles_; }
    float getEmissionRate() const { return emissionRate_; }
    float getLife() const { return life_; }
    const std::string& getTextureFile() const { return textureFile_; }

private:
    std::string file_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    int totalParticles_ = 0;
    float emissionRate_ = 0;
    float life_ = 0;
    std::string textureFile_;
};

} // namespace engine
