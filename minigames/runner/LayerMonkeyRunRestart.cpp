/*
 * Starts the runner's path again within the same run: tickets and end time are not written, and
 * the restart count goes up, whereas LayerMonkeyRunEvent::reset() sets it to 0.
 */
#include "minigames/runner/LayerMonkeyRunRestart.h"
#include "services/ClampedInt.h"

#include "minigames/MiniGameState.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "services/Settings.h"

int LayerMonkeyRunRestart::times() {
    return getIntSetting(LayerMonkeyRunEvent::kRestartTimesKey, 0);
}

void LayerMonkeyRunRestart::restartEvent() {
    setIntSetting(LayerMonkeyRunEvent::kLevelKey, 1);
    LayerMonkeyRunEvent::setLevelFinished(false);
    // A clamped sum keeps a count at the int maximum from wrapping to a negative one.
    setIntSetting(LayerMonkeyRunEvent::kRestartTimesKey, ClampedInt::add(times(), 1));
}

LayerMonkeyRunRestart* LayerMonkeyRunRestart::create() {
    return nullptr;
}
