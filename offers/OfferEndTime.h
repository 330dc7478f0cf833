#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The end of a timed offer's run kept in one object: read once (services/EndTime) and kept.
// Every write goes through `set`, so the kept value never goes stale.
//
//     static OfferEndTime endTime("wish_wheel_endtime", 86400);
//     endTime.set(nowSeconds() + 86400LL);
//     int left = endTime.secondsLeft(); // -1 outside 1..86400
class OfferEndTime {
public:
    OfferEndTime(const char* key, int window);
    ~OfferEndTime();
    OfferEndTime(const OfferEndTime&) = delete;
    OfferEndTime& operator=(const OfferEndTime&) = delete;

    const char* key() const { return key_; }
    int window() const { return window_; }

    // The stored end, truncated to whole seconds; 0 when none is stored (as EndTime::read).
    int end();
    // Writes the end under the key (as a double) and keeps it; clamped to the int range.
    void set(int64_t end);
    // The seconds from now to the end when that is 1 to `window`, else -1.
    int secondsLeft();

    // Drops every kept end so the next read goes to the store again (a new store was
    // opened: tests, or a fresh start).
    static void forgetAll();

private:
    const char* key_;
    int window_;
    std::optional<int> end_;
};
