#pragma once

#include <array>

// The chance, in percent, that a card turned face up gets a helpful rank: it falls with the
// level and rises with the tries at it. Levels 1 to 19 take their entry of `levelPers`
// when it is set (the first levels are meant to be easy), else 50 - L/10; later levels
// follow one row per band, each capped at 60:
//
//     20..99      40 - (L - 20)/8 + 5P
//     100..199    30 - 5(L - 100)/100 + 4P
//     200..499    25 - 5(L - 200)/300 + 3P
//     500..999    20 - 5(L - 500)/500 + 2P
//     1000..2999  15 - 5(L - 1000)/2000 + 2P
//     3000..      10 - 10(L - 1000)/8700 + 1.5P
//
// (P the number of starts of the level, this one included; all divisions in floating
// point). The last band measures from level 1000, like the band before it.
class DifficultyPercent {
public:
    // Entry L (1-based) for levels 1 to 100; 0 means that the formula applies.
    static const std::array<int, 100> levelPers;

    // Levels below 1 count as level 1 (with a log line).
    static float compute(int level, int playTimes);
};
