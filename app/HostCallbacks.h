#pragma once

// Registers the native methods of the host's Game class: sendVideoWatched,
// sendVideoStatus, notifyItemBought, sendOfferwallStatus and notifyShowOurBigAd.
// The host may call them from its own thread. Each hands its one change to the frame
// thread, where the polls that act on it run, so nothing it reports is lost or raced.
void registerHostCallbacks();
