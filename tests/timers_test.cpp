#include "platform/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::TimerId;
using platform::Timers;

namespace {

// One scene of timers: what ran, at which game time, in which order.
TEST(Timers, OrderCancelAndRepeat) {
    Timers t;
    std::vector<std::string> ran;
    auto note = [&](const std::string& name) { ran.push_back(name + "@" + std::to_string(int(t.now()))); };
    int after_each = 0;
    t.after_each = [&] { after_each++; };

    TimerId c = 0, r = 0;
    int r_runs = 0;
    t.after(100, [&] { note("A"); });
    t.after(50, [&] {
        note("B");
        t.cancel(c);                            // C is due later in this same advance: it must not run
        t.after(30, [&] { note("D"); });        // due at 80, after R's run at 80 (started later)
        t.after(500, [&] { note("late"); });    // beyond this advance
    });
    c = t.after(100, [&] { note("C"); });
    r = t.every(40, [&] {
        note("R");
        if (++r_runs == 3) t.cancel(r);  // cancelling itself from inside is fine
    });
    t.after(100, [&] { note("E"); });     // ties with A: start order
    t.after(-5, [&] { note("now"); });     // a negative delay is due at once

    t.advance_to(200);
    EXPECT_EQ(ran, (std::vector<std::string>{"now@0", "R@40", "B@50", "R@80", "D@80", "A@100", "E@100", "R@120"}));
    EXPECT_EQ(after_each, 8);
    EXPECT_FALSE(t.pending(c));
    EXPECT_FALSE(t.cancel(r));  // already gone
    EXPECT_EQ(t.count(), 1u);   // "late"
    EXPECT_EQ(t.now(), 200);

    // Repeats keep their phase however coarse the steps: next due = previous due + period.
    ran.clear();
    TimerId p = t.every(30, [&] { note("P"); });
    t.advance_to(150);  // game time never goes back
    t.advance_to(290);
    t.advance_to(300);
    EXPECT_EQ(ran, (std::vector<std::string>{"P@230", "P@260", "P@290"}));
    t.advance_to(700);
    EXPECT_EQ(ran.size(), 3u + 13u + 1u);  // P at 320..680, and "late" at 550
    EXPECT_TRUE(t.cancel(p));

    // A zero period is taken as 1 ms instead of spinning.
    int z = 0;
    t.every(0, [&] { z++; });
    t.advance_to(705);
    EXPECT_EQ(z, 5);
}

// Frame times are k * 1000 / 30; a timer of 1000 ms started at frame 16 is due
// at frame 46 although the two sums round differently.
TEST(Timers, DueAtAFrameRunsInThatFrame) {
    Timers t;
    bool ran = false;
    t.advance_to(16 * 1000.0 / 30);
    t.after(1000, [&] { ran = true; });
    t.advance_to(46 * 1000.0 / 30);
    EXPECT_TRUE(ran);
}

}  // namespace
