#pragma once

// The level-complete popup. Until its screen is built only its shared state exists.
class LayerLevelComplete {
public:
    // Game-clock time of the win before the last one (loaded from "last_win_time" at start).
    static int lastWinTime;
};
