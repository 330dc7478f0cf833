#pragma once

#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

#include <vector>

// The magical sale: stars won in card levels fill its bar, and each full bar raises the
// sale's bonus step. This class is the sale's static state and, once built, its popup.
//
// Saved state "magical_sale_config": four integers joined by "*": the stars on the bar,
// the stars won and not yet put on the bar, the bonus step, and how often it was
// auto-shown.
class LayerMagicalSale : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "magical_sale_endtime";
    static constexpr const char* kConfigKey = "magical_sale_config";
    static constexpr int kWindow = 172800;
    static constexpr int kBarStars = 3;
    enum Field { BarStars, PendingStars, BonusStep, ShownCount, FieldCount };

    // Seconds left of the run (1..172800), else -1.
    static int secondsLeft();
    static void setEndTime(int64_t end);
    // A new run (or a bought pack): every field 0, saved.
    static void reset();

    static int barStars();
    static int bonusStep();
    static int shownCount();
    // Stars won and not yet on the bar; the level-complete popup adds the level's stars
    // while the sale runs. The setter saves and never stores below 0.
    static int pendingStars();
    static void setPendingStars(int stars);

    // Whether the lobby opens the sale by itself now. False while it has no popup.
    static bool canAutoShow();
    // The rule: the sale runs, bar and pending stars reach 3, and it was auto-shown as
    // often as its bonus step.
    static bool wantsAutoShow();
    // Shown count + 1, saved.
    static void markAutoShown();

    // The popup comes with its screen: until then there is none to open.
    static LayerMagicalSale* create();
    // Redraws the bonus step and the bar. Comes with the popup.
    void refresh();

private:
    static std::vector<int> load();
    static void setField(Field field, int value);

    static constexpr bool hasPopup = false;
    static OfferEndTime endTime;
};
