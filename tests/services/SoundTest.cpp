#include "services/Sound.h"

#include "engine/effects/AudioEngine.h"
#include "services/Settings.h"
#include "tests/ui/GameUiFixture.h"

namespace {

using engine::AudioEngine;

class SoundTest : public GameUiFixture {};

TEST_F(SoundTest, EffectsPlayOnceOnlyWithSoundOn) {
    write("resolution/RoRestri_dif_spoon.ogg", "");
    const int id = playEffect("RoRestri_dif_spoon");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(plays_, (std::vector<Play>{{"resolution/RoRestri_dif_spoon.ogg", false}}));
    EXPECT_FALSE(AudioEngine::isLoop(id));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 1.0f);

    setIntSetting("sound", 1);
    EXPECT_EQ(playEffect("RoRestri_dif_spoon"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(plays_.size(), 1u) << "played with sound off";
}

TEST_F(SoundTest, AMissingEffectIsLoggedAndGivesNoId) {
    EXPECT_EQ(playEffect("RoRestri_none"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(playEffect(nullptr), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(plays_.empty());
    EXPECT_EQ(logsContaining("resolution/RoRestri_none.ogg"), 1u);
    EXPECT_EQ(logs_.size(), 2u);
}

} // namespace
