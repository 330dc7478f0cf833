#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

#include <array>
#include <vector>

// The jigsaw dice event: a 24-hour event in which won levels pay tickets, ten tickets make
// two dice and each die's face pays a reward or one of the 16 pieces of a picture. The
// state is one "*"-joined record of 21 values under "jigsaw_config"; only it and the end
// time are cached. The screen, its shop and its popups come later.
class LayerJigsaw : public engine::Layer {
public:
    static constexpr int kWindow = 86400;
    static constexpr int kTicketsPerBar = 10;
    static constexpr int kDicePerBar = 2;
    static constexpr int kPieces = 16;
    static constexpr int kFaces = 6;
    static constexpr std::size_t kSlots = 21;

    // Slots of the record.
    enum Slot {
        SlotTickets = 0,
        SlotDice = 1,
        SlotLastFace = 2,
        SlotFirstPiece = 3, // pieces 0 to 15 in slots 3 to 18
        SlotConversion = 19,
        SlotGuideStep = 20,
    };

    // The cached end time, -1 until read. The scheduler sets it with the end key.
    static int endTime;
    // The saved record; empty until loaded.
    static std::vector<int> configs;
    // The face of the current roll, -1 when none.
    static int rewardIndex;
    // The item of each face; 35 is a piece of the picture.
    static const std::array<int, kFaces> rewardItems;
    // The die's resting rotation for each face, in degrees (x, y, z).
    static const std::array<std::array<float, 3>, kFaces> endRotations;

    static void loadConfig();
    static void saveConfig();

    static int tickets();
    // Never below 0; saved.
    static void addTickets(int n);
    static int dice();
    static void addDice(int n);
    // When the screen opens: every 10 tickets give 2 dice, the rest stays.
    static void takeTicketsAsDice();
    static int lastFace();
    static void setLastFace(int face);
    static bool hasPiece(int index);
    static void setPiece(int index);
    static int pieceCount();
    // The piece a piece face gives: the first missing one from `start` up, wrapping at 16;
    // -1 when every piece is owned.
    static int firstMissingPiece(int start);
    static int conversionFlag();
    static void setConversionFlag(int value);
    static int guideStep();
    static void setGuideStep(int step);

    static int secondsLeft();
    // Stores the end of a run (a double under the end key) and the cache together: the
    // scheduler starts a run with it.
    static void setEndTime(int64_t end);
    // A new round: everything 0 but the guide step, two dice; saved.
    static void reset();

    // Tell the open screen to show its 3D die again, or to hide it behind a popup.
    static void show3dDice();
    static void show2dDice();

    // The screen is not built yet: gives nothing.
    static LayerJigsaw* create();
    // Redraws the open screen (pieces, dice, chest marks, ticket bar). Comes with the
    // screen.
    void refresh();

private:
    static int slot(std::size_t index);
    static void setSlot(std::size_t index, int value);
};
