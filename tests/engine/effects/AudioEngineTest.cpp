/*
 * Plays generated sound files through the static AudioEngine and checks state, position and
 * callbacks against a count of Director frames. Sounds advance only as frames() runs, so an end
 * can be pinned to one frame, and no scene is needed. A sound that has ended or been stopped
 * leaves nothing behind: its id then answers State::Error, just as an id that was never given out.
 * The engine's state outlives a test, so the base TearDown ends it, which also drops hooks that
 * captured test locals.
 */
#include "EffectsFixture.h"

#include "engine/effects/AudioEngine.h"

#include <utility>

using namespace engine;
using State = AudioEngine::AudioState;

namespace {

class AudioEngineTest : public EffectsFixture {
protected:
    void SetUp() override {
        // The base call comes first because it creates the directory that write() puts files into.
        EffectsFixture::SetUp();
        write("half.wav", wav(0.5));
        write("one.wav", wav(1.0, 44100, 2));
        write("unknown.mp3", std::string(400, '\xff'));
    }
};

TEST_F(AudioEngineTest, ASoundPlayedOnceEndsAfterItsDurationInFrames) {
    struct Case {
        const char* file;
        int frames;
    };
    // The mp3 has no header we read, so it lasts the default second.
    for (const Case& c : {Case{"half.wav", 30}, Case{"one.wav", 60}, Case{"unknown.mp3", 60}}) {
        SCOPED_TRACE(c.file);
        std::vector<std::pair<int, std::string>> finished;
        const int id = AudioEngine::play2d(c.file);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        AudioEngine::setFinishCallback(
            id, [&](int which, const std::string& file) { finished.emplace_back(which, file); });
        EXPECT_EQ(AudioEngine::getState(id), State::Playing);
        EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), c.frames / 60.0f);
        // Stopping one frame short pins the end: half.wav lasts 0.5 s, so it plays through frame
        // 29 and is gone after frame 30.
        frames(c.frames - 1);
        EXPECT_EQ(AudioEngine::getState(id), State::Playing);
        EXPECT_TRUE(finished.empty());
        frames(1);
        EXPECT_EQ(AudioEngine::getState(id), State::Error);
        EXPECT_EQ(finished, (std::vector<std::pair<int, std::string>>{{id, c.file}}));
        EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN);
        // Another second of frames shows that the callback does not fire again for an id that is
        // gone.
        frames(60);
        EXPECT_EQ(finished.size(), 1u);
    }
}

TEST_F(AudioEngineTest, ALoopingSoundKeepsPlaying) {
    bool finished = false;
    const int id = AudioEngine::play2d("half.wav", true, 0.4f);
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    EXPECT_TRUE(AudioEngine::isLoop(id));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.4f);
    frames(45);
    EXPECT_EQ(AudioEngine::getState(id), State::Playing);
    // 45 frames are 0.75 s; less one full pass of 0.5 s, that leaves a position of 0.25 s.
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 0.25f, 1e-4);
    frames(600);
    EXPECT_EQ(AudioEngine::getState(id), State::Playing);
    EXPECT_FALSE(finished);

    // Turned into a once-played sound, it ends with the current pass.
    AudioEngine::setLoop(id, false);
    // After 645 frames the sound is again 0.25 s into a pass, so about 15 more frames finish it
    // and 30 are ample.
    frames(30);
    EXPECT_EQ(AudioEngine::getState(id), State::Error);
    EXPECT_TRUE(finished);
}

TEST_F(AudioEngineTest, ResumeAllResumesOnlyWhatPauseAllPaused) {
    const int music = AudioEngine::play2d("half.wav", true);
    const int paused = AudioEngine::play2d("half.wav", true);
    const int effect = AudioEngine::play2d("half.wav");
    // This one is paused before pauseAll, so resumeAll must later tell it apart from the two that
    // pauseAll itself paused.
    AudioEngine::pause(paused);
    frames(6);
    AudioEngine::pauseAll();
    for (int id : {music, paused, effect}) {
        EXPECT_EQ(AudioEngine::getState(id), State::Paused) << id;
    }
    // Paused sounds keep their place: the effect does not end while paused.
    frames(120);
    EXPECT_EQ(AudioEngine::getState(effect), State::Paused);
    EXPECT_NEAR(AudioEngine::getCurrentTime(effect), 0.1f, 1e-4);

    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), State::Playing);
    EXPECT_EQ(AudioEngine::getState(effect), State::Playing);
    EXPECT_EQ(AudioEngine::getState(paused), State::Paused);
    // The effect had played 6 of its 30 frames before the pause, so 24 remain: still playing after
    // 23, gone after one more.
    frames(23);
    EXPECT_EQ(AudioEngine::getState(effect), State::Playing);
    frames(1);
    EXPECT_EQ(AudioEngine::getState(effect), State::Error);

    // A sound paused on purpose after pauseAll stays paused too.
    AudioEngine::pauseAll();
    // The sound is already paused here, yet the explicit call still matters: it takes the sound
    // out of the set that resumeAll wakes, and only resume() starts it again.
    AudioEngine::pause(music);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), State::Paused);
    AudioEngine::resume(music);
    EXPECT_EQ(AudioEngine::getState(music), State::Playing);
}

TEST_F(AudioEngineTest, StoppedSoundsAreGoneWithoutFinishing) {
    int finished = 0;
    const int a = AudioEngine::play2d("half.wav");
    const int b = AudioEngine::play2d("half.wav", true);
    const int c = AudioEngine::play2d("one.wav");
    for (int id : {a, b, c}) {
        AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++finished; });
    }
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 3);
    AudioEngine::stop(a);
    EXPECT_EQ(AudioEngine::getState(a), State::Error);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 2);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    EXPECT_EQ(AudioEngine::getState(b), State::Error);
    // Two seconds outlast even the 1 s sound, so a callback left behind by stop() or stopAll()
    // would have shown up in the count.
    frames(120);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(AudioEngine::getState(12345), State::Error);
    AudioEngine::pause(12345); // unknown ids are ignored
    // Resuming a stopped id does not bring the sound back.
    AudioEngine::resume(a);
    EXPECT_EQ(AudioEngine::getState(a), State::Error);
}

TEST_F(AudioEngineTest, AMissingFileGetsNoIdAndIsLoggedOnce) {
    std::vector<std::string> played;
    AudioEngine::setPlayHook([&](const std::string& file, bool) { played.push_back(file); });
    EXPECT_EQ(AudioEngine::play2d("sfx/nope.wav"), AudioEngine::INVALID_AUDIO_ID);
    // The second attempt fails in the same way but adds no log line, as a missing file is reported
    // once until the fixture resets that memory.
    EXPECT_EQ(AudioEngine::play2d("sfx/nope.wav", true), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(""), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(logsContaining("missing file: sfx/nope.wav"), 1u);
    EXPECT_TRUE(played.empty());
    // 0 is a valid id, so callers must compare with INVALID_AUDIO_ID instead of testing for zero.
    EXPECT_EQ(AudioEngine::play2d("half.wav"), 0); // a failed play uses up no id
}

TEST_F(AudioEngineTest, ThePlayHookHearsEveryStartAndEndResetsTheIds) {
    std::vector<std::pair<std::string, bool>> played;
    AudioEngine::setPlayHook(
        [&](const std::string& file, bool loop) { played.emplace_back(file, loop); });
    // Ids count up from 0 in order of play, whichever file is played, and the hook hears a
    // repeated file again.
    EXPECT_EQ(AudioEngine::play2d("half.wav", true), 0);
    EXPECT_EQ(AudioEngine::play2d("one.wav"), 1);
    EXPECT_EQ(AudioEngine::play2d("half.wav"), 2);
    EXPECT_EQ(played, (std::vector<std::pair<std::string, bool>>{
                          {"half.wav", true}, {"one.wav", false}, {"half.wav", false}}));

    AudioEngine::end();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    EXPECT_EQ(AudioEngine::play2d("one.wav"), 0);
    EXPECT_EQ(played.size(), 3u); // end() drops the hook as well
}

TEST_F(AudioEngineTest, SoundsKeepTimeAcrossANewDirector) {
    AudioEngine::play2d("half.wav");
    frames(10);
    // Destroying the Director takes away the scheduler that moved the sounds on, so the next play
    // has to attach to the new one. Without that, the second sound would never end; with it, it
    // ends after its normal 30 frames.
    Director::destroyInstance();
    const int id = AudioEngine::play2d("half.wav");
    frames(29);
    EXPECT_EQ(AudioEngine::getState(id), State::Playing);
    frames(1);
    EXPECT_EQ(AudioEngine::getState(id), State::Error);
}

TEST_F(AudioEngineTest, AFinishCallbackMayStartTheNextSound) {
    std::vector<int> ended;
    std::function<void(int, const std::string&)> chain = [&](int id, const std::string&) {
        // frames() raises frame_ before it runs the loop, so a callback in the nth frame reads n.
        ended.push_back(frame_);
        if (ended.size() < 3) {
            // Starting a sound from inside a finish callback changes the engine's set of sounds
            // while it is being updated, which the engine has to withstand. The new sound must not
            // advance in the frame that started it, or the second end would come at 59 instead of
            // 60.
            AudioEngine::setFinishCallback(AudioEngine::play2d("half.wav"), chain);
        }
        AudioEngine::stop(id); // already gone: harmless
    };
    AudioEngine::setFinishCallback(AudioEngine::play2d("half.wav"), chain);
    // The size check ends the chain at the third sound, so 200 frames leave no sound running that
    // could call the local function later.
    frames(200);
    EXPECT_EQ(ended, (std::vector<int>{30, 60, 90}));
}

TEST_F(AudioEngineTest, UncachingStopsTheSoundsOfTheFile) {
    const int a = AudioEngine::play2d("half.wav", true);
    const int b = AudioEngine::play2d("one.wav", true);
    AudioEngine::uncache("half.wav");
    EXPECT_EQ(AudioEngine::getState(a), State::Error);
    EXPECT_EQ(AudioEngine::getState(b), State::Playing);
    // A file rewritten after uncaching is read again.
    write("half.wav", wav(2.0));
    // The answer is 2 s, not the 0.5 s known from the first play, which shows that uncache()
    // dropped the stored length along with the sounds.
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(AudioEngine::play2d("half.wav")), 2.0f);
    AudioEngine::uncacheAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

} // namespace
