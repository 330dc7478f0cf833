/*
 * Turns star scores into bar percentages, mark positions and a star count, with the third score as
 * the full scale. The constructor decides once whether that scale is usable, and the methods that
 * divide by the third score check this first, so it is never a zero divisor.
 */
#include "ui/StarThresholds.h"

#include <algorithm>

StarThresholds::StarThresholds(const std::vector<int>& starScores) {
    usable_ = starScores.size() >= kStars && starScores[kStars - 1] > 0;
    if (usable_) {
        std::copy_n(starScores.begin(), kStars, scores_);
    }
}

float StarThresholds::percentOf(int score) const {
    if (!usable_) {
        return 100;
    }
    // The result is not capped: with a third score of 400, a score of 500 gives 125.
    return static_cast<float>(score) / static_cast<float>(scores_[kStars - 1]) * 100;
}

float StarThresholds::starPercent(int i) const {
    if (!usable_ || i < 0 || i >= kStars) {
        return 100;
    }
    return 100.0f * static_cast<float>(scores_[i]) / static_cast<float>(scores_[kStars - 1]);
}

int StarThresholds::markX(int i) const {
    if (!usable_ || i < 0 || i >= kStars) {
        return kBarWidth;
    }
    // Scores of 100, 200 and 400 put mark 0 at 100 / 400 * 198 = 49.5, cut to 49.
    return static_cast<int>(static_cast<float>(scores_[i]) /
                            static_cast<float>(scores_[kStars - 1]) * kBarWidth);
}

int StarThresholds::starsFor(int score, int current) const {
    if (!usable_) {
        return kStars;
    }
    int stars = current;
    if (score >= scores_[2]) {
        stars = 3;
    } else if (score >= scores_[1]) {
        stars = 2;
    } else if (score >= scores_[0]) {
        stars = 1;
    }
    return std::max(stars, current);
}
