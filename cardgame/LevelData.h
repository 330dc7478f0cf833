#pragma once

// The current level and the tables of the level being played.
class LevelData {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 4600;

    // "card_level", clamped to 1..4600 on every read (nothing is written back).
    static int level();
    // Stores n as it is; the level-complete popup writes level + 1.
    static void setLevel(int n);
};
