#pragma once

// What a level-win panel of a ticket wheel shows: the tickets before and after the level's
// payment, as spins available (tens) and the bar's percentage towards the next ten.
struct TicketProgress {
    int before = 0;
    int after = 0;
    int startPercent = 0; // (before mod 10) / 10 × 100
    int endPercent = 0;   // (after mod 10) / 10 × 100
    int spinsBefore = 0;  // before / 10
    int spinsAfter = 0;   // after / 10
    // The bar runs to full and starts again from empty.
    bool wraps = false;

    // The panel of tickets `before` plus `added`, with `after` the stored result. A ten
    // counts as completed when the end lies below the start; with `tenByCount` also when
    // `added` is 10 or more (the express panel).
    static TicketProgress of(int before, int added, int after, bool tenByCount);
};
