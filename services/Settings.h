#pragma once

// Typed access to the settings store with defaults. Every write is stored at once.
bool getBoolSetting(const char* key, int defaultValue);
void setBoolSetting(const char* key, bool value);
int getIntSetting(const char* key, int defaultValue);
void setIntSetting(const char* key, int value);
