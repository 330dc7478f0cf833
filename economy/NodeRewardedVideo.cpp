/*
 * Defines the two shared flags, both false until something sets them.
 */
#include "economy/NodeRewardedVideo.h"

bool NodeRewardedVideo::isReady = false;
bool NodeRewardedVideo::isWatchFinish = false;
