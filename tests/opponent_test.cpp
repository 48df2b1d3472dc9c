// The computer opponent on the real match against the computer: the Easy
// press and its draws, the Hard aim, waits and pass draw, which holder
// kicks, where a turn starts and where it does not, and turns across a
// hide, a suspend and a restore.
#include <cmath>
#include <string>
#include <vector>

#include "match/opponent.h"
#include "tests/match_fixture.h"
#include "tests/scripted_random.h"

namespace match_test {
namespace {

constexpr int kEasy = 1, kHard = 3;

struct OpponentTest : MatchTest {
    ScriptedRandom rnd;

    OpponentTest() { scene = "scenes.game_comp"; }

    // Poland against Germany at this difficulty, silent unless asked (no sound
    // draws), the players frozen and the scripted source in place from here
    // on, strict and with nothing recorded yet.
    match::Match& start_at(int diff, int sound = 0) {
        app().set_random_source(nullptr);  // the pitch and the ball draw from the app's own
        go("scenes.test_away");  // and let a match that has ended leave first
        h.advance(1000);
        match::Match& g = start(Json{{"nr_druzynyS2", 1}, {"nr_druzyny2S2", 2}, {"s_diff_level", diff}, {"s_sound_on", sound}});
        freeze();
        app().set_random_source(&rnd);
        rnd.lenient = false;
        rnd.log.clear();
        rnd.draws.clear();
        return g;
    }
    // Team 2's player i holds the ball, standing `offset` from his home line.
    void give(int i, double offset) {
        m().hand_ball(2, i);
        m().pilkarz_2[i]->y = m().lists(2).home_y[i] + offset;
    }
    // An Easy turn that draws this delay and this choice (1-10).
    void easy_turn(match::Match& g, int delay, int choice) {
        rnd.expect(500, 2000, delay);
        rnd.expect(1, 10, choice);
        match::computer_turn(g);
    }
    // Leaves the match, which saves itself, and changes these keys of the
    // cabinet it left, for a restore to find.
    void leave_with(const Json& changes) {
        go("scenes.test_away");
        Json file = cabinet();
        for (const auto& [key, value] : changes.items()) file[key] = value;
        h.write_save_file("nazwa_save", file.dump());
    }
    // The draws of building a match: pitch, ball, launch.
    void expect_build() {
        for (auto [lo, hi] : {std::pair{1, 5}, {1, 12}, {200, 300}, {0, 1}, {50, 70}}) rnd.expect(lo, hi, lo);
    }
    std::vector<std::string> last_of_log(std::size_t n) {
        return {rnd.log.end() - std::min(n, rnd.log.size()), rnd.log.end()};
    }
    bool kicked_by_2() { return vx() == -200; }
    std::vector<std::string> seeded(const std::vector<std::string>& draws) {
        std::vector<std::string> out;
        for (const std::string& d : draws) {
            out.push_back("seed 1");
            out.push_back(d);
        }
        return out;
    }
};

// The turn draws the delay, then the choice, each after its own seeding, and
// changes nothing; the press comes exactly d ms later, with no regard for the
// human's lock, and kicks as team 2's button would.
TEST_F(OpponentTest, EasyPressesPassOrShotAfterItsDrawnDelay) {
    struct Case {
        int c, d;
        bool pass;
    } cases[] = {{1, 500, false}, {2, 2000, true}, {5, 500, true}, {6, 2000, false}, {10, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("c " + std::to_string(c.c));
        match::Match& g = start_at(kEasy);
        give(4, 10);  // 10 below his line: the ball leaves upwards at 10 + 55
        g.z.jestgol = g.z.aut = g.z.rog = 1;
        g.z.flag = 1;
        easy_turn(g, c.d, c.c);
        EXPECT_EQ(rnd.log, seeded({"range 500 2000 -> " + std::to_string(c.d), "range 1 10 -> " + std::to_string(c.c)}));
        EXPECT_EQ(g.z.jestgol + g.z.aut + g.z.rog, 3);
        EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
        h.advance(c.d - 34);
        EXPECT_EQ(vx(), 0);
        EXPECT_EQ(g.z.ile_krokow, 25);
        h.advance(34);
        EXPECT_TRUE(kicked_by_2());
        EXPECT_NEAR(vy(), -65, 1e-9);
        EXPECT_EQ(g.holds(2)[4], 0);
        EXPECT_EQ(g.z.ile_krokow, 24);
        EXPECT_EQ(g.hud.kick_counter->text(), "24");
        EXPECT_EQ(g.z.podanie, c.pass ? 1 : 0);
        EXPECT_EQ(g.z.jestgol + g.z.aut + g.z.rog, 0);
        EXPECT_EQ(g.z.flag, 1);  // the human's lock neither held it back nor changed
        EXPECT_EQ(g.pilkarz_2[4]->sequence(), "kick_wlewo");
        h.frames(8);  // 267 ms after the kick
        EXPECT_EQ(g.pilkarz_2[4]->sequence(), "kick_wlewo");
        h.frames(1);  // 300 ms
        EXPECT_EQ(g.pilkarz_2[4]->sequence(), "walking");
    }
}

// An Easy holder on his line kicks flat whatever his extra speed, and his
// press, pass or shot, leaves the human's buttons unlocked; a press that
// finds nobody holding only clears the three flags.
TEST_F(OpponentTest, EasyFlatKickAndPressWithoutHolder) {
    for (int choice : {1, 3}) {  // a shot, a pass
        SCOPED_TRACE(choice);
        match::Match& g = start_at(kEasy);
        g.hand_ball(1, 5);  // the human holds too
        give(10, 0);
        easy_turn(g, 500, choice);
        h.advance(500);
        EXPECT_TRUE(kicked_by_2());
        EXPECT_EQ(vy(), 0);
        // The computer's press took no lock: the human's press right after it kicks.
        EXPECT_EQ(g.z.flag, 0);
        ASSERT_TRUE(h.press("buttonLN_wcisniety"));
        EXPECT_GT(vx(), 0);
        EXPECT_EQ(g.z.ile_krokow, 23);
    }

    match::Match& g2 = start_at(kEasy);
    give(10, 0);
    easy_turn(g2, 500, 3);
    g2.goal_kick_team1();  // clears team 2's hold meanwhile
    g2.z.jestgol = g2.z.rog = 1;
    h.advance(500);
    EXPECT_EQ(g2.z.ile_krokow, 25);
    EXPECT_EQ(g2.z.podanie, 0);
    EXPECT_EQ(g2.z.jestgol + g2.z.rog, 0);
    EXPECT_EQ(g2.holds(1)[1], 1);
}

TEST_F(OpponentTest, HardPassDrawAfterTheKick) {
    struct Case {
        int p, podanie;
    } cases[] = {{1, 0}, {2, 1}, {7, 1}, {8, 0}, {10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("p " + std::to_string(c.p));
        match::Match& g = start_at(kHard);
        give(5, 0);
        g.z.podanie = 1 - c.podanie;
        rnd.expect(1, 10, c.p);
        match::computer_turn(g);
        EXPECT_TRUE(kicked_by_2());
        EXPECT_EQ(rnd.log, seeded({"range 1 10 -> " + std::to_string(c.p)}));
        EXPECT_EQ(g.z.podanie, c.podanie);
        EXPECT_EQ(g.z.ile_krokow, 24);
    }
}

// The direction comes from the holder against team 1's goalkeeper at the
// turn's start; the kick waits until his swing puts him on the side of his
// line from which the ball goes that way. Players 9, 5 and 10 of Germany have
// the extra speeds 0, 55 and 80.
TEST_F(OpponentTest, HardDirectionWaitsAndKickSpeed) {
    enum Place { Above, Level, Below };
    for (Place place : {Above, Level, Below}) {
        for (double offset : {-12.0, 0.0, 12.0}) {
            for (int i : {9, 5, 10}) {
                SCOPED_TRACE("place " + std::to_string(place) + " offset " + std::to_string(offset) + " player " +
                             std::to_string(i));
                match::Match& g = start_at(kHard);
                const double e = g.lists(2).kick_vy_extra[i];
                ASSERT_EQ(e, i == 9 ? 0 : i == 5 ? 55 : 80);
                give(i, offset);
                const double y = g.pilkarz_2[i]->y;
                g.pilkarz_1[1]->y = place == Above ? y + 30 : place == Below ? y - 30 : y;
                const bool up = place != Below;  // "wyz": the ball goes down the screen
                const bool waits = up ? offset > 0 : offset < 0;
                g.z.jestgol = g.z.aut = g.z.rog = 1;
                if (!waits) rnd.expect(1, 10, 9);
                match::computer_turn(g);
                EXPECT_EQ(g.z.jestgol + g.z.aut + g.z.rog, 0);  // cleared before the first check
                if (!waits) {
                    EXPECT_TRUE(kicked_by_2());
                    EXPECT_NEAR(vy(), up ? e - offset : -(offset + e), 1e-9);
                    EXPECT_EQ(g.holds(2)[i], 0);
                    EXPECT_EQ(g.z.ile_krokow, 24);
                    EXPECT_EQ(g.hud.kick_counter->text(), "24");
                    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 0u);
                    continue;
                }
                EXPECT_EQ(vx(), 0);
                EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
                // The goalkeeper moving across changes nothing of the chosen way.
                g.pilkarz_1[1]->y = place == Below ? y + 30 : y - 30;
                h.advance(500);
                EXPECT_EQ(vx(), 0);
                EXPECT_EQ(g.holds(2)[i], 1);
                EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
                // On his line now: the next check, 500 ms after the last, kicks.
                g.pilkarz_2[i]->y = g.lists(2).home_y[i];
                h.advance(500 - 34);
                EXPECT_EQ(vx(), 0);
                rnd.expect(1, 10, 9);
                h.advance(34);
                EXPECT_TRUE(kicked_by_2());
                EXPECT_NEAR(vy(), up ? e : -e, 1e-9);
                EXPECT_EQ(g.z.ile_krokow, 24);
                EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 0u);
                EXPECT_TRUE(rnd.queue.empty());
            }
        }
    }
}

TEST_F(OpponentTest, HardWaitEndsWhenTheHoldIsCleared) {
    match::Match& g = start_at(kHard);
    give(3, 12);
    g.pilkarz_1[1]->y = g.pilkarz_2[3]->y + 30;  // "wyz", and he stands below his line: wait
    match::computer_turn(g);
    ASSERT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
    g.goal_kick_team1();
    h.advance(500);
    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 0u);
    EXPECT_EQ(g.z.ile_krokow, 25);
    EXPECT_EQ(g.holds(1)[1], 1);
    EXPECT_TRUE(rnd.draws.empty());
}

// Heard as well as seen: each computer kick plays its kick sound, drawn
// after its own seeding; at Hard the pass draw comes after the kick's sound.
TEST_F(OpponentTest, ComputerKicksSoundAndTheHardPassDrawFollows) {
    for (int diff : {kEasy, kHard}) {
        SCOPED_TRACE(diff);
        match::Match& g = start_at(diff, 1);
        give(4, 0);
        h.audio().clear_calls();
        std::vector<std::string> want;
        if (diff == kEasy) {
            rnd.expect(500, 2000, 500);
            rnd.expect(1, 10, 1);
            want = {"range 500 2000 -> 500", "range 1 10 -> 1"};
        }
        rnd.expect(1, 3, 2);
        want.push_back("range 1 3 -> 2");
        if (diff == kHard) {
            rnd.expect(1, 10, 1);
            want.push_back("range 1 10 -> 1");
        }
        match::computer_turn(g);
        if (diff == kEasy) h.advance(500);
        EXPECT_TRUE(kicked_by_2());
        EXPECT_EQ(rnd.log, seeded(want));
        EXPECT_EQ(plays_on(2), 1);
        EXPECT_EQ(h.audio().playing_path(2), "fx/kop3.wav");
    }
}

TEST_F(OpponentTest, TwoHoldersEasyKicksWithTheLowerHardWithTheHigher) {
    for (int diff : {kEasy, kHard}) {
        SCOPED_TRACE(diff);
        match::Match& g = start_at(diff);
        give(7, 0);
        give(3, 0);  // the ball lies at 3's feet
        if (diff == kEasy) rnd.expect(500, 2000, 500);
        rnd.expect(1, 10, 1);  // Easy: the shot; Hard: no pass
        match::computer_turn(g);
        h.advance(500);
        const int kicker = diff == kEasy ? 3 : 7, other = diff == kEasy ? 7 : 3;
        EXPECT_TRUE(kicked_by_2());
        EXPECT_EQ(g.holds(2)[kicker], 0);
        EXPECT_EQ(g.holds(2)[other], 1);
        EXPECT_EQ(g.z.ile_krokow, 24);
    }
}

// Each point at which the engine hands team 2 the ball starts one turn, and
// the same points for team 1 start none. An Easy turn is seen by its delay draw.
TEST_F(OpponentTest, TurnStartsWhereTeamTwoIsGivenTheBallOnly) {
    struct Case {
        const char* what;
        void (*act)(match::Match&);
        int turns;
    } cases[] = {
        {"kick-off 2", [](match::Match& g) { g.kick_off(2); }, 1},
        {"kick-off 1", [](match::Match& g) { g.kick_off(1); }, 0},
        {"goal kick 2", [](match::Match& g) { g.goal_kick_team2(); }, 1},
        {"goal kick 1", [](match::Match& g) { g.goal_kick_team1(); }, 0},
        {"corner 2", [](match::Match& g) { g.corner_team2(); }, 1},
        {"corner 1", [](match::Match& g) { g.corner_team1(); }, 0},
        {"throw-in to 2", [](match::Match& g) { g.z.ostatni_dot = 3; g.throw_in(); }, 1},
        {"throw-in to 1", [](match::Match& g) { g.z.ostatni_dot = 23; g.throw_in(); }, 0},
        {"catch by 2", [](match::Match& g) { g.try_catch_2(4); }, 1},
        {"catch by 1", [](match::Match& g) { g.try_catch_1(4); }, 0},
        {"resting ball to 2", [](match::Match& g) { g.z.ostatni_dot = 3; g.check_stopped_ball(); }, 1},
        {"resting ball to 1", [](match::Match& g) { g.z.ostatni_dot = 23; g.check_stopped_ball(); }, 0},
        {"catch by 2, no kicks left", [](match::Match& g) { g.z.ile_krokow = 0; g.try_catch_2(4); }, 0},
        {"corner 2, no kicks left", [](match::Match& g) { g.z.ile_krokow = -1; g.corner_team2(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match::Match& g = start_at(kEasy);
        rnd.lenient = true;
        ball_to(g.z._CX, g.z._CY, 0, 0);
        c.act(g);
        EXPECT_EQ(rnd.draws_in(500, 2000).size(), std::size_t(c.turns));
        EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), std::size_t(c.turns));
        if (g.z.ile_krokow <= 0) {
            EXPECT_TRUE(g.ended());
            EXPECT_EQ(app().scenes().requests().back().name, "scenes.koniec_comp");
        }
    }
}

// The same through play: the human's goal gives team 2 the kick-off and a
// turn 100 ms later; the computer's goal gives team 1 the ball and none.
TEST_F(OpponentTest, GoalsInPlayHandTheKickOffAndTheTurn) {
    for (int scorer : {1, 2}) {
        SCOPED_TRACE(scorer);
        match::Match& g = start_at(kEasy);
        rnd.lenient = true;
        if (scorer == 1)
            ball_to(g.z._W - 57, g.z._H / 2 + 21, 200, 0);
        else
            ball_to(57, g.z._H / 2 + 21, -200, 0);
        h.frames(2);
        ASSERT_EQ(scorer == 1 ? g.z.gol1 : g.z.gol2, 1);
        EXPECT_TRUE(rnd.draws_in(500, 2000).empty());
        h.advance(100);
        EXPECT_EQ(g.holds(scorer == 1 ? 2 : 1)[6], 1);
        EXPECT_EQ(rnd.draws_in(500, 2000).size(), scorer == 1 ? 1u : 0u);
    }
}

// Hidden during an Easy delay, the press never comes; shown again, the
// restore starts one fresh turn with fresh draws.
TEST_F(OpponentTest, HideDuringAnEasyDelayThenOneFreshTurn) {
    match::Match& g = start_at(kEasy);
    give(4, 0);
    easy_turn(g, 2000, 1);
    h.advance(1000);
    go("scenes.test_away");
    EXPECT_EQ(cabinet()["s_odnowaS2"], 0);
    EXPECT_EQ(cabinet()["s_czymag2_4S2"], 1);
    h.advance(3000);
    expect_build();
    rnd.expect(500, 2000, 700);
    rnd.expect(1, 10, 2);
    go(scene);
    match::Match& g2 = m();
    freeze();
    EXPECT_EQ(last_of_log(4), seeded({"range 500 2000 -> 700", "range 1 10 -> 2"}));
    EXPECT_EQ(g2.timers.pending(match::TimerUse::Turn), 1u);
    h.advance(700);
    EXPECT_TRUE(kicked_by_2());
    EXPECT_EQ(g2.z.podanie, 1);
    EXPECT_EQ(g2.z.ile_krokow, 24);
    h.advance(3000);
    EXPECT_EQ(g2.z.ile_krokow, 24);
}

// Suspended and resumed in place during a Hard wait: the resume cancels the
// pending wait and the restore starts exactly one turn, which waits too.
TEST_F(OpponentTest, SuspendAndResumeDuringAHardWaitGivesOneTurn) {
    match::Match& g = start_at(kHard);
    give(6, -12);  // far below the goalkeeper ("niz") and above his line: he waits
    ASSERT_GT(g.pilkarz_2[6]->y, g.pilkarz_1[1]->y);
    match::computer_turn(g);
    h.advance(250);
    h.suspend();
    EXPECT_EQ(cabinet()["s_odnowaS2"], 0);
    EXPECT_EQ(cabinet()["s_diff_level"], kHard);
    h.resume();
    EXPECT_EQ(cabinet()["s_odnowaS2"], 1);
    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
    h.advance(1000);  // both the old and the new wait would have checked by now
    EXPECT_EQ(vx(), 0);
    g.pilkarz_2[6]->y = g.lists(2).home_y[6];
    rnd.expect(1, 10, 1);
    h.advance(500);
    EXPECT_TRUE(kicked_by_2());
    EXPECT_EQ(g.z.ile_krokow, 24);
    h.advance(2000);
    EXPECT_EQ(g.z.ile_krokow, 24);
    EXPECT_TRUE(rnd.queue.empty());
}

// A restore with a team-2 holder, or with a restart that hands team 2 the
// ball, starts one turn, from the state the whole replay leaves; one whose
// restart ends the match, or that leaves team 2 nothing, starts none.
TEST_F(OpponentTest, RestoreStartsOneTurnAtMost) {
    struct Case {
        const char* what;
        Json changes;
        int turns;
    } cases[] = {
        {"holder", {{"s_czymag2_8S2", 1}, {"pilkaVxS2", 0}, {"pilkaVyS2", 0}}, 1},
        {"two holders", {{"s_czymag2_3S2", 1}, {"s_czymag2_8S2", 1}, {"pilkaVxS2", 0}, {"pilkaVyS2", 0}}, 1},
        {"corner for 2", {{"s_rogS2", 1}, {"s_lewaS2", 1}, {"s_ostatni_dotS2", 4}}, 1},
        {"goal kick for 2", {{"s_rogS2", 1}, {"s_lprawaS2", 1}, {"s_ostatni_dotS2", 4}}, 1},
        // A goal line crossed first, then a touch line: its restart, then the throw-in.
        {"corner for 2, then a throw-in to 1",
         {{"s_autS2", 1}, {"s_ostatni_dotS2", 4}, {"s_lewaS2", 1}, {"pilkaXS2", 700}, {"pilkaYS2", 90}},
         1},
        {"goal kick for 2, then a throw-in to 1",
         {{"s_autS2", 1}, {"s_ostatni_dotS2", 4}, {"s_lprawaS2", 1}, {"pilkaXS2", 700}, {"pilkaYS2", 90}},
         1},
        // The turn waits for the replay's end: the goal kick takes the kick-off's ball away again.
        {"kick-off for 2, then a goal kick for 1",
         {{"s_jestgolS2", 1}, {"s_rozpoczecieS2", 2}, {"s_ostatni_dotS2", 25}, {"s_lewaS2", 1}},
         0},
        {"goal kick for 1 clears 2's hold", {{"s_czymag2_8S2", 1}, {"s_lewaS2", 1}, {"s_ostatni_dotS2", 25}}, 0},
        {"no saved match", {{"s_czymag2_8S2", 1}, {"s_odnowaS2", 1}}, 0},
        {"kicks spent", {{"s_czymag2_8S2", 1}, {"s_lewaS2", 1}, {"s_ostatni_dotS2", 4}, {"s_ilekrokowS2", 0}}, 0},
    };
    for (int diff : {kEasy, kHard}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (diff == kEasy ? ", Easy" : ", Hard"));
            start_at(diff);
            leave_with(c.changes);
            rnd.lenient = true;
            go(scene);
            match::Match& g = m();
            // Easy: a turn is seen by its delay draw. Hard: it either kicked
            // at once (its pass draw) or waits.
            const std::size_t turns = diff == kEasy ? rnd.draws_in(500, 2000).size()
                                                    : rnd.draws_in(1, 10).size() + g.timers.pending(match::TimerUse::Turn);
            EXPECT_EQ(turns, std::size_t(c.turns));
        }
    }
}

// Saved in the 500 ms before a corner or a goal kick for team 2, with the
// taker above his line and below team 1's goalkeeper: at Hard the restore's
// one turn waits ("niz") and then kicks once, at a check.
TEST_F(OpponentTest, RestoredRestartForTeamTwoAtHardWaitsThenKicksOnce) {
    struct Case {
        const char* what;
        int taker;
        Json changes;
    } cases[] = {
        {"corner", 11, {{"s_rogS2", 1}, {"s_lewaS2", 1}, {"s_ostatni_dotS2", 4}}},
        {"goal kick", 1, {{"s_rogS2", 1}, {"s_lprawaS2", 1}, {"s_ostatni_dotS2", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match::Match& before = start_at(kHard);
        Json changes = c.changes;
        changes["s2y" + std::to_string(c.taker) + "S2"] = before.lists(2).home_y[c.taker] - 20;
        changes["s1y1S2"] = 0;
        leave_with(changes);
        rnd.lenient = true;
        go(scene);
        match::Match& g = m();
        EXPECT_EQ(g.holds(2)[c.taker], 1);
        EXPECT_EQ(vx(), 0);
        EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
        EXPECT_TRUE(rnd.draws_in(1, 10).empty());
        const double restored = app().now_ms();
        while (g.z.ile_krokow == 25 && app().now_ms() - restored < 10000) h.frames(1);
        EXPECT_EQ(g.z.ile_krokow, 24);
        EXPECT_TRUE(kicked_by_2());
        EXPECT_EQ(rnd.draws_in(1, 10).size(), 1u);
        const double waited = app().now_ms() - restored;
        EXPECT_GE(waited, 500 - 1e-6);
        EXPECT_NEAR(std::fmod(waited, 500), 0, 34);  // at one of the 500 ms checks
    }
}

// A stored match whose kicks are spent (to 0, or past it) ends at its restore
// when a restart is pending, and hands its score to the result screen.
TEST_F(OpponentTest, StoredMatchWithKicksSpentEndsAtItsRestore) {
    for (int left : {0, -1}) {
        SCOPED_TRACE(left);
        start_at(kEasy);
        leave_with({{"s_ilekrokowS2", left}, {"s_autS2", 1}, {"gole1S2", 2}, {"gole2S2", 3}});
        app().set_random_source(nullptr);
        go(scene);
        EXPECT_TRUE(m().ended());
        expect_result_screen("scenes.koniec_comp");
        EXPECT_EQ(cabinet()["gole1S2"], 2);
        EXPECT_EQ(cabinet()["gole2S2"], 3);
        EXPECT_EQ(message(), "");
        go("scenes.test_away");
    }
}

// The difficulty is read at every show: the saved one continues a match at
// its level; a missing key plays Hard; an unreadable cabinet leaves Easy.
TEST_F(OpponentTest, DifficultyReadAtEveryShow) {
    match::Match& g = start_at(kHard);
    EXPECT_FALSE(match::plays_easy(g));
    go("scenes.test_away");
    EXPECT_EQ(cabinet()["s_diff_level"], kHard);
    EXPECT_EQ(cabinet()["s_odnowaS2"], 0);
    app().set_random_source(nullptr);
    go(scene);
    EXPECT_FALSE(match::plays_easy(m()));
    app().set_random_source(&rnd);
    give(2, 0);
    rnd.expect(1, 10, 1);
    match::computer_turn(m());
    EXPECT_TRUE(kicked_by_2());  // no Easy delay

    struct Case {
        const char* file;
        bool easy;
    } cases[] = {{R"({"s_diff_level": 1})", true}, {R"({"s_diff_level": 3})", false}, {R"({})", false},
                 {"not a cabinet", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        go("scenes.test_away");
        h.write_save_file("nazwa_save", c.file);
        app().set_random_source(nullptr);
        go(scene);
        EXPECT_EQ(match::plays_easy(m()), c.easy);
    }
}

// The difficulty as the save file holds it, seen in the turn that the
// restore starts for team 2's holder (player 8, on his line, so that Hard
// kicks at its first check): only exactly 1 plays Easy, whose press waits
// for its drawn delay (the lenient source draws the least, 500 ms); every
// other value, none included, plays Hard and kicks at once. Each computer
// mode with its own key.
TEST_F(OpponentTest, OnlyAStoredOneIsEasy) {
    struct Mode {
        const char* scene;
        const char* key;
        const char* saved_flag;
        std::string suffix;
    } modes[] = {
        {"scenes.game_comp", "s_diff_level", "s_odnowaS2", "S2"},
        {"scenes.wc_game", "s_diff_levelWC", "s_mecz_pausa_WC", "WC"},
    };
    struct Case {
        const char* stored;  // null: no key
        bool easy;
    } cases[] = {
        {"1", true},     {"1.0", true},   {"0", false}, {"-1", false},     {"1.5", false},
        {"0.9", false},  {"1.1", false},  {"2", false}, {"3", false},
        {R"("1")", false}, {"true", false}, {nullptr, false},
    };
    for (const Mode& mode : modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode.key) + " " + (c.stored ? c.stored : "absent"));
            scene = mode.scene;
            match::Match& before = start_at(kEasy);
            const double home_x = before.lists(2).home_x[8], home_y = before.lists(2).home_y[8];
            go("scenes.test_away");
            Json file = cabinet();
            const std::string& s = mode.suffix;
            file[mode.saved_flag] = 0;
            file["s_czymag2_8" + s] = 1;
            file["s2y8" + s] = home_y;
            file["pilkaX" + s] = home_x - 45;  // resting on his spot
            file["pilkaY" + s] = home_y;
            file["pilkaVx" + s] = 0;
            file["pilkaVy" + s] = 0;
            if (c.stored) {
                file[mode.key] = Json::parse(c.stored);
            } else {
                file.erase(mode.key);
            }
            h.write_save_file("nazwa_save", file.dump());
            rnd.lenient = true;
            go(scene);
            freeze();
            match::Match& g = m();
            EXPECT_EQ(rnd.draws_in(500, 2000).size(), c.easy ? 1u : 0u);
            if (c.easy) {
                EXPECT_EQ(vx(), 0);
                EXPECT_EQ(g.hud.kick_counter->text(), "25");
                h.advance(500 - 34);
                EXPECT_EQ(vx(), 0);
                h.advance(34);
            }
            EXPECT_TRUE(kicked_by_2());
            EXPECT_EQ(g.holds(2)[8], 0);
            EXPECT_EQ(g.hud.kick_counter->text(), "24");
        }
    }
}

// The computer modes' kick sounds, each drawn after a seeding: three against
// the computer, two in the World Cup, in their order.
TEST_F(MatchTest, KickSoundsOfTheComputerModes) {
    struct Case {
        const char* scene;
        std::vector<std::string> files;
    } cases[] = {
        {"scenes.game_comp", {"fx/kop1.wav", "fx/kop3.wav", "fx/kop2.wav"}},
        {"scenes.wc_game", {"fx/kop1.wav", "fx/kop3.wav"}},
    };
    ScriptedRandom rnd;
    for (const Case& c : cases) {
        for (int k = 1; k <= int(c.files.size()); ++k) {
            SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(k));
            app().set_random_source(nullptr);
            go("scenes.test_away");
            scene = c.scene;
            start(Json::object());
            app().set_random_source(&rnd);
            rnd.log.clear();
            rnd.expect(1, int(c.files.size()), k);
            m().play_kick_sound();
            EXPECT_EQ(rnd.log, (std::vector<std::string>{"seed 1", "range 1 " + std::to_string(c.files.size()) +
                                                                          " -> " + std::to_string(k)}));
            EXPECT_EQ(h.audio().playing_path(2), c.files[k - 1]);
        }
    }
}

}  // namespace
}  // namespace match_test
