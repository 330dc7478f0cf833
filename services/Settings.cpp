/*
 * Forwards typed reads and writes to the shared SettingsStore, handing it the caller's default on
 * each read.
 */
#include "services/Settings.h"

#include "engine/settings/SettingsStore.h"

using engine::SettingsStore;

bool getBoolSetting(const char* key, int defaultValue) {
    // The default arrives as an int, and any nonzero value means true.
    return SettingsStore::getInstance()->getBoolForKey(key, defaultValue != 0);
}

void setBoolSetting(const char* key, bool value) {
    SettingsStore::getInstance()->setBoolForKey(key, value);
}

int getIntSetting(const char* key, int defaultValue) {
    return SettingsStore::getInstance()->getIntegerForKey(key, defaultValue);
}

void setIntSetting(const char* key, int value) {
    SettingsStore::getInstance()->setIntegerForKey(key, value);
}
