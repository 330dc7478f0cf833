/*
 * Keeps the jigsaw event's tickets, dice, pieces and guide progress in one vector of ints, loaded
 * on first use. Reads go through slot and single changes through setSlot, which saves the whole
 * record at once; reset replaces it in one go. The end time has its own key and cache, and the
 * dice views are switched by posting notifications.
 */
#include "events/jigsaw/LayerJigsaw.h"

#include "engine/events/NotificationCenter.h"
#include "events/SavedRecord.h"
#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"

#include <algorithm>

namespace {

constexpr const char* kConfigKey = "jigsaw_config";
constexpr const char* kEndKey = "jigsaw_endtime";
constexpr int kStartDice = 2;

} // namespace

int LayerJigsaw::endTime = -1;
std::vector<int> LayerJigsaw::configs;
int LayerJigsaw::rewardIndex = -1;
const std::array<int, LayerJigsaw::kFaces> LayerJigsaw::rewardItems = {6, 11, 3, 4, 35, 35};
const std::array<std::array<float, 3>, LayerJigsaw::kFaces> LayerJigsaw::endRotations = {{
    {0, 0, 0},
    {0, 90, 0},
    {0, 180, 0},
    {0, 270, 0},
    {0, 0, 270},
    {0, 0, 90},
}};

void LayerJigsaw::loadConfig() {
    configs = SavedRecord::load(kConfigKey, kSlots);
}

void LayerJigsaw::saveConfig() {
    SavedRecord::save(kConfigKey, configs);
}

int LayerJigsaw::slot(std::size_t index) {
    if (configs.empty()) {
        loadConfig();
    }
    return configs[index];
}

void LayerJigsaw::setSlot(std::size_t index, int value) {
    // Loading first matters twice: indexing an empty vector is invalid, and the save below writes
    // every slot, not just this one.
    if (configs.empty()) {
        loadConfig();
    }
    configs[index] = value;
    saveConfig();
}

int LayerJigsaw::tickets() {
    return slot(SlotTickets);
}

void LayerJigsaw::addTickets(int n) {
    setSlot(SlotTickets, ClampedInt::addAtLeastZero(tickets(), n));
}

int LayerJigsaw::dice() {
    return slot(SlotDice);
}

void LayerJigsaw::addDice(int n) {
    setSlot(SlotDice, ClampedInt::addAtLeastZero(dice(), n));
}

void LayerJigsaw::takeTicketsAsDice() {
    const int held = tickets();
    if (held < kTicketsPerBar) {
        return;
    }
    // Whole bars become dice and the remainder stays as tickets. Each of the two calls saves the
    // record, dice first.
    addDice(ClampedInt::clamp(static_cast<int64_t>(held / kTicketsPerBar) * kDicePerBar));
    setSlot(SlotTickets, held % kTicketsPerBar);
}

int LayerJigsaw::lastFace() {
    // Clamped so that a damaged record still gives a valid index into the per-face tables.
    return std::clamp(slot(SlotLastFace), 0, kFaces - 1);
}

void LayerJigsaw::setLastFace(int face) {
    // A face out of range is ignored and the previous one stays.
    if (face >= 0 && face < kFaces) {
        setSlot(SlotLastFace, face);
    }
}

bool LayerJigsaw::hasPiece(int index) {
    // The range test comes first, so a bad index cannot read a neighbouring slot that holds
    // something else. Any nonzero value counts as owned.
    return index >= 0 && index < kPieces && slot(SlotFirstPiece + index) != 0;
}

void LayerJigsaw::setPiece(int index) {
    if (index >= 0 && index < kPieces) {
        setSlot(SlotFirstPiece + index, 1);
    }
}

int LayerJigsaw::pieceCount() {
    int owned = 0;
    for (int i = 0; i < kPieces; ++i) {
        owned += hasPiece(i) ? 1 : 0;
    }
    return owned;
}

int LayerJigsaw::firstMissingPiece(int start) {
    // The remainder of a negative number is negative or zero in C++, so kPieces is added and the
    // remainder taken again: a start of -1 becomes the last piece, and a start of kPieces becomes
    // piece 0.
    const int first = ((start % kPieces) + kPieces) % kPieces;
    for (int step = 0; step < kPieces; ++step) {
        // Wraps past the last piece, so each piece is looked at once, beginning with `first`.
        const int index = (first + step) % kPieces;
        if (!hasPiece(index)) {
            return index;
        }
    }
    // All pieces are owned; callers must test for -1 before using the result as an index.
    return -1;
}

int LayerJigsaw::conversionFlag() {
    return slot(SlotConversion);
}

void LayerJigsaw::setConversionFlag(int value) {
    setSlot(SlotConversion, value);
}

int LayerJigsaw::guideStep() {
    return slot(SlotGuideStep);
}

void LayerJigsaw::setGuideStep(int step) {
    setSlot(SlotGuideStep, step);
}

int LayerJigsaw::secondsLeft() {
    return EndTime::secondsLeft(endTime, kEndKey, kWindow);
}

void LayerJigsaw::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndKey, end);
}

void LayerJigsaw::reset() {
    // Read before the record is cleared, since the guide step is the one value carried over.
    // Tickets, pieces and the conversion flag go back to 0.
    const int step = guideStep();
    configs.assign(kSlots, 0);
    configs[SlotDice] = kStartDice;
    configs[SlotGuideStep] = step;
    saveConfig();
}

void LayerJigsaw::show3dDice() {
    engine::NotificationCenter::getInstance()->postNotification("show_3d_dice");
}

void LayerJigsaw::show2dDice() {
    engine::NotificationCenter::getInstance()->postNotification("show_2d_dice");
}

LayerJigsaw* LayerJigsaw::create() {
    return nullptr;
}

// Does nothing, in keeping with create, which returns nullptr.
void LayerJigsaw::refresh() {}
