/*
 * Keeps each offer's end time in memory after the first read. Live objects register themselves in
 * a shared list, which lets forgetAll() make them read the store again.
 */
#include "offers/OfferEndTime.h"

#include "services/EndTime.h"
#include "services/GameClock.h"

#include <algorithm>
#include <vector>

namespace {

// A function-local static exists from its first use, so static OfferEndTime objects can register
// in any initialisation order, and it outlives them for their destructors.
std::vector<OfferEndTime*>& allEndTimes() {
    static std::vector<OfferEndTime*> all;
    return all;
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
    // The optional tells "not read yet" from a stored 0, so a missing end is not looked up again
    // each time.
    if (!end_) {
        end_ = EndTime::read(key_);
    }
    return *end_;
}

void OfferEndTime::set(int64_t end) {
    end_ = EndTime::write(key_, end);
}

int OfferEndTime::secondsLeft() {
    return EndTime::secondsLeft(end(), nowSeconds(), window_);
}

void OfferEndTime::forgetAll() {
    for (OfferEndTime* endTime : allEndTimes()) {
        endTime->end_.reset();
    }
}
