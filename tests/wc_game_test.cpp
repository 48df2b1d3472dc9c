// The World Cup match: the end rule by stage, sudden death in a level
// knockout match, the result screen of each stage, the stage and the user's
// nation read from the tournament, and the resume flag through a suspend, an
// exit and the pause screen.
#include <string>

#include "tests/match_fixture.h"
#include "tests/menus_fixture.h"

namespace match_test {
namespace {

struct WorldCupMatch : MatchTest {
    WorldCupMatch() {
        scene = "scenes.wc_game";
        // The tournament's result screens are not under test here.
        for (const char* r : {"wc_koniec", "wc_koniec2", "wc_koniec_smi", "wc_koniec_ft"})
            app().scenes().register_scene(scenes::full(r), [] { return std::make_unique<Elsewhere>(true); });
    }

    // Poland against Germany at Easy in this stage, silent; no stored match.
    match::Match& start_at(int stage, Json extra = Json::object()) {
        go("scenes.test_away");
        h.advance(1000);  // a match that has ended leaves first
        h.write_save_file("nazwa_save_wc", Json{{"s_stage", stage}}.dump());
        Json c{{"s_dr1_WC", 1}, {"nr_druzyny2WC", 2}, {"s_diff_levelWC", 1}, {"s_sound_on", 0}};
        c.update(extra);
        match::Match& g = start(c);
        freeze();
        return g;
    }
    const platform::SceneRequest* request_since(std::size_t before) {
        const auto& r = app().scenes().requests();
        return r.size() > before ? &r.back() : nullptr;
    }
};

const char* result_of(int stage) {
    switch (stage) {
        case 4: return "scenes.wc_koniec2";
        case 5: return "scenes.wc_koniec_smi";
        case 6: return "scenes.wc_koniec_ft";
        default: return "scenes.wc_koniec";
    }
}

// At a check point: a group match ends once its kicks are spent (to 0 or
// below), level or not; a knockout match ends only on an unequal score and
// otherwise gets one more kick, with the counter left as it was.
TEST_F(WorldCupMatch, EndRuleByStageKicksLeftAndScore) {
    for (int stage : {1, 3, 4, 5, 6}) {
        for (int left : {1, 0, -1}) {
            for (bool level : {true, false}) {
                SCOPED_TRACE("stage " + std::to_string(stage) + " left " + std::to_string(left) +
                             (level ? " level" : " unequal"));
                match::Match& g = start_at(stage);
                ASSERT_EQ(g.z.stage, stage);
                g.z.ile_krokow = left;
                g.z.gol1 = level ? 1 : 2;
                g.z.gol2 = 1;
                g.show_kicks_left();
                const auto before = app().scenes().requests().size();
                const bool ends = left <= 0 && (stage <= 3 || !level);
                EXPECT_EQ(g.end_check(), ends);
                EXPECT_EQ(g.z.ile_krokow, left <= 0 && !ends ? 1 : left);
                EXPECT_EQ(g.hud.kick_counter->text(), std::to_string(left));
                ASSERT_EQ(request_since(before) != nullptr, ends);
                if (!ends) continue;
                expect_result_screen(result_of(stage));
                EXPECT_EQ(cabinet()["gole1WC"], level ? 1 : 2);
                EXPECT_EQ(cabinet()["gole2WC"], 1);
            }
        }
    }
}

// A stage the tournament never stores, or no tournament file, plays as a
// group match.
TEST_F(WorldCupMatch, StageOutsideTheTournamentReadsAsTheFirst) {
    for (const char* file : {R"({"s_stage": 9})", R"({"s_stage": "4"})", R"({})", "damaged"}) {
        SCOPED_TRACE(file);
        start_at(4);
        go("scenes.test_away");
        h.write_save_file("nazwa_save_wc", file);
        go(scene);
        EXPECT_EQ(m().z.stage, 1);
    }
}

// A group match level at 0-0 whose last kick is caught ends at that catch;
// the catcher holds the ball and no turn starts.
TEST_F(WorldCupMatch, GroupMatchEndsAtTheCatchOfItsLastKick) {
    match::Match& g = start_at(2);
    g.z.ile_krokow = 0;
    ball_to(g.z._CX, g.z._CY, 0, 0);
    g.try_catch_2(5);
    EXPECT_TRUE(g.ended());
    EXPECT_EQ(g.holds(2)[5], 1);
    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 0u);
    EXPECT_EQ(app().scenes().requests().back().name, "scenes.wc_koniec");
    EXPECT_EQ(cabinet()["gole1WC"], 0);
    EXPECT_EQ(cabinet()["gole2WC"], 0);
}

// Sudden death: the catch extends and the computer takes its turn; its kick
// shows 0; the user's goal ends the match 100 ms later in place of the
// kick-off.
TEST_F(WorldCupMatch, SuddenDeathGoesOnUntilAGoalAndTheKickOffEndsIt) {
    match::Match& g = start_at(4);
    g.z.ile_krokow = 0;
    g.z.gol1 = g.z.gol2 = 1;
    g.show_kicks_left();
    ball_to(g.z._CX, g.z._CY, 0, 0);
    g.try_catch_2(5);
    EXPECT_FALSE(g.ended());
    EXPECT_EQ(g.z.ile_krokow, 1);
    EXPECT_EQ(g.hud.kick_counter->text(), "0");
    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);  // the computer's turn
    for (int ms = 0; ms < 2100 && g.z.ile_krokow == 1; ms += 10) h.advance(10);
    ASSERT_EQ(g.z.ile_krokow, 0);
    EXPECT_EQ(g.hud.kick_counter->text(), "0");

    const auto before = app().scenes().requests().size();
    ball_to(g.z._W - 57, g.z._H / 2 + 21, 200, 0);
    h.frames(2);
    ASSERT_EQ(g.z.gol1, 2);
    h.advance(50);
    EXPECT_EQ(request_since(before), nullptr);
    h.advance(60);
    EXPECT_TRUE(g.ended());
    EXPECT_EQ(g.holds(2)[6], 0);  // no kick-off
    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 0u);
    ASSERT_NE(request_since(before), nullptr);
    EXPECT_EQ(request_since(before)->name, "scenes.wc_koniec2");
    EXPECT_EQ(cabinet()["gole1WC"], 2);
    EXPECT_EQ(cabinet()["gole2WC"], 1);
}

// The last regular kick levels the score with a goal: the kick-off check
// extends, and the side that conceded kicks off.
TEST_F(WorldCupMatch, LevellingGoalWithTheLastKickGivesTheKickOff) {
    match::Match& g = start_at(5);
    g.z.ile_krokow = 0;
    g.z.gol2 = 1;
    ball_to(g.z._W - 57, g.z._H / 2 + 21, 200, 0);
    h.frames(2);
    ASSERT_EQ(g.z.gol1, 1);
    h.advance(110);
    EXPECT_FALSE(g.ended());
    EXPECT_EQ(g.z.ile_krokow, 1);
    EXPECT_EQ(g.holds(2)[6], 1);
    EXPECT_EQ(g.timers.pending(match::TimerUse::Turn), 1u);
}

// Restored with its kicks spent and a throw-in pending: a group match ends
// at the replay, a level knockout match goes on with the throw-in.
TEST_F(WorldCupMatch, StoredMatchWithKicksSpentAtItsRestore) {
    for (int stage : {2, 4}) {
        SCOPED_TRACE(stage);
        start_at(stage);
        go("scenes.test_away");
        Json c = cabinet();
        c["s_mecz_pausa_WC"] = 0;
        c["s_ilekrokowWC"] = 0;
        c["s_autWC"] = 1;
        c["s_ostatni_dotWC"] = 4;
        c["gole1WC"] = c["gole2WC"] = 1;
        h.write_save_file("nazwa_save", c.dump());
        const auto before = app().scenes().requests().size();
        go(scene);
        match::Match& g = m();
        EXPECT_EQ(g.ended(), stage == 2);
        if (stage == 2) {
            EXPECT_EQ(request_since(before)->name, "scenes.wc_koniec");
            EXPECT_EQ(message(), "");
        } else {
            EXPECT_EQ(app().scenes().requests().back().name, scene);
            EXPECT_EQ(g.z.ile_krokow, 1);
            EXPECT_EQ(message(), "Throw-in");
            EXPECT_EQ(holders(2), 1);
        }
    }
}

}  // namespace
}  // namespace match_test

namespace menus_test {
namespace {

// The roads through a pause: the match's own saves never write the resume
// flag; a suspend or an exit marks it right after the save, and so does the
// pause screen once shown; every restore reads the stage again and turns the
// flag back; a match that ends in play leaves the next fixture fresh.
TEST_F(Menus, WorldCupMatchResumeRoads) {
    for (const char* s : {"wc_koniec", "wc_koniec2", "wc_koniec_smi", "wc_koniec_ft", "wc_grupa"}) stub(s);
    write_file(R"({"s_dr1_WC": 3, "nr_druzyny2WC": 7, "s_diff_levelWC": 3, "s_mecz_pausa_WC": 1, "s_sound_on": 0})");
    h.write_save_file("nazwa_save_wc", R"({"s_stage": 4})");
    auto match = [&] {
        auto* s = dynamic_cast<match::MatchScene*>(g.scenes().held("scenes.wc_game"));
        return s ? s->match() : nullptr;
    };
    open("wc_game");
    match::Match* m = match();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->z.stage, 4);
    m->z.ile_krokow = 20;
    m->z.gol2 = 1;

    h.suspend();
    EXPECT_EQ(file()["s_ilekrokowWC"], 20);
    EXPECT_EQ(file()["s_odnowa_mecz_WC"], 0);
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 0);
    h.write_save_file("nazwa_save_wc", R"({"s_stage": 5})");
    h.resume();
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 1);
    EXPECT_EQ(m->z.stage, 5);
    EXPECT_EQ(m->z.poziom_trud.value_or(0), 3);
    EXPECT_EQ(m->z.ile_krokow, 20);
    EXPECT_EQ(m->z.gol2, 1);
    h.exit();
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 0);
    h.write_save_file("nazwa_save", [&] {
        platform::Json f = file();
        f["s_mecz_pausa_WC"] = 1;
        return f.dump();
    }());

    // Back key: the hide saves and leaves the flag; the pause screen marks it.
    ASSERT_TRUE(h.key("back"));
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 1);
    EXPECT_EQ(file()["s_odnowa_mecz_WC"], 0);
    settle();
    ASSERT_EQ(h.scene(), "scenes.wc_pause");
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 0);
    ASSERT_TRUE(h.press("res"));
    settle();
    ASSERT_EQ(h.scene(), "scenes.wc_game");
    m = match();
    EXPECT_EQ(m->z.ile_krokow, 20);
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 1);

    // Back key, "  Exit to Menu  ", and later the tournament's "   Play   ":
    // the same fixture continues.
    h.advance(1000);
    ASSERT_TRUE(h.key("back"));
    settle();
    ASSERT_TRUE(h.press("em"));
    settle();
    ASSERT_EQ(h.scene(), "scenes.start");
    g.scenes().go_to("scenes.wc_game", "zoomInOutFade", 300);
    settle();
    m = match();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->z.ile_krokow, 20);
    EXPECT_EQ(m->z.gol2, 1);

    // It ends in play at the stopped-ball check: the score is handed over
    // with the finished match, which waits to be continued until a result
    // screen takes the score (here none does), so the fixture opened again
    // ends at once with that score. The user's nation is never written.
    m->z.ile_krokow = 0;
    m->z.gol1 = 3;
    m->ball->body()->set_velocity(0, 0);
    h.advance(2000);
    expect_moved_to("wc_koniec_smi");
    EXPECT_EQ(file()["gole1WC"], 3);
    EXPECT_EQ(file()["gole2WC"], 1);
    settle();
    EXPECT_EQ(file()["s_mecz_pausa_WC"], 0);
    EXPECT_EQ(file()["s_dr1_WC"], 3);
    EXPECT_FALSE(file().contains("nr_druzynyWC"));
    const std::size_t before = request_count();
    g.scenes().go_to("scenes.wc_game", "zoomInOutFade", 300);
    g.app().pump();
    ASSERT_EQ(request_count(), before + 2);
    expect_moved_to("wc_koniec_smi");
    EXPECT_EQ(match()->z.gol1, 3);
    EXPECT_EQ(match()->z.gol2, 1);
    EXPECT_EQ(file()["gole1WC"], 3);
}

}  // namespace
}  // namespace menus_test
