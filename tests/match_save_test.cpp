// The saved match: its keys in each mode, the restore of pending restarts and
// of a moving ball, a resume in place, the hide, and damaged files.
#include <cmath>
#include <cstdio>
#include <set>

#include "tests/match_fixture.h"

namespace match_test {
namespace {

using platform::Json;

std::set<std::string> keys_of(const Json& j) {
    std::set<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.insert(it.key());
    return out;
}

// The family of one mode: the state keys with its suffix, and its own few.
std::set<std::string> family(const std::string& sfx, const std::vector<std::string>& own) {
    std::set<std::string> k(own.begin(), own.end());
    for (const char* base : {"s_podanie", "s_aut", "s_rog", "s_jestgol", "s_ostatni_dot", "gole1", "gole2",
                             "nr_druzyny2", "s_lprawa", "s_lewa", "s_ilekrokow", "pilkaX", "pilkaY", "pilkaVx",
                             "pilkaVy", "s_rozpoczecie", "s_wrzut", "s_chwyt"})
        k.insert(base + sfx);
    for (int i = 1; i <= 11; ++i) {
        const std::string n = std::to_string(i);
        for (const std::string& base : {"s1y" + n, "s2y" + n, "s_czymag1_" + n, "s_czymag2_" + n}) k.insert(base + sfx);
    }
    return k;
}

match::MatchMode computer_mode(const std::string& scene, const std::string& sfx, const std::string& flag,
                               const std::string& marker, const std::string& team1, bool team1_saved,
                               const std::string& diff) {
    match::MatchMode m;
    m.scene_name = scene;
    m.key_suffix = sfx;
    m.saved_match_flag_key = flag;
    m.save_marker_key = marker;
    m.team1_key = team1;
    m.team1_saved = team1_saved;
    m.difficulty_key = diff;
    m.second_side = match::SecondSide::Computer;
    m.kick_sounds = {"fx/kop1.wav"};
    m.end_check = match::plain_end_check;
    m.result_scene = [](const match::Match&) { return std::string("scenes.test_away"); };
    return m;
}

// The three match scenes as the game has them: each save writes its own
// family and its own few keys, and in the World Cup never the user's nation
// or the resume flag. The file changed under a running match shows which
// keys the save writes back: team 1's nation in the plain modes, the
// match's own difficulty, never the World Cup's `s_dr1_WC`.
TEST_F(MatchTest, SavedMatchKeysOfEachMode) {
    struct Case {
        const char* scene;
        Json cabinet;
        std::set<std::string> keys;
        std::size_t buttons;
        const char* name1;  // team 1 as the head-up display names him
        const char* diff;   // the difficulty key, "" for none
    } cases[] = {
        {"scenes.game", {{"nr_druzyny", 3}, {"nr_druzyny2", 4}}, family("", {"s_odnowa", "nr_druzyny"}), 4, "Spain", ""},
        // No team 1 on file: the human plays Poland, and the save writes him.
        {"scenes.game_comp", {{"nr_druzyny2S2", 4}, {"s_diff_level", 3}},
         family("S2", {"s_odnowaS2", "nr_druzynyS2", "s_diff_level"}), 2, "Poland", "s_diff_level"},
        {"scenes.wc_game", {{"s_dr1_WC", 3}, {"nr_druzyny2WC", 4}, {"s_diff_levelWC", 3}},
         family("WC", {"s_odnowa_mecz_WC", "s_diff_levelWC", "s_dr1_WC", "s_stageWC"}), 2, "Spain", "s_diff_levelWC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        scene = c.scene;
        std::remove((h.documents() / "nazwa_save.txt").c_str());
        h.write_save_file("nazwa_save", c.cabinet.dump());
        go(c.scene);
        int buttons = 0;
        for (const char* b : {"buttonLG_wcisniety", "buttonLN_wcisniety", "buttonPG_wcisniety", "buttonPN_wcisniety"})
            buttons += h.button(b) != nullptr;
        EXPECT_EQ(buttons, int(c.buttons));
        EXPECT_EQ(m().hud.name_1->text(), c.name1);
        Json changed = c.cabinet;
        if (*c.diff) changed[c.diff] = 1;
        if (changed.contains("s_dr1_WC")) changed["s_dr1_WC"] = 9;
        h.write_save_file("nazwa_save", changed.dump());
        go("scenes.test_away");
        const Json saved = cabinet();
        EXPECT_EQ(keys_of(saved), c.keys);
        EXPECT_EQ(saved[c.scene == std::string("scenes.wc_game") ? "s_odnowa_mecz_WC" : (c.scene == std::string("scenes.game") ? "s_odnowa" : "s_odnowaS2")], 0);
        if (*c.diff) {
            EXPECT_EQ(saved[c.diff], 3);
        }
        if (saved.contains("s_dr1_WC")) {
            EXPECT_EQ(saved["s_dr1_WC"], 9);
        }
    }
    // 61, and the kick-off, throw-in and catch checks still owed
    EXPECT_EQ(family("", {"s_odnowa", "nr_druzyny"}).size(), 64u);
}

// A hidden match writes its family; entering it again puts that state back.
struct RestoreTest : MatchTest {
    // Saves a fresh match of Poland against Germany, then sets `changes` in the file.
    void saved(const Json& changes) {
        start();
        freeze();
        go("scenes.test_away");
        Json c = cabinet();
        for (auto it = changes.begin(); it != changes.end(); ++it) c[it.key()] = it.value();
        h.write_save_file("nazwa_save", c.dump());
    }
    match::Match& resume() {
        go("scenes.game");
        return m();
    }
};

TEST_F(RestoreTest, PendingCornerGoalKickThrowInAndKickOffReplayAtOnce) {
    struct Case {
        const char* what;
        Json changes;
        int side, taker;
        int ostatni_dot;
        const char* msg;
        int holders;
    } cases[] = {
        {"corner", {{"s_rog", 1}, {"s_lewa", 1}, {"s_ostatni_dot", 4}}, 2, 11, 31, "Corner", 1},
        {"goal kick", {{"s_rog", 1}, {"s_lewa", 1}, {"s_ostatni_dot", 24}, {"s_czymag2_5", 1}}, 1, 1, 1, "", 1},
        {"goal kick right", {{"s_rog", 1}, {"s_lprawa", 1}, {"s_ostatni_dot", 0}}, 2, 1, 21, "", 1},
        {"corner right", {{"s_rog", 1}, {"s_lprawa", 1}, {"s_ostatni_dot", 22}, {"s_czymag1_3", 1}}, 1, 11, 11, "Corner", 2},
        {"kick-off", {{"s_jestgol", 1}, {"s_rozpoczecie", 2}, {"gole1", 1}, {"pilkaX", 1500}}, 2, 6, 26, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saved(c.changes);
        h.audio().clear_calls();
        match::Match& g = resume();
        EXPECT_EQ(g.holds(c.side)[c.taker], 1);
        EXPECT_TRUE(on_spot(c.side, c.taker));
        EXPECT_EQ(g.z.ostatni_dot, c.ostatni_dot);
        EXPECT_EQ(message(), c.msg);
        EXPECT_EQ(holders(1) + holders(2), c.holders);
        EXPECT_EQ(g.z.linialewa + g.z.liniaprawa + g.z.czeka_rozpoczecie, 0);
        EXPECT_EQ(plays_on(2), 1);  // the restore's kick sound, once
        EXPECT_EQ(cabinet()["s_odnowa"], 1);
        EXPECT_EQ(g.timers.pending(match::TimerUse::Restart), 0u);
        h.advance(2000);
        EXPECT_EQ(holders(1) + holders(2), c.holders);  // nothing else replays later
        go("scenes.test_away");
        EXPECT_EQ(cabinet()["s_lewa"], 0);
    }
}

TEST_F(RestoreTest, SavedThrowInGoesToTheNearestOfTeamOneWhenNobodyTouched) {
    saved({{"s_aut", 1}, {"s_ostatni_dot", 0}, {"pilkaX", 300}, {"pilkaY", 820}});
    match::Match& g = resume();
    EXPECT_EQ(holders(1), 1);
    EXPECT_EQ(g.z.aut, 0);
    EXPECT_EQ(message(), "Throw-in");
}

TEST_F(RestoreTest, MovingBallGoesOnAndHeldBallRestsOnItsSpot) {
    saved({{"pilkaX", 600.25}, {"pilkaY", 300.5}, {"pilkaVx", -123.5}, {"pilkaVy", 45.25}, {"gole1", 3}, {"gole2", 2},
           {"s_ilekrokow", 7}, {"s1y4", 333.0}});
    match::Match& g = resume();
    EXPECT_EQ(g.ball->x, 600.25);
    EXPECT_EQ(g.ball->y, 300.5);
    EXPECT_NEAR(vx(), -123.5, 1e-4);
    EXPECT_NEAR(vy(), 45.25, 1e-4);
    EXPECT_EQ(g.hud.goals_1->text(), "3");
    EXPECT_EQ(g.hud.goals_2->text(), "2");
    EXPECT_EQ(g.hud.kick_counter->text(), "7");
    EXPECT_EQ(g.pilkarz_1[4]->y, 333.0);
    h.frames(1);
    EXPECT_EQ(g.pilkarz_1[4]->y, 333.0 + g.lists(1).ruch[4]);  // first step down again
    EXPECT_GT(app().transitions().count(), 0u);                // still spinning
    go("scenes.test_away");

    saved({{"s_czymag1_8", 1}, {"pilkaVx", 0}, {"pilkaVy", 0}});
    match::Match& g2 = resume();
    EXPECT_EQ(g2.holds(1)[8], 1);
    EXPECT_EQ(app().transitions().count(), 0u);  // at rest: no spin
    g2.hand_ball(1, 8);
    ASSERT_TRUE(h.press("buttonLN_wcisniety"));
    EXPECT_EQ(g2.z.ile_krokow, 24);
}

// A match left in the 100 ms between a goal and its kick-off gets its kick-off.
TEST_F(RestoreTest, GoalJustBeforeTheHideStillGetsItsKickOff) {
    match::Match& g = start();
    freeze();
    ball_to(57, g.z._H / 2 + 21, -200, 0);
    h.frames(2);
    ASSERT_EQ(g.z.gol2, 1);
    go("scenes.test_away");
    EXPECT_EQ(cabinet()["s_rozpoczecie"], 1);
    match::Match& g2 = resume();
    EXPECT_EQ(g2.z.gol2, 1);
    EXPECT_EQ(g2.holds(1)[6], 1);
    EXPECT_EQ(vx(), 0);
    h.advance(3000);
    EXPECT_EQ(g2.z.gol1 + g2.z.gol2, 1);
    // A file from before the key existed reads as no kick-off pending.
    go("scenes.test_away");
    Json c = cabinet();
    c.erase("s_rozpoczecie");
    c["s_odnowa"] = 0;
    h.write_save_file("nazwa_save", c.dump());
    EXPECT_EQ(resume().z.czeka_rozpoczecie, 0);
}

// The last kick scores and the kick-off ends the match; the app is closed
// before the result screen clears the saved match. The next run offers that
// match, whose restore must end it at once at the score it had: 0:1, never a
// second count of the goal whose ball lay beyond the line.
TEST_F(MatchTest, FinishedMatchClosedBeforeItsResultEndsAtItsScoreNextRun) {
    match::Match& g = start();
    freeze();
    g.z.ile_krokow = 0;
    ball_to(57, g.z._H / 2 + 21, -200, 0);
    h.frames(2);
    ASSERT_EQ(g.z.gol2, 1);
    h.advance(134);  // the kick-off ends the match; its hide saves it
    ASSERT_EQ(app().scenes().requests().back().name, "scenes.koniec");
    const Json closed = cabinet();
    ASSERT_EQ(closed["s_odnowa"], 0);
    EXPECT_EQ(closed["s_rozpoczecie"], 1);
    Json older = closed;  // as a save of an earlier build held it: no mark
    older["s_rozpoczecie"] = 0;
    for (const Json& file : {closed, older}) {
        // A new run: the screens share nothing but the file.
        h.advance(1000);
        go("scenes.test_away");
        h.write_save_file("nazwa_save", file.dump());
        go("scenes.game");
        h.advance(1500);
        ASSERT_EQ(h.scene(), "scenes.koniec");
        auto text = [&](const char* name) {
            auto* t = dynamic_cast<platform::Text*>(h.find(name));
            return t ? t->text() : "<none>";
        };
        EXPECT_EQ(text("goals1") + ":" + text("goals2"), "0:1") << file["s_rozpoczecie"];
    }
}

// The last kick goes over a touch line, and a kick button is pressed in the
// wait with nobody holding: a kick command all the same, which clears `aut`
// but not the throw-in owed. The throw-in ends the match and stays owed, so
// a close before the result screen brings back a match that ends at once at
// its score, not one that plays on with its ball put back inside the lines.
TEST_F(MatchTest, ThrowInThatEndsTheMatchAfterAPressInItsWaitIsStoredToReplay) {
    match::Match& g = start();
    freeze();
    g.z.ile_krokow = 0;
    g.z.gol1 = 2;
    g.z.gol2 = 1;
    ball_to(g.z._W / 2, 90, 0, -200);  // over the top touch line
    h.frames(3);
    ASSERT_EQ(g.z.aut, 1);
    ASSERT_TRUE(h.press("buttonLG_wcisniety"));
    ASSERT_EQ(g.z.aut, 0);
    h.advance(534);
    ASSERT_TRUE(g.ended());
    expect_result_screen("scenes.koniec");
    const Json closed = cabinet();
    EXPECT_EQ(closed["s_aut"], 0);  // an ending restart leaves the fields as they were
    EXPECT_EQ(closed["s_wrzut"], 1);

    // A new run: the screens share nothing but the file.
    h.advance(1000);
    go("scenes.test_away");
    h.write_save_file("nazwa_save", closed.dump());
    go("scenes.game");
    EXPECT_TRUE(m().ended());
    EXPECT_EQ(message(), "");  // no "Throw-in"
    expect_result_screen("scenes.koniec");
    EXPECT_EQ(cabinet()["gole1"], 2);
    EXPECT_EQ(cabinet()["gole2"], 1);
}

// A saved match whose replayed restart ends it: the hide waits for the
// arrival transition, and meanwhile nothing may act, least of all the ball
// lying in the goal mouth counting its goal again.
TEST_F(RestoreTest, MatchEndedByItsRestoreChangesNothingBeforeItHides) {
    static const match::MatchMode plain = [] {
        match::MatchMode m = computer_mode("scenes.t_plain", "", "s_odnowa", "s_odnowa", "nr_druzyny", true, "");
        m.second_side = match::SecondSide::Human;
        m.result_scene = [](const match::Match&) { return std::string("scenes.test_hold"); };
        return m;
    }();
    app().scenes().register_scene("scenes.t_plain", [] { return std::make_unique<match::MatchScene>(plain); });
    struct Case {
        const char* what;
        Json changes;
    } cases[] = {
        {"kick-off", {{"s_jestgol", 1}, {"s_rozpoczecie", 1}, {"pilkaX", 40}, {"pilkaY", 418}, {"pilkaVx", -200}}},
        {"corner", {{"s_rog", 1}, {"s_lewa", 1}, {"s_ostatni_dot", 4}, {"pilkaX", 5}, {"pilkaY", 150}, {"pilkaVx", -200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saved(c.changes);
        Json file = cabinet();
        file["s_ilekrokow"] = 0;
        file["gole1"] = 2;
        file["gole2"] = 1;
        h.write_save_file("nazwa_save", file.dump());
        app().scenes().go_to("scenes.t_plain", "zoomInOutFade", 300);
        app().pump();
        auto* s = dynamic_cast<match::MatchScene*>(app().scenes().held("scenes.t_plain"));
        ASSERT_NE(s, nullptr);
        match::Match& g = *s->match();
        EXPECT_TRUE(g.ended());
        h.audio().clear_calls();
        h.advance(700);
        EXPECT_EQ(app().scenes().current_name(), "scenes.test_hold");
        EXPECT_FALSE(g.live());
        EXPECT_EQ(g.z.gol1, 2);
        EXPECT_EQ(g.z.gol2, 1);
        EXPECT_EQ(cabinet()["gole1"], 2);
        EXPECT_EQ(cabinet()["gole2"], 1);
        EXPECT_EQ(plays_on(3), 0);  // no whistle after the end
        go("scenes.test_away");
    }
}

// Suspend saves, resume restores in place: the throw-in whose timer still
// runs is replayed once, not twice.
TEST_F(MatchTest, SuspendAndResumeInPlaceHandOverOnce) {
    match::Match& g = start();
    freeze();
    g.z.ostatni_dot = 3;
    ball_to(g.z._W / 2, 90, 0, -200);
    h.frames(3);
    ASSERT_EQ(g.z.aut, 1);
    h.advance(200);
    h.suspend();
    EXPECT_EQ(cabinet()["s_odnowa"], 0);
    EXPECT_EQ(cabinet()["s_aut"], 1);
    h.resume();
    EXPECT_EQ(cabinet()["s_odnowa"], 1);
    EXPECT_EQ(holders(2), 1);
    EXPECT_EQ(holders(1), 0);
    h.advance(1000);
    EXPECT_EQ(holders(2), 1);
    EXPECT_EQ(holders(1), 0);
    EXPECT_GT(g.z.ostatni_dot, 20);
    h.exit();
    EXPECT_EQ(cabinet()["s_odnowa"], 0);
}

TEST_F(MatchTest, HideCancelsEveryPendingTimerAndSilencesTheMatch) {
    match::Match& g = start();
    freeze();
    g.hand_ball(1, 4);
    ASSERT_TRUE(h.press("buttonLN_wcisniety"));  // a kick pose and the lock pending
    g.z.ostatni_dot = 4;
    ball_to(57, 150, -200, 0);
    h.frames(3);  // a corner pending
    g.on_player1_collision(7);
    g.on_player2_collision(7);
    ASSERT_GT(g.timers.pending(), 3u);
    go("scenes.test_hold");
    EXPECT_FALSE(g.live());
    EXPECT_EQ(g.timers.pending(), 0u);
    EXPECT_EQ(g.ball, nullptr);
    EXPECT_EQ(app().physics().body_count(), 0u);
    EXPECT_EQ(cabinet()["s_lewa"], 1);
    h.audio().clear_calls();
    h.audio().finish(1);  // the crowd ends after the hide: nothing follows
    h.advance(3000);
    for (const auto& c : h.audio().calls()) EXPECT_NE(c.op, "play") << c.channel;
    // System events reach nothing of a match that has been left.
    Json c = cabinet();
    c["s_odnowa"] = 1;
    h.write_save_file("nazwa_save", c.dump());
    h.suspend();
    h.resume();
    EXPECT_EQ(cabinet()["s_odnowa"], 1);
}

// Whatever a damaged file holds, the match restores sane values and plays on.
TEST_F(RestoreTest, DamagedSavedMatchRestoresSaneValues) {
    saved({{"pilkaX", 1e308}, {"pilkaY", "text"}, {"pilkaVx", -1e300}, {"pilkaVy", 1e300}, {"s_ostatni_dot", 15},
           {"s_aut", 7}, {"s_czymag1_2", 0.5}, {"nr_druzyny2", 99}, {"gole1", -5}, {"s_ilekrokow", 1e9},
           {"s1y3", -1e12}, {"s_rog", nullptr}});
    match::Match& g = resume();
    EXPECT_EQ(g.z.ostatni_dot, 0);
    EXPECT_EQ(g.z.aut, 0);
    EXPECT_EQ(g.holds(1)[2], 0);
    EXPECT_EQ(g.z.ktora_druzyna2, 2);  // no nation: its default
    EXPECT_EQ(g.z.gol1, 0);
    EXPECT_LE(g.z.ile_krokow, 999);
    EXPECT_GE(g.pilkarz_1[3]->y, 0);
    EXPECT_LE(g.ball->x, g.z._W - 45);
    EXPECT_GE(g.ball->y, 80);
    EXPECT_LE(std::hypot(vx(), vy()), 1000.5);
    h.advance(5000);
    EXPECT_TRUE(std::isfinite(g.ball->x) && std::isfinite(g.ball->y));
    go("scenes.test_away");
    EXPECT_EQ(cabinet()["nr_druzyny2"], 2);  // the nation it played as
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// A stored match whose kicks are spent and which has no restart to replay
// (closed between its final whistle and its result screen) meets its mode's
// end rule at the end of its restore, before any turn, press or kick: the
// plain rule, the group stage and an unequal knockout end it with the
// stored score; a level knockout match goes on in sudden death, where the
// Hard computer's turn kicks at once.
TEST_F(MatchTest, StoredMatchWithItsKicksSpentMeetsItsEndRuleAtTheRestore) {
    struct Case {
        const char* scene;
        int stage;  // World Cup only
        int kicks, goals1, goals2;
        const char* result;  // "" when it goes on
    } cases[] = {
        {"scenes.game", 0, 0, 1, 1, "scenes.koniec"},
        {"scenes.game", 0, -1, 0, 2, "scenes.koniec"},
        {"scenes.game_comp", 0, 0, 1, 1, "scenes.koniec_comp"},
        {"scenes.game_comp", 0, 1, 1, 1, ""},
        {"scenes.wc_game", 2, 0, 1, 1, "scenes.wc_koniec"},
        {"scenes.wc_game", 4, -1, 2, 1, "scenes.wc_koniec2"},
        {"scenes.wc_game", 5, 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.scene) + " stage " + std::to_string(c.stage) + " kicks " +
                                 std::to_string(c.kicks) + " at " + std::to_string(c.goals1) + ":" +
                                 std::to_string(c.goals2);
        SCOPED_TRACE(what);
        scene = c.scene;
        const bool wc = c.stage != 0;
        const std::string sfx = wc ? "WC" : (scene == "scenes.game" ? "" : "S2");
        h.write_save_file("nazwa_save_wc", Json{{"s_stage", c.stage}}.dump());
        go("scenes.test_away");
        h.advance(1000);  // a match that has ended leaves first
        start(Json{{"nr_druzyny", 1}, {"nr_druzyny2", 2}, {"nr_druzynyS2", 1}, {"nr_druzyny2S2", 2}, {"s_dr1_WC", 1},
                   {"nr_druzyny2WC", 2}, {"s_diff_level", 3}, {"s_diff_levelWC", 3}, {"s_sound_on", 0}});
        go("scenes.test_away");
        // Team 2's player 5 holds the ball at rest, so the Hard computer would kick at once.
        Json f = cabinet();
        f[wc ? "s_mecz_pausa_WC" : "s_odnowa" + sfx] = 0;
        f["s_ilekrokow" + sfx] = c.kicks;
        f["gole1" + sfx] = c.goals1;
        f["gole2" + sfx] = c.goals2;
        f["s_czymag2_5" + sfx] = 1;
        f["pilkaVx" + sfx] = 0;
        f["pilkaVy" + sfx] = 0;
        h.write_save_file("nazwa_save", f.dump());

        const std::size_t before = app().scenes().requests().size();
        app().scenes().go_to(scene, "zoomInOutFade", 300);
        app().pump();
        match::Match& g = m();
        const bool ends = *c.result != 0;
        EXPECT_EQ(g.ended(), ends);
        if (ends) {
            EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 0u);
            ASSERT_EQ(app().scenes().requests().size(), before + 2);
            expect_result_screen(c.result);
            h.advance(250);  // the arrival: nothing kicks
            EXPECT_EQ(g.z.ile_krokow, c.kicks);
            EXPECT_EQ(g.hud.kick_counter->text(), std::to_string(c.kicks));
            EXPECT_EQ(cabinet()["gole1" + sfx], c.goals1);
            EXPECT_EQ(cabinet()["gole2" + sfx], c.goals2);
        } else {
            // Hard: the computer's one kick at once, from the one kick left
            // (sudden death's, in the knockout).
            EXPECT_EQ(app().scenes().requests().size(), before + 1);
            EXPECT_EQ(g.z.ile_krokow, 0);
            EXPECT_EQ(g.hud.kick_counter->text(), "0");
            EXPECT_LT(vx(), 0);
        }
    }
}

}  // namespace
}  // namespace match_test
