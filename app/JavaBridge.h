#pragma once

// Calls from the game to the Java host. All run on the frame thread and never wait for
// the host to act: answers to requests arrive later through the native callbacks.

// Host message codes the game sends.
namespace HostMessage {
inline constexpr int kInterstitial = 3;
inline constexpr int kRewardedVideo = 8;
inline constexpr int kRateApp = 30;
inline constexpr int kBuyBase = 50; // + store item index 1..46
inline constexpr int kLevelStarted = 201;
} // namespace HostMessage

// Host value codes the game asks.
namespace HostValue {
inline constexpr int kScreenKind = 1;
inline constexpr int kSystemLanguage = 3;
} // namespace HostValue

// The Java classes of the host: the bridge the game calls and the class whose native
// methods the host calls back.
inline constexpr const char* kJavaBridgeClass = "org/morvane/game/CJni";
inline constexpr const char* kJavaGameClass = "org/morvane/game/Game";

// Sends a message code. The interstitial code is sent only when `canShowInterstitial` and
// the host has not switched advertisements off ("no_ad" 100); every other code always goes.
void sendJavaMessage(int code);
// The host's answer for a value code, or -1 when the host has no value method.
int getJavaValue(int code);
// Sends an analytics event; nothing happens when the host lacks the method.
void logEvent(const char* name, const char* value);
// Interstitials are shown from level 8 on.
bool canShowInterstitial();
