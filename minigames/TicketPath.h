#pragma once

// The eight-level ticket path that the runner event and the pairs event share: the price of
// each event level and how far a ticket balance reaches along the path.
class TicketPath {
public:
    static constexpr int kLevels = 8;
    static constexpr int kPrices[kLevels] = {30, 32, 34, 36, 36, 38, 38, 38};

    // What a balance pays, walking from a level: `levels` paid, the `left` balance, and the
    // `price` of the first level it does not pay.
    struct Reach {
        int levels = 0;
        int left = 0;
        int price = 0;
    };

    // The price of an event level; levels above 8 cost 38, levels below 1 cost what level 1
    // costs.
    static int priceOf(int level);
    // The walk from `level` (read as 1..8) with `tickets` (a negative balance pays nothing):
    // it pays the levels up to 8, then goes on from level 1 round and round until a price is
    // not paid.
    static Reach reach(int level, int tickets);
};
