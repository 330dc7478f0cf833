#pragma once

#include "engine/nodes/Layer.h"

// The settings dialog. The sound and music switches it shows are stored under "sound" and
// "music" (0 on, 1 off) and read by the whole game through the statics here.
class LayerSetting : public engine::Layer {
public:
    static constexpr const char* kMusicFile = "resolution/RoRestri_fil_orange.mp3";

    static bool isSoundOn();
    static bool isMusicOn();

    // Starts the background music, looping at full volume, when music is on and the music
    // started last is gone (never started, stopped, or its file was missing). A music that
    // is paused (the app in the background) is left to be resumed rather than doubled.
    static void playBackgroundMusic();

    // The audio id of the music started last; -1 until music first starts.
    static int musicId;
};
