/*
 * Plays a named effect as a 2D sound, unless the name is null or sound is off.
 */
#include "services/Sound.h"

#include "engine/base/Log.h"
#include "engine/effects/AudioEngine.h"
#include "ui/LayerSetting.h"

#include <string>

int playEffect(const char* name) {
    if (name == nullptr) {
        engine::Log::warning("playEffect: no effect name");
        return engine::AudioEngine::INVALID_AUDIO_ID;
    }
    // Asked on every call, so a changed setting applies from the next effect.
    if (!LayerSetting::isSoundOn()) {
        return engine::AudioEngine::INVALID_AUDIO_ID;
    }
    return engine::AudioEngine::play2d(std::string("resolution/") + name + ".ogg", false, 1.0f);
}
