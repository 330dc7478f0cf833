#pragma once

// The lives: 0 to 5 ("livesNum"), one regained per period while below five (1800 s, shorter
// with the life-regeneration perk), and an unlimited-lives time. The regeneration is lazy:
// lives are credited when somebody asks for the time to the next life.
class LivesStore {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kBasePeriod = 1800;

    static int lives();
    // Stores n clamped to 0..5; a drop starts the regeneration period.
    static void setLives(int n);
    // Starts the period when lives are exactly 4 (it keeps running from the first loss).
    static void startRegenTimer();
    // Seconds until the next life, or -1; credits the periods that have passed.
    static int secondsToNextLife();
    // The regeneration period: 1800 / (1 + n / 100) s with n the perk's count.
    static int regenPeriod();

    // Extends a running unlimited time by s, or starts one from now, and refills to 5.
    static void addUnlimitedSeconds(int s);
    static int unlimitedEndTime();
    static int unlimitedSecondsLeft();
    static bool hasUnlimited();
};
