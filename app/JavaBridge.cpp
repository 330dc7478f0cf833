/*
 * Wraps the host's static Java methods, one each for messages, values and analytics. Outgoing
 * messages pass a level and settings check first when they ask for an interstitial.
 */
#include "app/JavaBridge.h"

#include "cardgame/LevelData.h"
#include "engine/platform/HostBridge.h"
#include "services/Settings.h"

namespace {

constexpr const char* kSendMethod = "sendMessage";
constexpr const char* kValueMethod = "getValue";
constexpr const char* kAnalyticsMethod = "onEventNew";
constexpr int kAdsOff = 100;

} // namespace

bool canShowInterstitial() {
    return LevelData::level() > 7;
}

void sendJavaMessage(int code) {
    // At level 7 the request is dropped without notice; at level 8 it goes out unless "no_ad"
    // holds 100. A missing setting reads as 0, which leaves advertisements on.
    if (code == HostMessage::kInterstitial &&
        (!canShowInterstitial() || getIntSetting("no_ad", 0) == kAdsOff)) {
        return;
    }
    engine::HostBridge::callStaticVoidMethod(kJavaBridgeClass, kSendMethod, code);
}

int getJavaValue(int code) {
    return engine::HostBridge::callStaticIntMethod(kJavaBridgeClass, kValueMethod, code)
        .value_or(-1);
}

void logEvent(const char* name, const char* value) {
    // A null name or value is sent as an empty string.
    engine::HostBridge::callStaticVoidMethod(kJavaBridgeClass, kAnalyticsMethod, name ? name : "",
                                             value ? value : "");
}
