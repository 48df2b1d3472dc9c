#include "platform/transitions.h"

#include "platform/headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Transitions;

namespace {

struct Probe : platform::DisplayObject {
    const char* kind() const override { return "probe"; }
};

TEST(Transitions, TurnsAtAConstantRateAndEndsExactly) {
    Transitions t;
    Probe p;
    p.rotation = 10;
    std::vector<std::string> done;
    int after_each = 0;
    t.after_each = [&] { after_each++; };
    t.advance_to(1000);  // starts count from the present game time
    platform::TransitionId id = 0;
    id = t.rotate(p, 110, 400, [&] {
        done.push_back("first");
        EXPECT_FALSE(t.running(id));  // it is gone before its completion runs
        EXPECT_EQ(p.rotation, 110);
        // A completion may turn the same object again, from where it stands.
        t.rotate(p, 0, 100, [&] { done.push_back("second"); });
    });
    t.advance_to(1100);
    EXPECT_DOUBLE_EQ(p.rotation, 35);
    t.advance_to(1300);
    EXPECT_DOUBLE_EQ(p.rotation, 85);
    EXPECT_TRUE(t.running(id));
    EXPECT_TRUE(done.empty());
    t.advance_to(1450);
    EXPECT_EQ(p.rotation, 110);  // exactly the target, not past it
    EXPECT_FALSE(t.running(id));
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_EQ(t.count(), 1u);
    t.advance_to(1500);
    EXPECT_DOUBLE_EQ(p.rotation, 55);
    t.advance_to(2000);
    EXPECT_EQ(p.rotation, 0);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(after_each, 2);
    EXPECT_EQ(t.count(), 0u);
}

TEST(Transitions, CancelledOrDestroyedEndsSilently) {
    Transitions t;
    Probe kept;
    auto gone = std::make_unique<Probe>();
    int completions = 0;
    auto a = t.rotate(kept, 90, 100, [&] { completions++; });
    t.rotate(*gone, 90, 100, [&] { completions++; });
    t.advance_to(50);
    EXPECT_TRUE(t.cancel(a));
    EXPECT_FALSE(t.cancel(a));
    gone.reset();  // the object is destroyed while it turns
    t.advance_to(200);
    EXPECT_DOUBLE_EQ(kept.rotation, 45);  // cancel leaves the angle where it was
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(t.count(), 0u);

    // A zero time ends at the next step; cancel_all drops everything.
    t.rotate(kept, 10, 0, [&] { completions++; });
    t.advance_to(200);
    EXPECT_EQ(kept.rotation, 10);
    EXPECT_EQ(completions, 1);
    t.rotate(kept, 20, 100, [&] { completions++; });
    t.cancel_all();
    t.advance_to(400);
    EXPECT_EQ(kept.rotation, 10);
    EXPECT_EQ(completions, 1);
}

// In the app, a turn started by a timer counts from that timer's frame and
// takes its whole time.
TEST(Transitions, StartedInAFrameCountFromThatFrame) {
    platform::Headless h;
    Probe p;
    bool done = false;
    h.app().timers().after(100, [&] { h.app().transitions().rotate(p, 90, 300, [&] { done = true; }); });
    h.advance(200);
    EXPECT_NEAR(p.rotation, 30, 1e-6) << "100 of 300 ms";
    h.advance(400 - 200 - h.app().frame_ms());
    EXPECT_FALSE(done) << "a frame before its end";
    h.advance(h.app().frame_ms());
    EXPECT_TRUE(done);
    EXPECT_EQ(p.rotation, 90);
}

}  // namespace
