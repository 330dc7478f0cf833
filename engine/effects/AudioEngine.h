#pragma once

#include <functional>
#include <string>

namespace engine {

// The game's sound system. Nothing is heard on the desktop, but every sound keeps the state
// a real player would report: it plays for the length of its file (read from WAV and Ogg
// Vorbis headers, else taken as one second), advances with the frames, and a sound played
// once is gone when it ends. The first play puts `update` on the director's scheduler.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;

    enum class AudioState { Error = -1, Initializing, Playing, Paused };

    using FinishCallback = std::function<void(int audioId, const std::string& file)>;
    // Told of every sound that starts (the host writes them into its transcript).
    using PlayHook = std::function<void(const std::string& file, bool loop)>;

    // The new sound's id (ids count up from 0), or INVALID_AUDIO_ID for a missing file.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    static void stop(int audioId);
    static void stopAll();
    static void pause(int audioId);
    static void resume(int audioId);
    // Pauses every playing sound; resumeAll resumes only the sounds pauseAll paused.
    static void pauseAll();
    static void resumeAll();

    // Error for an id that is not (or no longer) a sound.
    static AudioState getState(int audioId);
    static float getDuration(int audioId);
    static float getCurrentTime(int audioId);
    static void setLoop(int audioId, bool loop);
    static bool isLoop(int audioId);
    static void setVolume(int audioId, float volume);
    static float getVolume(int audioId);
    // Called when a sound played once reaches its end (not when it is stopped).
    static void setFinishCallback(int audioId, FinishCallback callback);
    // Number of sounds that exist (playing or paused).
    static int getPlayingAudioCount();

    // Reads a file's length ahead of its first play.
    static void preload(const std::string& file);
    // Forgets the lengths read so far; the sounds of those files stop.
    static void uncache(const std::string& file);
    static void uncacheAll();

    static void setPlayHook(PlayHook hook);

    // Advances the playing sounds; the scheduler calls it every frame.
    static void update(float dt);
    // Stops everything, forgets every file and callback and starts ids from 0 again.
    static void end();
};

} // namespace engine
