// The about and help screens: what they show, and when a tap leaves them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using scenes::full;

TEST(InfoScreens, AboutShowsItsTextBlanksIncluded) {
    Game g;
    g.start_menu();
    ASSERT_TRUE(g.h.press("about"));
    g.settle();
    ASSERT_EQ(g.h.scene(), full("about"));
    for (const char* s : {"About", "I create this game in order to \n   play football with my sons :)\n   ",
                          "Tap anywhere"}) {
        EXPECT_NE(g.h.find_text(s), nullptr) << s;
    }
}

TEST(InfoScreens, HelpImageFillsTheScreenLessItsMargins) {
    Game g;
    g.start_menu();
    ASSERT_TRUE(g.h.press("help"));
    g.settle();
    const double W = g.app().content().width, H = g.app().content().height;
    platform::DisplayObject* image = g.h.find("help");
    // Stops the test here on a null image, since the bounds below are read through it.
    ASSERT_NE(image, nullptr);
    const platform::Bounds b = image->stage_bounds();
    EXPECT_DOUBLE_EQ(b.left, 25);
    EXPECT_DOUBLE_EQ(b.top, 25);
    EXPECT_DOUBLE_EQ(b.right, W - 25);
    // The bottom margin is 50 where the other three are 25, so the image measures W - 50 by H -
    // 75: 750 by 1125 on an 800 by 1200 content area.
    EXPECT_DOUBLE_EQ(b.bottom, H - 50);
    EXPECT_NE(g.h.find_text("Tap anywhere"), nullptr);
}

// Every visit builds the screen afresh; a tap counts only between its show
// "did" and its hide "will", and anywhere on it.
TEST(InfoScreens, TapLeavesOnlyOnceShownAndUntilHidden) {
    Game g;
    g.start_menu();
    const double W = g.app().content().width, H = g.app().content().height;
    struct Point {
        double x, y;
    };
    // Both corners and the last point fall outside the help image, which spans 25 to W - 25 and
    // ends at H - 50, so a tap handler on the image alone would fail here.
    const Point points[] = {{2, 2}, {W - 2, H - 2}, {W / 2, H / 2 - 180}, {W / 2, 100}, {W / 2, H / 2 + 250}, {W / 2, H - 25}};
    for (const char* screen : {"about", "help"}) {
        for (const Point& p : points) {
            SCOPED_TRACE(std::string(screen) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y));
            // One game serves all twelve rounds, so each must find the start menu back from the
            // round before.
            ASSERT_EQ(g.h.scene(), full("start"));
            ASSERT_TRUE(g.h.press(screen));
            // Counted after the press, so that its own request is included and asked + 1 can only
            // mean the tap's.
            const std::size_t asked = g.requests().size();
            platform::Scene* s = g.scenes().held(full(screen));
            ASSERT_NE(s, nullptr);

            g.h.advance(100);  // still coming in
            EXPECT_FALSE(bool(s->view().on_tap));
            g.h.tap(W / 2, H / 2);
            EXPECT_EQ(g.requests().size(), asked);

            g.settle();
            ASSERT_EQ(g.h.scene(), full(screen));
            // Forgets the calls made by the menu press and the arrival; the channel checks below
            // then cover only the tap and the way back.
            g.h.audio().clear_calls();
            g.h.tap(p.x, p.y);
            ASSERT_EQ(g.requests().size(), asked + 1);
            EXPECT_EQ(g.last_request().name, full("start"));
            EXPECT_EQ(g.last_request().effect, "zoomInOutFade");
            EXPECT_EQ(g.last_request().time_ms, 400);

            // Its hide "will" has run: it no longer listens.
            EXPECT_FALSE(bool(s->view().on_tap));
            // 100 of the 400 ms: the change is still running, and s must not be used after the
            // settle that follows, which removes the scene.
            g.h.advance(100);
            g.h.tap(W / 2, H / 2);
            EXPECT_EQ(g.requests().size(), asked + 1);

            g.settle();
            EXPECT_EQ(g.scenes().held(full(screen)), nullptr) << "removed once the start menu is shown";
            EXPECT_TRUE(g.h.audio().calls_on(6).empty()) << "no click, sound on or not";
            EXPECT_TRUE(g.h.audio().calls_on(7).empty()) << "the music plays on";
        }
    }
    EXPECT_TRUE(g.save().is_null()) << "neither screen touches the store";
}

}  // namespace
