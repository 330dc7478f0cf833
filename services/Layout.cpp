/*
 * Holds one process-wide flag, false until setWideScreen gets a nonzero kind.
 */
#include "services/Layout.h"

namespace {

bool wideScreen = false;

} // namespace

bool isWideScreen() {
    return wideScreen;
}

void setWideScreen(int screenKind) {
    wideScreen = screenKind != 0;
}
