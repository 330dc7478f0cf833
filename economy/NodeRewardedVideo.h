#pragma once

// The rewarded-video request state shared with the host's callbacks.
class NodeRewardedVideo {
public:
    // A video can be shown now (the host's last video status was 1).
    static bool isReady;
    // The host reported a watched video that the next tick has not announced yet.
    static bool isWatchFinish;
};
