/*
 * Simulates sound playback by counting time against each file's length. Playing a file resolves
 * its path, looks up its duration, stores a sound under a new id and makes sure the per-frame
 * update is scheduled. The other calls find that sound by id and change or report its state, and
 * unknown ids have no effect or yield a fallback value. The update advances playing sounds, wraps
 * looping ones, and removes finished ones before running their callbacks. All state lives in one
 * process-wide mixer that outlasts any single director.
 */
#include "engine/effects/AudioEngine.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/effects/AudioFileInfo.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr double kDefaultDuration = 1.0;
// Frame steps arrive as floats; sixty of 1/60 s must end a one-second sound.
constexpr double kTimeEpsilon = 1e-5;
constexpr const char* kScheduleKey = "AudioEngine::update";

struct Sound {
    std::string file;     // as the game named it
    std::string fullPath; // as found
    bool loop = false;
    float volume = 1.0f;
    double duration = kDefaultDuration;
    double elapsed = 0;
    AudioEngine::AudioState state = AudioEngine::AudioState::Playing;
    // True only while the sound is paused because of pauseAll; pause, resume and resumeAll all
    // clear it.
    bool pausedByPauseAll = false;
    AudioEngine::FinishCallback onFinish;
};

struct Mixer {
    // Ordered by id, so sounds that end in the same frame get their callbacks in the order they
    // were started.
    std::map<int, Sound> sounds;
    int nextId = 0;
    std::unordered_map<std::string, double> durations; // by full path
    AudioEngine::PlayHook hook;
    // The scheduler's target for our update: any address that is ours alone.
    char scheduleTarget = 0;
};

Mixer& audio() {
    static Mixer s;
    return s;
}

// The pointer stays valid while other sounds are added or removed, but not after this sound itself
// is erased.
Sound* findSound(int id) {
    auto& sounds = audio().sounds;
    auto it = sounds.find(id);
    return it == sounds.end() ? nullptr : &it->second;
}

double durationOf(const std::string& fullPath) {
    auto& durations = audio().durations;
    if (auto it = durations.find(fullPath); it != durations.end()) {
        return it->second;
    }
    const double duration = AudioFileInfo::readDuration(fullPath).value_or(kDefaultDuration);
    // The fallback length is cached too, so a file without a readable length is not opened again
    // until its entry is dropped.
    durations.emplace(fullPath, duration);
    return duration;
}

// Scheduled on the director that exists now; a director made later (tests, the host's
// restart) gets the update again with its first sound.
void ensureScheduled() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    void* target = &audio().scheduleTarget;
    if (!scheduler->isScheduled(kScheduleKey, target)) {
        scheduler->schedule([](float dt) { AudioEngine::update(dt); }, target, 0.0f, false,
                            kScheduleKey);
    }
}

} // namespace

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    // A missing file uses up no id and does not reach the play hook.
    if (fullPath.empty()) {
        Log::missingAsset("file", file);
        return INVALID_AUDIO_ID;
    }
    Mixer& s = audio();
    const int id = s.nextId++;
    Sound sound;
    sound.file = file;
    sound.fullPath = fullPath;
    sound.loop = loop;
    sound.volume = std::clamp(volume, 0.0f, 1.0f);
    sound.duration = durationOf(fullPath);
    s.sounds.emplace(id, std::move(sound));
    ensureScheduled();
    // The sound is already stored and scheduled here, so the hook can query or stop it; in the
    // latter case the returned id no longer names a sound.
    if (s.hook) {
        // A copy: the hook may replace itself.
        PlayHook hook = s.hook;
        hook(file, loop);
    }
    return id;
}

void AudioEngine::stop(int audioId) {
    // The finish callback is destroyed with the sound and is not called.
    audio().sounds.erase(audioId);
}

void AudioEngine::stopAll() {
    audio().sounds.clear();
}

void AudioEngine::pause(int audioId) {
    if (Sound* sound = findSound(audioId)) {
        // Paused on purpose now: a later resumeAll must leave it paused.
        sound->pausedByPauseAll = false;
        sound->state = AudioState::Paused;
    }
}

void AudioEngine::resume(int audioId) {
    if (Sound* sound = findSound(audioId); sound && sound->state == AudioState::Paused) {
        sound->pausedByPauseAll = false;
        sound->state = AudioState::Playing;
    }
}

void AudioEngine::pauseAll() {
    for (auto& [id, sound] : audio().sounds) {
        // Sounds that are already paused are skipped, so one paused by hand stays unflagged and a
        // repeated pauseAll keeps earlier flags.
        if (sound.state == AudioState::Playing) {
            sound.state = AudioState::Paused;
            sound.pausedByPauseAll = true;
        }
    }
}

void AudioEngine::resumeAll() {
    for (auto& [id, sound] : audio().sounds) {
        if (sound.pausedByPauseAll) {
            sound.pausedByPauseAll = false;
            sound.state = AudioState::Playing;
        }
    }
}

AudioEngine::AudioState AudioEngine::getState(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? sound->state : AudioState::Error;
}

float AudioEngine::getDuration(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? static_cast<float>(sound->duration) : TIME_UNKNOWN;
}

float AudioEngine::getCurrentTime(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? static_cast<float>(sound->elapsed) : TIME_UNKNOWN;
}

void AudioEngine::setLoop(int audioId, bool loop) {
    if (Sound* sound = findSound(audioId)) {
        sound->loop = loop;
    }
}

bool AudioEngine::isLoop(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound && sound->loop;
}

void AudioEngine::setVolume(int audioId, float volume) {
    if (Sound* sound = findSound(audioId)) {
        sound->volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

float AudioEngine::getVolume(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? sound->volume : 0.0f;
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    if (Sound* sound = findSound(audioId)) {
        sound->onFinish = std::move(callback);
    }
}

int AudioEngine::getPlayingAudioCount() {
    return static_cast<int>(audio().sounds.size());
}

void AudioEngine::preload(const std::string& file) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        Log::missingAsset("file", file);
        return;
    }
    // Called only to fill the cache; the value itself is not needed.
    durationOf(fullPath);
}

void AudioEngine::uncache(const std::string& file) {
    Mixer& s = audio();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    for (auto it = s.sounds.begin(); it != s.sounds.end();) {
        // Matching the path also catches sounds started under another name for the same file. If
        // the file is no longer found, the path is empty and only the name can match, since stored
        // paths are never empty.
        it = it->second.file == file || it->second.fullPath == fullPath ? s.sounds.erase(it)
                                                                        : std::next(it);
    }
    s.durations.erase(fullPath);
}

// Unlike end, this keeps the id counter, the play hook and the scheduled update.
void AudioEngine::uncacheAll() {
    Mixer& s = audio();
    s.sounds.clear();
    s.durations.clear();
}

void AudioEngine::setPlayHook(PlayHook hook) {
    audio().hook = std::move(hook);
}

void AudioEngine::update(float dt) {
    Mixer& s = audio();
    struct Finished {
        int id;
        std::string file;
        FinishCallback onFinish;
    };
    std::vector<Finished> finished;
    for (auto it = s.sounds.begin(); it != s.sounds.end();) {
        Sound& sound = it->second;
        if (sound.state != AudioState::Playing) {
            ++it;
            continue;
        }
        sound.elapsed += dt;
        if (sound.elapsed + kTimeEpsilon < sound.duration) {
            ++it;
            continue;
        }
        if (sound.loop) {
            // The overshoot carries into the next round: at length 1.0, an elapsed 2.3 becomes
            // 0.3, even across several rounds. A zero length is handled apart because fmod by zero
            // gives NaN.
            sound.elapsed = sound.duration > 0 ? std::fmod(sound.elapsed, sound.duration) : 0;
            ++it;
            continue;
        }
        // The id, name and callback are saved before the erase, so inside its own callback the
        // sound already reports Error as its state.
        finished.push_back({it->first, sound.file, std::move(sound.onFinish)});
        it = s.sounds.erase(it);
    }
    // Callbacks run once the sounds are settled: they may play, stop or end everything, and
    // a sound they start first advances with the next frame.
    for (Finished& f : finished) {
        if (f.onFinish) {
            f.onFinish(f.id, f.file);
        }
    }
}

void AudioEngine::end() {
    Mixer& s = audio();
    // Asking for the instance would create a director just to unschedule from it, so its existence
    // is checked first.
    if (Director::hasInstance()) {
        Director::getInstance()->getScheduler()->unschedule(kScheduleKey, &s.scheduleTarget);
    }
    s.sounds.clear();
    s.durations.clear();
    // Ids are reused from here on, so an id kept from before this call may come to name a
    // different sound.
    s.nextId = 0;
    s.hook = nullptr;
}

} // namespace engine
