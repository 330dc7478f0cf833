#pragma once

#include <vector>

// The three star scores of a level and the score bar's scale: the third score is the full
// bar. A level whose list is short or empty, or whose third score is not above 0, has no
// usable scale: its bar counts as full from the start (every star lit, marks at the end).
class StarThresholds {
public:
    static constexpr int kStars = 3;
    static constexpr int kBarWidth = 198;

    explicit StarThresholds(const std::vector<int>& starScores);

    bool isUsable() const { return usable_; }
    // The bar's percentage for a score (100 without a usable scale).
    float percentOf(int score) const;
    // Star i's place on the bar, in percent and in x (truncated).
    float starPercent(int i) const;
    int markX(int i) const;
    // The stars a score earns, never fewer than `current`.
    int starsFor(int score, int current) const;

private:
    bool usable_ = false;
    int scores_[kStars] = {0, 0, 0};
};
