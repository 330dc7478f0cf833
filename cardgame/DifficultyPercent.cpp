/*
 * Works out the percentage for a level and its number of starts. Levels below 20 return early from
 * the table or the plain formula, so neither the starts nor the cap reach them; the later bands
 * all end in one shared cap.
 */
#include "cardgame/DifficultyPercent.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::array<int, 100> makeLevelPers() {
    std::array<int, 100> table{};
    for (int level = 1; level <= 10; ++level) {
        table[level - 1] = level <= 3 ? 100 : 50;
    }
    return table;
}

} // namespace

const std::array<int, 100> DifficultyPercent::levelPers = makeLevelPers();

float DifficultyPercent::compute(int level, int playTimes) {
    if (level < 1) {
        engine::Log::warning("DifficultyPercent: level " + std::to_string(level) +
                             " is below 1, taken as level 1");
        level = 1;
    }
    const float l = static_cast<float>(level);
    const float p = static_cast<float>(playTimes);
    float percent = 0;
    if (level < 20) {
        const int entry = levelPers[static_cast<std::size_t>(level - 1)];
        // Level 15 has a 0 entry and gets 50 - 1.5 = 48.5, however often it is started.
        return entry != 0 ? static_cast<float>(entry) : 50.0f - l / 10.0f;
    } else if (level < 100) {
        percent = 40.0f - (l - 20.0f) / 8.0f + 5.0f * p;
    } else if (level < 200) {
        percent = 30.0f - 5.0f * (l - 100.0f) / 100.0f + 4.0f * p;
    } else if (level < 500) {
        percent = 25.0f - 5.0f * (l - 200.0f) / 300.0f + 3.0f * p;
    } else if (level < 1000) {
        percent = 20.0f - 5.0f * (l - 500.0f) / 500.0f + 2.0f * p;
    } else if (level < 3000) {
        percent = 15.0f - 5.0f * (l - 1000.0f) / 2000.0f + 2.0f * p;
    } else {
        percent = 10.0f - 10.0f * (l - 1000.0f) / 8700.0f + 1.5f * p;
    }
    // Level 20 on its fifth start gives 40 - 0 + 25 = 65, which is cut to 60.
    return std::min(percent, 60.0f);
}
