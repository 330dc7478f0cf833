#include "ui/LayerSetting.h"

#include "engine/effects/AudioEngine.h"
#include "services/Settings.h"

using engine::AudioEngine;

int LayerSetting::musicId = AudioEngine::INVALID_AUDIO_ID;

bool LayerSetting::isSoundOn() {
    return getIntSetting("sound", 0) == 0;
}

bool LayerSetting::isMusicOn() {
    return getIntSetting("music", 0) == 0;
}

void LayerSetting::playBackgroundMusic() {
    if (!isMusicOn()) {
        return;
    }
    // A paused music is still ours: whoever paused it (the app going to the background)
    // resumes it, and a second copy would then play over it.
    const AudioEngine::AudioState state = AudioEngine::getState(musicId);
    if (state == AudioEngine::AudioState::Playing || state == AudioEngine::AudioState::Paused) {
        return;
    }
    musicId = AudioEngine::play2d(kMusicFile, true, 1.0f);
}
