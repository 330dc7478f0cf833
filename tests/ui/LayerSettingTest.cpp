/*
 * Checks the stored sound and music switches and the one background track that LayerSetting keeps.
 * Each test changes the settings or the state of the audio engine, calls playBackgroundMusic, and
 * then compares the fixture's plays_ list and LayerSetting::musicId with what should have been
 * started.
 */
#include "ui/LayerSetting.h"

#include "engine/effects/AudioEngine.h"
#include "services/Settings.h"
#include "tests/ui/GameUiFixture.h"

#include <optional>

namespace {

using engine::AudioEngine;

class LayerSettingTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        write(LayerSetting::kMusicFile, "");
    }
    // The record expected for each start of the music, so comparing plays_ with it checks the file
    // as well as the count.
    const Play music{LayerSetting::kMusicFile, true};
};

TEST_F(LayerSettingTest, SwitchesAreOnOnlyAtZero) {
    // A missing value counts as on, like 0; every other number tried, including -1, counts as off.
    const std::pair<std::optional<int>, bool> cases[] = {
        {std::nullopt, true}, {0, true}, {1, false}, {2, false}, {-1, false}};
    for (const auto& [stored, on] : cases) {
        // A new store for each case keeps a value written by an earlier case from answering for
        // this one.
        engine::SettingsStore::openInMemory();
        if (stored) {
            setIntSetting("sound", *stored);
            setIntSetting("music", *stored);
        }
        EXPECT_EQ(LayerSetting::isSoundOn(), on) << stored.value_or(99);
        EXPECT_EQ(LayerSetting::isMusicOn(), on) << stored.value_or(99);
    }
}

TEST_F(LayerSettingTest, MusicStartsOnceAndAgainOnlyWhenGone) {
    LayerSetting::playBackgroundMusic();
    const int first = LayerSetting::musicId;
    ASSERT_NE(first, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(plays_, std::vector<Play>{music});
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(first), 1.0f);

    frames(120); // well past the file's length: it loops
    LayerSetting::playBackgroundMusic();
    EXPECT_EQ(plays_.size(), 1u) << "started while playing";

    // A paused track is not in the Playing state but still exists, so it must not be taken for a
    // finished one.
    AudioEngine::pauseAll(); // the app in the background
    LayerSetting::playBackgroundMusic();
    AudioEngine::resumeAll();
    EXPECT_EQ(plays_.size(), 1u) << "a paused music was doubled";
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 1);

    AudioEngine::stop(first);
    LayerSetting::playBackgroundMusic();
    EXPECT_EQ(plays_, (std::vector<Play>{music, music}));
    EXPECT_NE(LayerSetting::musicId, first);
    EXPECT_EQ(AudioEngine::getState(LayerSetting::musicId), AudioEngine::AudioState::Playing);
}

TEST_F(LayerSettingTest, MusicOffStartsNothing) {
    setIntSetting("music", 1);
    LayerSetting::playBackgroundMusic();
    EXPECT_TRUE(plays_.empty());
    EXPECT_EQ(LayerSetting::musicId, AudioEngine::INVALID_AUDIO_ID);

    setIntSetting("music", 0);
    LayerSetting::playBackgroundMusic();
    // Stopping the track first means the unchanged count below can only be due to the switch, not
    // to music still playing.
    AudioEngine::stop(LayerSetting::musicId);
    setIntSetting("music", 1);
    LayerSetting::playBackgroundMusic();
    EXPECT_EQ(plays_.size(), 1u) << "restarted with music off";
}

} // namespace
