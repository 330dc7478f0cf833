/*
 * Loads particle descriptions from JSON and checks when a system stops and when it leaves its
 * parent, counted in frames. The frame that uses up the duration makes the system inactive and, if
 * auto-removal is on, also detaches it, which may destroy it. Tests that look at a system after
 * its removal therefore hold a RefPtr, while those with a raw pointer ask only the stage. Systems
 * are created after runStage(), so no frame runs before they have a parent.
 */
#include "EffectsFixture.h"

#include "engine/effects/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // The burst lasts 30 frames. Its particle life of 0.3 s does not extend that.
        write("burst.json", R"({"duration": 0.5, "totalParticles": 40, "emissionRate": 80,
                                "life": 0.3, "texture": "fx/spark.png"})");
        write("smoke.json", R"({"duration": -1})");
    }
};

TEST_F(ParticleSystemTest, AutoRemovesItselfWhenItsDurationIsOver) {
    Node* stage = runStage();
    // The reference keeps the system alive after the stage lets go, so its parent can still be
    // queried.
    RefPtr<ParticleSystem> burst = ParticleSystem::create("burst.json");
    ASSERT_TRUE(burst);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_EQ(burst->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 80);
    EXPECT_FLOAT_EQ(burst->getLife(), 0.3f);
    EXPECT_EQ(burst->getTextureFile(), "fx/spark.png");
    burst->setAutoRemoveOnFinish(true);
    stage->addChild(burst.get());
    frames(29);
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getParent(), stage);
    frames(1);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), nullptr);
    // The description names a texture that does not exist here, and loading it must not log a
    // warning.
    EXPECT_TRUE(logs_.empty());
}

TEST_F(ParticleSystemTest, TheLastReferenceMayGoWithTheRemoval) {
    Node* stage = runStage();
    ParticleSystem* burst = ParticleSystem::create("burst.json");
    burst->setAutoRemoveOnFinish(true);
    stage->addChild(burst);
    // The burst ends at frame 30, so after this line its pointer must not be used.
    frames(40); // the stage held the only reference; the sanitizer checks nothing used it after
    EXPECT_EQ(stage->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveItStaysStoppedAndCanStartOver) {
    Node* stage = runStage();
    ParticleSystem* burst = ParticleSystem::create("burst.json");
    stage->addChild(burst);
    frames(60);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), stage);
    // The clock stops with the system: 60 frames have passed, but it reads 0.5 s, not 1 s.
    EXPECT_NEAR(burst->getElapsed(), 0.5f, 1e-4);

    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getElapsed(), 0.0f);
    // A reset gives the full 30 frames again, with nothing carried over from the first run.
    frames(29);
    EXPECT_TRUE(burst->isActive());
    frames(1);
    EXPECT_FALSE(burst->isActive());

    // Stopping early finishes it too: an auto-removing system leaves on the next frame.
    burst->resetSystem();
    burst->setAutoRemoveOnFinish(true);
    frames(5);
    burst->stopSystem();
    // stopSystem() does not detach the node itself, so a caller can still use it until the next
    // frame runs.
    EXPECT_EQ(burst->getParent(), stage);
    frames(1);
    EXPECT_EQ(stage->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, AnEndlessSystemRunsUntilStopped) {
    Node* stage = runStage();
    ParticleSystem* smoke = ParticleSystem::create("smoke.json");
    smoke->setAutoRemoveOnFinish(true);
    stage->addChild(smoke);
    EXPECT_EQ(smoke->getDuration(), ParticleSystem::kDurationInfinity);
    frames(600);
    EXPECT_TRUE(smoke->isActive());
    // Elapsed time is counted for an endless system too; the wider tolerance allows for rounding
    // over 600 additions.
    EXPECT_NEAR(smoke->getElapsed(), 10.0f, 1e-3);
    // The new duration is measured from the start, not from now: 10 s have passed, so 0.5 s or 30
    // frames remain.
    smoke->setDuration(10.5f);
    frames(30);
    EXPECT_EQ(stage->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, AFileWithoutAUsableDurationFinishesOnItsFirstFrame) {
    write("broken.json", R"({"duration": )");
    write("nodur.json", R"({"life": 2})");
    struct Case {
        const char* file;
        const char* log;
    };
    // Each failure still gives a usable system with duration 0, so an effect with a bad file
    // disappears instead of staying for good. The last file sets a life of 2 s, which does not
    // delay the removal.
    for (const Case& c : {Case{"nothere.json", "missing file: nothere.json"},
                          Case{"broken.json", "broken.json is unreadable"},
                          Case{"nodur.json", "nodur.json has no \"duration\""}}) {
        SCOPED_TRACE(c.file);
        Node* stage = runStage();
        ParticleSystem* system = ParticleSystem::create(c.file);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getDuration(), 0.0f);
        system->setAutoRemoveOnFinish(true);
        stage->addChild(system);
        frames(1);
        EXPECT_EQ(stage->getChildrenCount(), 0u);
        EXPECT_EQ(logsContaining(c.log), 1u);
        // Each case gets a new Director, so runStage() starts from scratch, while logs_ keeps
        // growing; the expected texts differ, so each count stays 1.
        Director::destroyInstance();
    }
    ParticleSystem::create("nothere.json");
    // Creating it a second time adds no line, even with a new Director in between.
    EXPECT_EQ(logsContaining("missing file: nothere.json"), 1u);
}

} // namespace
