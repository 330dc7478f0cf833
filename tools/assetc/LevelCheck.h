#pragma once

#include "tools/assetc/LevelModel.h"

#include <string>

namespace assetc {

// The build's check that a level plays as the table expects, before it is shipped:
// - every desk has cards, ids unique within a desk, known type codes ("t"), ranks −1,
//   0..12 or 100, two-face codes 0..51, z 0..49, deal index 0..20, rotation −90..90;
// - every card wholly on the visible table (LevelGeometry);
// - the covers agree with the geometry: a card lists exactly the cards of higher z that
//   overlap it (so no card is covered by one it does not touch, none lies on another
//   unlisted, and there is always a free card);
// - a stock of 1 to 60 cards, positive prices (four start-booster prices or none, one
//   wild-card price), a non-empty score list, and three ascending star thresholds the
//   level can reach, the first one won by any win (LevelScore).
class LevelCheck {
public:
    // Throws SourceError naming `file` and the desk and card at fault.
    static void check(const LevelModel& level, const std::string& file);
};

} // namespace assetc
