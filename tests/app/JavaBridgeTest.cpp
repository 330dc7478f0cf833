/*
 * Checks the bridge to the Java host through a fake one: which message codes are held back by the
 * player's level and no_ad setting, and what callers get when the host lacks a method, throws or
 * is absent.
 */
#include "app/JavaBridge.h"
#include "engine/platform/HostBridge.h"
#include "engine/settings/SettingsStore.h"
#include "services/Settings.h"
#include "tests/app/FakeJavaHost.h"

#include <gtest/gtest.h>

namespace {

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        engine::HostBridge::setHost(&host);
    }
    void TearDown() override {
        engine::HostBridge::setHost(nullptr);
        engine::SettingsStore::close();
    }
    FakeJavaHost host;
};

struct GateCase {
    int level;
    int noAd;
    int code;
    bool sent;
};

TEST_F(JavaBridgeTest, OnlyTheInterstitialIsGatedByLevelAndNoAd) {
    // Code 3 needs level 8 or higher and no_ad below 100: level 7 with 0 and level 8 with 100 are
    // blocked, level 8 with 99 passes. Codes 8 and 201 pass even at level 1.
    const GateCase cases[] = {
        {7, 0, 3, false}, {8, 0, 3, true},   {8, 100, 3, false}, {8, 99, 3, true},
        {1, 0, 8, true},  {1, 100, 8, true}, {1, 0, 201, true},  {4600, 100, 3, false},
    };
    for (const GateCase& c : cases) {
        host.sent.clear();
        setIntSetting("card_level", c.level);
        setIntSetting("no_ad", c.noAd);
        sendJavaMessage(c.code);
        EXPECT_EQ(!host.sent.empty(), c.sent)
            << "level " << c.level << " no_ad " << c.noAd << " code " << c.code;
    }
}

TEST_F(JavaBridgeTest, MissingMethodsAnswerMinusOneAndExceptionsAreSwallowed) {
    host.values[1] = 2;
    EXPECT_EQ(getJavaValue(1), 2);
    // Code 1 still has its value 2 in the table, so the -1 comes from the missing method.
    host.hasValueMethod = false;
    EXPECT_EQ(getJavaValue(1), -1);
    EXPECT_EQ(getJavaValue(3), -1);

    host.throwOnSend = true;
    EXPECT_NO_THROW(sendJavaMessage(8));

    engine::HostBridge::setHost(nullptr);
    EXPECT_EQ(getJavaValue(1), -1);
    EXPECT_NO_THROW(logEvent("game_start", "x"));
}

} // namespace
