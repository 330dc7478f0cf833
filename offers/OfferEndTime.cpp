#include "offers/OfferEndTime.h"

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

std::vector<OfferEndTime*>& allEndTimes() {
    static std::vector<OfferEndTime*> all;
    return all;
}

int readEnd(const char* key) {
    const double stored = engine::SettingsStore::getInstance()->getDoubleForKey(key, 0.0);
    if (!std::isfinite(stored)) {
        engine::Log::warning(std::string("offer end time \"") + key +
                             "\" is not a number; read as no end");
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (stored < lowest || stored > highest) {
        engine::Log::warning(std::string("offer end time \"") + key +
                             "\" lies outside the clock's range; read at its end");
        return stored < lowest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(stored);
}

} // namespace

OfferEndTime::OfferEndTime(const char* key, int window) : key_(key), window_(window) {
    allEndTimes().push_back(this);
}

OfferEndTime::~OfferEndTime() {
    auto& all = allEndTimes();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

int OfferEndTime::end() {
    if (!end_) {
        end_ = readEnd(key_);
    }
    return *end_;
}

void OfferEndTime::set(int64_t end) {
    end_ = ClampedInt::clamp(end);
    engine::SettingsStore::getInstance()->setDoubleForKey(key_, static_cast<double>(*end_));
}

int OfferEndTime::secondsLeft() {
    return secondsLeft(end(), nowSeconds(), window_);
}

int OfferEndTime::secondsLeft(int64_t end, int64_t now, int window) {
    const int64_t left = end - now;
    return left > 0 && left <= window ? static_cast<int>(left) : -1;
}

void OfferEndTime::forgetAll() {
    for (OfferEndTime* endTime : allEndTimes()) {
        endTime->end_.reset();
    }
}
