// Play in the two-human match: the swing, kicks and their lock, catches,
// goals, line crossings and restarts, the resting ball and the end.
#include <algorithm>
#include <cmath>

#include "platform/buttons.h"
#include "tests/match_fixture.h"

namespace match_test {
namespace {

using platform::Json;

TEST_F(MatchTest, FreshMatchStartsLevelAndLaunchesTheBallDownwards) {
    match::Match& g = start();
    EXPECT_EQ(g.hud.goals_1->text(), "0");
    EXPECT_EQ(g.hud.goals_2->text(), "0");
    EXPECT_EQ(g.hud.kick_counter->text(), "25");
    EXPECT_EQ(g.hud.name_1->text(), "Poland");
    EXPECT_EQ(g.hud.name_2->text(), "Germany");
    EXPECT_FALSE(g.hud.message->visible);
    EXPECT_TRUE(g.hud.badges_1[1]->visible && g.hud.badges_2[1]->visible);
    const double s = std::abs(vx());
    EXPECT_TRUE(s >= 200 && s <= 300) << s;
    EXPECT_TRUE(vy() >= 50 && vy() <= 70) << vy();
    EXPECT_EQ(g.ball->x, g.z._W / 2);
    EXPECT_EQ(g.ball->y, g.z._H / 2 + 18);
    // The menu music is stopped and the crowd runs.
    bool stopped7 = false;
    for (const auto& c : h.audio().calls_on(7)) stopped7 |= c.op == "stop";
    EXPECT_TRUE(stopped7);
    EXPECT_EQ(plays_on(1), 1);
}

// Fault mended: after a damaged save a side with no nation showed no
// players, yet the ball bounced off their bodies. It plays as its default
// nation (1 for team 1, 2 for team 2), seen and named, in that formation.
TEST_F(MatchTest, SideWithoutANationPlaysAsItsDefault) {
    const Json files[] = {
        Json::object(),
        {{"nr_druzyny", 0}, {"nr_druzyny2", 17}},
        {{"nr_druzyny", "Spain"}, {"nr_druzyny2", 2.5}},
    };
    for (const Json& file : files) {
        SCOPED_TRACE(file.dump());
        match::Match& g = start(file);
        EXPECT_EQ(g.hud.name_1->text(), "Poland");
        EXPECT_EQ(g.hud.name_2->text(), "Germany");
        match::Formations want;
        match::reset_formations(want, g.z._W, g.z._H);
        match::set_team1_formation(want, 1, g.z._W, g.z._H);
        match::set_team2_formation(want, 2, g.z._W, g.z._H);
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(g.pilkarz_1[i]->sheet.path, match::sheet_file(1, i));
            EXPECT_EQ(g.pilkarz_2[i]->sheet.path, match::sheet_file(2, i));
            EXPECT_EQ(g.hud.badges_2[i]->path, match::badge_file(2, i));
            EXPECT_EQ(g.pilkarz_1[i]->x, want.home_x_1[i]);
            EXPECT_EQ(g.pilkarz_2[i]->y, want.home_y_2[i]);
        }
        go("scenes.test_away");
        EXPECT_EQ(cabinet()["nr_druzyny"], 1);
        EXPECT_EQ(cabinet()["nr_druzyny2"], 2);
    }
}

// Each player turns at the first position past either end of his range.
TEST_F(MatchTest, SwingTurnsOneStepPastEachEndAndNeverMovesSideways) {
    match::Match& g = start(Json{{"nr_druzyny", 1}, {"nr_druzyny2", 2}});
    struct Case {
        int side, player;
        double low, high;  // relative to home y
    } cases[] = {
        {1, 1, -102, 102},  // Poland's keeper: range 100, step 6
        {2, 1, -102, 102},  // Germany's keeper: the same
        {1, 2, -42, 42},    // range 41, step 2
        {1, 6, -45, 45},    // range 43, step 3
        {2, 3, -81, 81},    // range 80, step 3
        {2, 11, -76, 76},   // range 72, step 4
    };
    std::vector<double> low(std::size(cases), 1e9), high(std::size(cases), -1e9), x0;
    for (const Case& c : cases) x0.push_back(g.players(c.side)[c.player]->x);
    for (int f = 0; f < 200; ++f) {
        h.frames(1);
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            const double y = g.players(c.side)[c.player]->y - g.lists(c.side).home_y[c.player];
            low[k] = std::min(low[k], y);
            high[k] = std::max(high[k], y);
            ASSERT_EQ(g.players(c.side)[c.player]->x, x0[k]);
        }
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(low[k], cases[k].low) << "case " << k;
        EXPECT_EQ(high[k], cases[k].high) << "case " << k;
    }
}

TEST_F(MatchTest, PlayerRestoredOutsideHisRangeTurnsBackIntoIt) {
    match::Match& g = start();
    platform::Sprite* p = g.pilkarz_1[2];
    const double home = g.lists(1).home_y[2];
    p->y = home + 60;  // below his range of 41, moving down
    h.frames(1);
    EXPECT_EQ(p->y, home + 62);
    h.frames(1);
    EXPECT_EQ(p->y, home + 60);
    p->y = home - 60;  // above it, moving up: turns and goes down to the lower end
    g.lists(1).goradol[2] = -2;
    h.frames(1);
    EXPECT_EQ(p->y, home - 62);
    h.frames(52);
    EXPECT_EQ(p->y, home + 42);
    h.frames(1);
    EXPECT_EQ(p->y, home + 40);
}

// The kick: horizontal speed by side, vertical by the kicker's offset from
// the middle of his swing, pushed away from 0 by his extra speed.
TEST_F(MatchTest, KickVelocityFollowsOffsetExtraAndSide) {
    struct Case {
        int side;
        const char* button;
        double d, e;
        double want_vx, want_vy;
    } cases[] = {
        {1, "buttonLN_wcisniety", 32, 55, 200, -87},
        {1, "buttonLN_wcisniety", -18, 55, 200, 73},
        {1, "buttonLG_wcisniety", 0, 55, 200, 0},
        {2, "buttonPN_wcisniety", 40, 80, -200, -120},
        {2, "buttonPG_wcisniety", 0, 70, -200, 0},
        {1, "buttonLN_wcisniety", 10, 0, 200, -10},
        {2, "buttonPN_wcisniety", -25, 0, -200, 25},
    };
    for (const Case& c : cases) {
        match::Match& g = start();
        freeze();
        g.hand_ball(c.side, 5);
        g.players(c.side)[5]->y = g.lists(c.side).home_y[5] + c.d;
        g.lists(c.side).kick_vy_extra[5] = c.e;
        ASSERT_TRUE(h.press(c.button));
        EXPECT_NEAR(vx(), c.want_vx, 1e-9) << c.button << " d=" << c.d;
        EXPECT_NEAR(vy(), c.want_vy, 1e-9) << c.button << " d=" << c.d;
        EXPECT_EQ(g.holds(c.side)[5], 0);
        EXPECT_EQ(g.z.ile_krokow, 24);
        EXPECT_EQ(g.hud.kick_counter->text(), "24");
        EXPECT_EQ(g.players(c.side)[5]->sequence(), c.side == 1 ? "kick_wprawo" : "kick_wlewo");
        EXPECT_EQ(g.z.podanie, c.button[7] == 'G' ? 1 : 0);
        h.advance(334);  // the pose timer, started between frames, plus a frame
        EXPECT_EQ(g.players(1)[5]->sequence(), "walking");
        EXPECT_EQ(g.players(2)[5]->sequence(), "walking");
        go("scenes.test_away");
    }
}

TEST_F(MatchTest, OneLockForAllButtonsAndOnlyTheEndOfATouchPresses) {
    match::Match& g = start();
    freeze();
    auto* b = h.button("buttonLG_wcisniety");
    ASSERT_NE(b, nullptr);
    const auto r = b->stage_bounds();
    const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    g.z.jestgol = g.z.aut = g.z.rog = 1;
    h.touch(platform::TouchPhase::Began, 0, cx, cy);
    h.touch(platform::TouchPhase::Moved, 0, cx + 1, cy);
    EXPECT_EQ(g.z.flag, 0);
    EXPECT_EQ(g.z.jestgol, 1);
    h.touch(platform::TouchPhase::Ended, 0, cx + 1, cy);
    // A side with no holder: the lock closes and the stop-of-play flags clear; nothing is kicked.
    EXPECT_EQ(g.z.flag, 1);
    EXPECT_EQ(g.z.jestgol + g.z.aut + g.z.rog, 0);
    EXPECT_EQ(g.z.ile_krokow, 25);
    g.hand_ball(2, 4);
    g.z.jestgol = 1;
    h.advance(400);
    ASSERT_TRUE(h.press("buttonPN_wcisniety"));  // the other side, within 500 ms: lost
    EXPECT_EQ(g.z.jestgol, 1);
    EXPECT_EQ(g.holds(2)[4], 1);
    h.advance(134);
    EXPECT_EQ(g.z.flag, 0);
    ASSERT_TRUE(h.press("buttonPN_wcisniety"));
    EXPECT_EQ(g.holds(2)[4], 0);
    EXPECT_EQ(g.z.ile_krokow, 24);
}

TEST_F(MatchTest, SecondHolderKicksNextFromWhereTheBallIs) {
    match::Match& g = start();
    freeze();
    g.hand_ball(1, 7);
    g.hand_ball(1, 3);  // the ball lies on player 3's spot; both hold
    ASSERT_TRUE(h.press("buttonLG_wcisniety"));
    EXPECT_EQ(g.holds(1)[3], 0);
    EXPECT_EQ(g.holds(1)[7], 1);
    EXPECT_EQ(g.z.podanie, 1);
    h.advance(534);
    const double x = g.ball->x;
    ASSERT_TRUE(h.press("buttonLN_wcisniety"));  // a shot while the pass is uncaught keeps podanie
    EXPECT_EQ(g.holds(1)[7], 0);
    EXPECT_EQ(g.z.podanie, 1);
    EXPECT_EQ(g.z.ile_krokow, 23);
    EXPECT_EQ(g.ball->x, x);
}

// The catch check reads the ball 50 ms after the touch: the mean of the
// absolute components below 60 catches; a pass is caught at any speed.
TEST_F(MatchTest, CatchAtTheSpeedBoundaryAndAnyPass) {
    struct Case {
        double vx, vy;
        int podanie;
        bool caught;
    } cases[] = {{100, 20, 0, false}, {100, 18, 0, true}, {-100, -18, 0, true}, {300, 300, 1, true}};
    for (const Case& c : cases) {
        match::Match& g = start();
        freeze();
        ball_to(g.z._W / 2, 100, c.vx, c.vy);
        g.z.podanie = c.podanie;
        h.audio().clear_calls();
        g.try_catch_2(4);
        EXPECT_EQ(g.holds(2)[4], c.caught ? 1 : 0) << c.vx << "," << c.vy;
        EXPECT_EQ(g.z.podanie, 0);
        if (c.caught) {
            EXPECT_TRUE(on_spot(2, 4));
            EXPECT_EQ(vx(), 0);
            EXPECT_EQ(vy(), 0);
        }
        EXPECT_EQ(plays_on(2), c.caught ? 0 : 1);  // a bounce sounds like a kick
        go("scenes.test_away");
    }
}

TEST_F(MatchTest, SlowBallRollingIntoAPlayerIsCaughtFiftyMsLater) {
    match::Match& g = start();
    freeze();
    platform::Sprite* p = g.pilkarz_1[9];
    ball_to(p->x + 41, p->y, -40, 0);  // overlaps him after the first frame: the touch in the second
    h.frames(2);
    EXPECT_EQ(g.z.ostatni_dot, 9);
    EXPECT_EQ(g.holds(1)[9], 0);
    h.advance(67);
    EXPECT_EQ(g.holds(1)[9], 1);
    EXPECT_TRUE(on_spot(1, 9));
    h.frames(1);
    EXPECT_TRUE(g.hud.badges_1[9]->visible);
    EXPECT_FALSE(g.hud.badges_1[1]->visible);
    EXPECT_TRUE(g.hud.badges_2[1]->visible);
}

// The ball turns once in 5000 ms from 0 degrees at each kick, whatever angle
// it had; a catch stops it where it is.
TEST_F(MatchTest, SpinStartsFromZeroAtEachKickAndACatchStopsIt) {
    match::Match& g = start();
    freeze();
    ball_to(g.z._W / 2, 100, 0, 0);
    h.advance(1000);  // the opening spin runs
    EXPECT_NEAR(g.ball->rotation, 72, 3);
    platform::Sprite* p = g.pilkarz_1[9];
    ball_to(p->x + 41, p->y, -40, 0);
    h.advance(200);  // the ball rolls into player 9, who catches it
    ASSERT_EQ(g.holds(1)[9], 1);
    const double stopped = g.ball->rotation;
    h.advance(1000);
    EXPECT_EQ(g.ball->rotation, stopped);

    ASSERT_TRUE(h.press("buttonLN_wcisniety"));
    EXPECT_EQ(g.ball->rotation, 0);
    h.advance(500);
    EXPECT_NEAR(g.ball->rotation, 36, 3);
    g.hand_ball(1, 3);  // a restart hands it on: stopped at about 36
    h.advance(534);
    ASSERT_TRUE(h.press("buttonLG_wcisniety"));
    EXPECT_EQ(g.ball->rotation, 0);
}

TEST_F(MatchTest, TwoTouchesWithinFiftyMsBothCatch) {
    match::Match& g = start();
    freeze();
    ball_to(g.z._W / 2, 100, 10, 0);
    g.on_player1_collision(7);
    h.advance(33.4);
    g.on_player2_collision(7);
    h.advance(33.4);  // team 1's check: caught (slow)
    EXPECT_EQ(g.holds(1)[7], 1);
    EXPECT_EQ(g.holds(2)[7], 0);
    h.advance(33.4);  // team 2's check finds the ball at rest
    EXPECT_EQ(g.holds(1)[7], 1);
    EXPECT_EQ(g.holds(2)[7], 1);
    EXPECT_TRUE(on_spot(2, 7));
    EXPECT_EQ(g.z.ostatni_dot, 27);
}

// Each side's badge shows that side's last player to touch the ball: a
// touch by one side leaves the other side's badge as it was, and a ball off
// a post keeps the last touch, so the goal line after it still gives the
// corner that touch decides.
TEST_F(MatchTest, EachSidesBadgeShowsItsLastToucherAndAPostKeepsIt) {
    match::Match& g = start();
    freeze();
    // The one badge a side shows (0 when it shows none or more than one).
    auto badge = [&](int side) {
        int shown = 0, count = 0;
        for (int i = 1; i <= 11; ++i) {
            const platform::DisplayObject* b = h.find("badge_" + std::to_string(side) + "_" + std::to_string(i));
            if (b && b->visible) shown = i, ++count;
        }
        return count == 1 ? shown : 0;
    };
    EXPECT_EQ(badge(1), 1);
    EXPECT_EQ(badge(2), 1);

    platform::Sprite* p = g.pilkarz_2[9];
    ball_to(p->x - 41, p->y, 40, 0);  // rolls slowly into team 2's player 9, who catches it
    h.advance(200);
    EXPECT_EQ(badge(2), 9);
    EXPECT_EQ(badge(1), 1);

    p = g.pilkarz_1[4];
    ball_to(p->x + 41, p->y, -40, 0);  // and into team 1's player 4
    h.advance(200);
    EXPECT_EQ(badge(1), 4);
    EXPECT_EQ(badge(2), 9);

    h.audio().clear_calls();
    ball_to(100, g.z._H / 2 - 79 + 10, -200, 0);  // at the left goal's upper post
    h.frames(6);
    ASSERT_EQ(plays_on(5), 1) << "the post";
    EXPECT_GT(vx(), 0) << "back into play";
    EXPECT_EQ(badge(1), 4);
    EXPECT_EQ(badge(2), 9);

    ball_to(57, 150, -200, 0);  // over the left goal line beside the goal
    h.frames(3);
    h.advance(534);
    EXPECT_EQ(message(), "Corner") << "team 1 touched last";
    EXPECT_EQ(g.holds(2)[11], 1);
}

// Each side's two kick buttons at its own corners, 200 x 130, pass above
// shot: team 1's at the left with the images that point right, team 2's at
// the right with those that point left. A finger on one shows its pressed
// image until it is lifted.
TEST_F(MatchTest, KickButtonsShowEachSidesImagesAtItsCorners) {
    match::Match& g = start();
    const double W = g.z._W, H = g.z._H;
    struct Case {
        const char* name;
        bool right, bottom;
        const char* image;
        const char* pressed;
    } cases[] = {
        {"buttonLG_wcisniety", false, false, "images/przyciskP.png", "images/przyciskPwcis.png"},
        {"buttonLN_wcisniety", false, true, "images/przyciskP.png", "images/przyciskPwcis.png"},
        {"buttonPG_wcisniety", true, false, "images/przyciskL.png", "images/przyciskLwcis.png"},
        {"buttonPN_wcisniety", true, true, "images/przyciskL.png", "images/przyciskLwcis.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = dynamic_cast<platform::ImageButton*>(h.button(c.name));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->normal && b->over);
        EXPECT_EQ(b->normal->path, c.image);
        EXPECT_EQ(b->over->path, c.pressed);
        for (const platform::Image* im : {b->normal, b->over}) {
            const platform::Bounds r = im->stage_bounds();
            EXPECT_DOUBLE_EQ(r.width(), 200);
            EXPECT_DOUBLE_EQ(r.height(), 130);
            EXPECT_DOUBLE_EQ(c.right ? W - r.right : r.left, 35) << "from its side of the screen";
            EXPECT_DOUBLE_EQ(c.bottom ? H - r.bottom : r.top, c.bottom ? 25 : 70);
        }
        const platform::Bounds r = b->stage_bounds();
        const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        EXPECT_TRUE(b->normal->visible);
        EXPECT_FALSE(b->over->visible);
        h.touch(platform::TouchPhase::Began, 0, cx, cy);
        EXPECT_FALSE(b->normal->visible);
        EXPECT_TRUE(b->over->visible);
        h.touch(platform::TouchPhase::Ended, 0, cx, cy);
        EXPECT_TRUE(b->normal->visible);
        EXPECT_FALSE(b->over->visible);
        h.advance(534);  // the lock of that press opens again
    }
}

// A ball into either goal mouth: one goal, the whistle and cheer, the message,
// and one kick-off 100 ms later by the side that conceded. The goal line
// behind the goal starts nothing, also when a kick button was pressed (with
// nobody to kick) before the ball got there.
TEST_F(MatchTest, BallIntoEachGoalMouthGivesOneGoalAndOneKickOff) {
    struct Case {
        bool left;
        double speed, vy;
        bool press;  // between the goal and the line behind it
    } cases[] = {{true, 200, 0, false},  {false, 200, 0, false}, {true, 300, 70, false},
                 {false, 300, -70, false}, {true, 200, 0, true},   {false, 200, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + (c.press ? ", a press in the wait" : ""));
        match::Match& g = start();
        freeze();
        h.audio().clear_calls();
        const double y = g.z._H / 2 + 21 - c.vy / 10;
        ball_to(c.left ? 57 : g.z._W - 57, y, c.left ? -c.speed : c.speed, c.vy);
        if (c.press) {
            h.frames(1);
            ASSERT_EQ(g.z.jestgol, 1);
            ASSERT_EQ(g.z.linialewa + g.z.liniaprawa, 0) << "the ball is already behind the line";
            ASSERT_TRUE(h.press("buttonLG_wcisniety"));
            ASSERT_EQ(g.z.jestgol, 0);
            h.frames(1);
            ASSERT_LT(c.left ? g.ball->x : g.z._W - g.ball->x, 45) << "the ball never met the line";
        } else {
            h.frames(2);
            EXPECT_EQ(g.z.jestgol, 1);
        }
        EXPECT_EQ(message(), "GOALL!!!!!");
        EXPECT_FALSE(g.hud.kick_counter->visible);
        EXPECT_EQ(c.left ? g.z.gol2 : g.z.gol1, 1);
        EXPECT_EQ(plays_on(3), 1);
        EXPECT_EQ(plays_on(4), 1);
        EXPECT_EQ(plays_on(8), 1);
        h.advance(1100);
        EXPECT_EQ(g.z.gol1 + g.z.gol2, 1);
        EXPECT_EQ(g.hud.goals_1->text(), c.left ? "0" : "1");
        EXPECT_EQ(g.hud.goals_2->text(), c.left ? "1" : "0");
        const int side = c.left ? 1 : 2;
        EXPECT_EQ(g.holds(side)[6], 1);
        EXPECT_EQ(holders(1) + holders(2), 1);
        EXPECT_EQ(g.z.ostatni_dot, c.left ? 6 : 26);
        EXPECT_EQ(g.z.rog + g.z.linialewa + g.z.liniaprawa, 0);  // the line behind the goal started nothing
        EXPECT_EQ(message(), "");
        EXPECT_TRUE(g.hud.kick_counter->visible);
        go("scenes.test_away");
    }
}

// Across a goal line outside the goal: corner or goal kick by the last touch at the crossing.
TEST_F(MatchTest, GoalLineGivesCornerOrGoalKickByTheLastTouch) {
    struct Case {
        bool left;
        int ostatni_dot;
        int taker_side, taker;
        bool corner;
    } cases[] = {
        {true, 4, 2, 11, true}, {true, 24, 1, 1, false}, {true, 0, 1, 1, false},
        {false, 30, 1, 11, true}, {false, 3, 2, 1, false}, {false, 0, 2, 1, false},
    };
    for (const Case& c : cases) {
        match::Match& g = start();
        freeze();
        g.hand_ball(1, 9);  // another holder: a corner leaves him be, a goal kick does not
        g.z.ostatni_dot = c.ostatni_dot;
        ball_to(c.left ? 57 : g.z._W - 57, 150, c.left ? -200 : 200, 0);
        h.frames(3);
        EXPECT_EQ(g.z.rog, 1);
        EXPECT_EQ(c.left ? g.z.linialewa : g.z.liniaprawa, 1);
        g.z.ostatni_dot = 0;  // decided at the crossing, not at the restart
        h.advance(534);
        EXPECT_EQ(g.holds(c.taker_side)[c.taker], 1) << c.left << " " << c.ostatni_dot;
        EXPECT_TRUE(on_spot(c.taker_side, c.taker));
        EXPECT_EQ(g.z.ostatni_dot, (c.taker_side == 2 ? 20 : 0) + c.taker);
        EXPECT_EQ(g.z.linialewa + g.z.liniaprawa, 0);
        EXPECT_EQ(g.z.rog, 1);  // until the next kick command
        EXPECT_EQ(message(), c.corner ? "Corner" : "");
        EXPECT_EQ(holders(1) + holders(2), c.corner ? 2 : 1);
        go("scenes.test_away");
    }
}

TEST_F(MatchTest, StopOfPlayGuardsKeepOneStopFromStartingAnother) {
    struct Case {
        const char* flag;
        double x, y, vx, vy;  // ball aimed at a goal line or a touch line
    } cases[] = {
        {"jestgol", 57, 150, -200, 0},   // behind a goal: the goal line starts nothing
        {"aut", 57, 150, -200, 0},       // a pending throw-in: nor does a goal line
        {"rog", 700, 82, 0, -200},       // after a goal line: a touch line starts nothing
    };
    for (const Case& c : cases) {
        match::Match& g = start();
        freeze();
        int& f = std::string(c.flag) == "jestgol" ? g.z.jestgol : std::string(c.flag) == "aut" ? g.z.aut : g.z.rog;
        f = 1;
        h.audio().clear_calls();
        ball_to(c.x, c.y, c.vx, c.vy);
        h.advance(1000);
        EXPECT_EQ(plays_on(3), 0) << c.flag;
        EXPECT_EQ(holders(1) + holders(2), 0) << c.flag;
        EXPECT_EQ(g.z.linialewa + g.z.liniaprawa, 0);
        go("scenes.test_away");
    }
}

// A pass not yet caught when the ball goes out is over: every restart clears
// `podanie`, so the next touch catches only a slow ball.
TEST_F(MatchTest, EveryRestartEndsThePendingPass) {
    struct Case {
        const char* restart;
        bool left;
        double y;
        int ostatni_dot;
        bool touch_line;
    } cases[] = {
        {"kick-off", true, 421, 4, false},       {"corner team 2", true, 150, 4, false},
        {"goal kick team 1", true, 150, 24, false}, {"corner team 1", false, 150, 24, false},
        {"goal kick team 2", false, 150, 3, false}, {"throw-in", true, 90, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restart);
        match::Match& g = start();
        freeze();
        g.hand_ball(1, 5);
        ASSERT_TRUE(h.press("buttonLG_wcisniety"));
        ASSERT_EQ(g.z.podanie, 1);
        g.z.ostatni_dot = c.ostatni_dot;
        if (c.touch_line)
            ball_to(g.z._W / 2, c.y, 0, -200);
        else
            ball_to(c.left ? 57 : g.z._W - 57, c.y, c.left ? -200 : 200, 0);
        h.advance(600);
        EXPECT_EQ(holders(1) + holders(2), 1);  // the restart has run
        EXPECT_EQ(g.z.podanie, 0);
        ball_to(g.z._W / 2, 100, 300, 0);
        g.try_catch_2(8);
        EXPECT_EQ(g.holds(2)[8], 0) << "a fast ball bounces off";
        go("scenes.test_away");
    }
}

TEST_F(MatchTest, ThrowInGoesToTheNearestPlayerByHisPresentPlaceTiesToTheLowest) {
    match::Match& g = start();
    freeze();
    auto& p = g.pilkarz_1;
    for (int i = 1; i <= 11; ++i) p[i]->y = 790;  // out of the way
    // Players 2 (x 200) and 3 (x 245) are level with the ball and equally far.
    p[2]->y = p[3]->y = 100;
    ball_to(222.5, 100, 0, 0);
    g.z.ostatni_dot = 25;  // team 2 touched last: team 1 throws in
    g.z.aut = 1;
    g.throw_in();
    EXPECT_EQ(g.holds(1)[2], 1);
    EXPECT_EQ(holders(1), 1);
    EXPECT_EQ(g.z.ostatni_dot, 2);
    EXPECT_EQ(g.z.aut, 0);
    EXPECT_EQ(message(), "Throw-in");
    // Now player 5, whose home lies far off, has swung next to the ball.
    p[2]->y = p[3]->y = 790;
    p[5]->y = 95;
    ball_to(205, 100, 0, 0);
    g.z.ostatni_dot = 0;  // nobody: team 1 again
    g.throw_in();
    EXPECT_EQ(g.holds(1)[5], 1);
    EXPECT_EQ(g.z.ostatni_dot, 5);
    g.z.ostatni_dot = 8;  // team 1 touched last: team 2 throws in
    g.throw_in();
    EXPECT_GT(g.z.ostatni_dot, 20);
}

// Both touch lines are sensors: the ball flies on over the line, and 500 ms
// later the side that did not touch it last throws in.
TEST_F(MatchTest, EitherTouchLineCrossingThrowsInAfterFiveHundredMs) {
    for (bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        match::Match& g = start();
        freeze();
        g.z.ostatni_dot = 3;
        h.audio().clear_calls();
        ball_to(g.z._W / 2, top ? 90 : g.z._H - 45, 0, top ? -200 : 200);
        h.frames(3);
        EXPECT_EQ(g.z.aut, 1);
        EXPECT_EQ(plays_on(3), 1);  // the whistle
        h.advance(400);
        EXPECT_TRUE(top ? g.ball->y < 50 : g.ball->y > g.z._H - 5) << g.ball->y;  // beyond the line
        EXPECT_EQ(holders(2), 0);
        h.advance(134);
        EXPECT_EQ(holders(2), 1);
        EXPECT_EQ(g.z.aut, 0);
        EXPECT_EQ(message(), "Throw-in");
        go("scenes.test_away");
    }
}

// A ball sent at each of the four posts bounces back into play with the post
// sound on channel 5 and no goal. One unit inside a post it goes into the
// goal; one unit outside it, past the post over the goal line.
TEST_F(MatchTest, PostsStandBesideEachGoalMouthAndSendTheBallBack) {
    enum class Aim { Post, Inside, Outside };
    struct Case {
        bool left, upper;
        Aim aim;
    };
    std::vector<Case> cases;
    for (bool left : {true, false})
        for (bool upper : {true, false})
            for (Aim aim : {Aim::Post, Aim::Inside, Aim::Outside}) cases.push_back({left, upper, aim});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left " : "right ") + (c.upper ? "upper " : "lower ") +
                     std::to_string(int(c.aim)));
        match::Match& g = start();
        freeze();
        const double H = g.z._H;
        // The post covers y top..top+20; the goal mouth lies between the two posts.
        const double top = c.upper ? H / 2 - 79 : H / 2 - 59 + H / 5;
        const double r = g.z.okrag_pilka;
        double y = top + 10;
        if (c.aim == Aim::Inside) y = c.upper ? top + 20 + r + 1 : top - r - 1;
        if (c.aim == Aim::Outside) y = c.upper ? top - r - 1 : top + 20 + r + 1;
        h.audio().clear_calls();
        ball_to(c.left ? 100 : g.z._W - 100, y, c.left ? -200 : 200, 0);
        h.frames(12);
        const auto bar = h.audio().calls_on(5);
        if (c.aim == Aim::Post) {
            EXPECT_EQ(c.left ? vx() > 0 : vx() < 0, true) << vx();
            ASSERT_EQ(plays_on(5), 1);
            EXPECT_EQ(bar.back().path, "fx/bar.wav");
            EXPECT_EQ(g.z.gol1 + g.z.gol2 + g.z.rog + g.z.aut, 0);
            EXPECT_EQ(plays_on(3), 0);  // no whistle
        } else {
            EXPECT_EQ(plays_on(5), 0);
            EXPECT_EQ(c.left ? g.z.gol2 : g.z.gol1, c.aim == Aim::Inside ? 1 : 0);
            EXPECT_EQ(g.z.rog, c.aim == Aim::Outside ? 1 : 0);
        }
        go("scenes.test_away");
    }
}

// The ball bounces 0.5; a contact takes the livelier of its two bounces, so
// off a post (0.1) or a player (0) the ball leaves at half the speed it came
// in across the face it hit, and keeps its speed along it (no friction).
TEST_F(MatchTest, BallLeavesAPostOrAPlayerAtHalfItsSpeed) {
    struct Case {
        const char* what;
        bool right;  // measured from the right edge
        double x, y_from_centre, vx, vy;
        double out_vx, out_vy;
    } cases[] = {
        {"upper left post", false, 100, -69, -200, 0, 100, 0},
        {"lower left post, slanting down", false, 100, 101, -200, 60, 100, 60},
        {"upper right post, slanting up", true, 100, -59, 240, -60, -120, -60},
        {"lower right post", true, 100, 111, 200, 0, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match::Match& g = start();
        freeze();
        h.audio().clear_calls();
        ball_to(c.right ? g.z._W - c.x : c.x, g.z._H / 2 + c.y_from_centre, c.vx, c.vy);
        h.frames(12);
        ASSERT_EQ(plays_on(5), 1) << "it met the post";
        EXPECT_NEAR(vx(), c.out_vx, 3);
        EXPECT_NEAR(vy(), c.out_vy, 3);
        go("scenes.test_away");
    }
    // Each side's player 6, hit square on: 150 is still too fast to catch.
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        match::Match& g = start();
        freeze();
        const double x = g.players(side)[6]->x, y = g.players(side)[6]->y;
        ball_to(x + (side == 1 ? 100 : -100), y, side == 1 ? -300 : 300, 0);
        h.frames(12);
        EXPECT_EQ(g.z.ostatni_dot, side == 1 ? 6 : 26) << "it met the player";
        EXPECT_EQ(holders(side), 0);
        EXPECT_NEAR(vx(), side == 1 ? 150 : -150, 4);
        EXPECT_NEAR(vy(), 0, 1e-3);
        go("scenes.test_away");
    }
}

// A ball that dies slowly is snapped to rest after the step, so the check
// every 2000 ms hands it to the side that did not touch it last.
TEST_F(MatchTest, SlowBallComesToRestAndIsHandedOn) {
    match::Match& g = start();
    freeze();
    ball_to(g.z._W / 2, 100, 5e-4, -2e-4);
    h.frames(1);
    EXPECT_EQ(vx(), 0);
    EXPECT_EQ(vy(), 0);
    g.z.ostatni_dot = 23;
    h.audio().clear_calls();
    h.advance(2034);
    EXPECT_EQ(holders(1), 1);
    EXPECT_EQ(holders(2), 0);
    EXPECT_EQ(g.z.ostatni_dot, g.nearest_player(1));
    EXPECT_EQ(plays_on(3), 0);  // no whistle, no message
    EXPECT_EQ(message(), "");
    const double x = g.ball->x, y = g.ball->y;
    h.advance(4000);  // a held ball waits on its spot
    EXPECT_EQ(g.ball->x, x);
    EXPECT_EQ(g.ball->y, y);
}

TEST_F(MatchTest, MatchEndsOnceAtTheNextStopOfPlayWithNoKicksLeft) {
    for (int left : {0, -1}) {
        match::Match& g = start();
        freeze();
        g.z.ile_krokow = left;
        g.z.gol1 = 2;
        g.z.gol2 = 1;
        h.audio().clear_calls();
        const auto before = app().scenes().requests().size();
        ball_to(g.z._W / 2, 90, 0, -200);  // over the touch line
        h.frames(3);
        EXPECT_EQ(plays_on(3), 1);  // the whistle still sounds
        EXPECT_EQ(app().scenes().requests().size(), before);
        h.advance(534);
        EXPECT_EQ(message(), "");  // no "Throw-in"
        EXPECT_EQ(holders(1) + holders(2), 0);
        ASSERT_EQ(app().scenes().requests().size(), before + 1);
        expect_result_screen("scenes.koniec");
        EXPECT_EQ(cabinet()["gole1"], 2);
        EXPECT_EQ(cabinet()["gole2"], 1);
        // The match is held until the result screen has been shown; whatever
        // asks again meanwhile asks for nothing.
        ASSERT_NE(app().scenes().held("scenes.game"), nullptr);
        g.end_match();
        g.check_stopped_ball();
        EXPECT_EQ(app().scenes().requests().size(), before + 1);  // once per entry
        h.advance(400);
        go("scenes.test_away");
    }
}

// The usual ways a match ends: the last kick is caught, or the ball comes to
// rest (held or not) and the stopped-ball check finds no kicks left.
TEST_F(MatchTest, CatchAndRestingBallEndTheMatchWithNoKicksLeft) {
    enum class Way { Catch, LooseAtRest, HeldAtRest };
    for (Way way : {Way::Catch, Way::LooseAtRest, Way::HeldAtRest}) {
        SCOPED_TRACE(int(way));
        match::Match& g = start();
        freeze();
        g.z.ile_krokow = 0;
        g.z.gol1 = 1;
        const auto before = app().scenes().requests().size();
        platform::Sprite* p = g.pilkarz_2[9];
        if (way == Way::Catch) {
            ball_to(p->x - 41, p->y, 40, 0);  // rolls slowly into team 2's player 9
            h.frames(2);
            EXPECT_EQ(app().scenes().requests().size(), before);  // the touch alone ends nothing
            h.advance(67);
            EXPECT_EQ(g.holds(2)[9], 1);  // handed the ball, then the end
        } else {
            if (way == Way::HeldAtRest) g.hand_ball(1, 4);
            if (way == Way::LooseAtRest) ball_to(g.z._W / 2, 200, 0, 0);
            h.advance(1900);
            EXPECT_EQ(app().scenes().requests().size(), before);
            h.advance(134);  // the check of the 2000th ms
            EXPECT_EQ(holders(1) + holders(2), way == Way::HeldAtRest ? 1 : 0);  // nobody handed it
        }
        ASSERT_EQ(app().scenes().requests().size(), before + 1);
        EXPECT_EQ(app().scenes().requests().back().name, "scenes.koniec");
        EXPECT_EQ(cabinet()["gole1"], 1);
        h.advance(400);
        go("scenes.test_away");
    }
}

}  // namespace
}  // namespace match_test
