// The World Cup on the whole headless game, through the real screens and the
// real World Cup match: the user's matches are played against the computer
// (the test nudges the ball into a goal near the end to choose the winner),
// the tournament's own draws come from a scripted source, and both cabinets
// are checked at every stage.
#include <string>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "match/engine.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/buttons.h"
#include "scenes/tournament_file.h"
#include "scenes/tournament_look.h"
#include "tournament_fixture.h"
#include "worldcup/standings.h"
#include "worldcup_draws.h"

namespace {

using platform::Json;
using scenes::full;
namespace tf = scenes::tournament_file;

// The match draws from the app's generator; every other draw (the
// tournament's) from the script. A result screen's create runs while the
// match is still held, so the match's draws are those made while it is held
// and no result screen is.
struct SplitRandom : platform::RandomSource {
    explicit SplitRandom(platform::App& a) : app(a) {}
    platform::App& app;
    ScriptedRandom tournament;
    platform::Random match{11};

    bool for_match() const {
        const platform::SceneManager& s = app.scenes();
        if (!s.held(full("wc_game"))) return false;
        for (const char* r : {"wc_koniec", "wc_koniec2", "wc_koniec_smi", "wc_koniec_ft"})
            if (s.held(full(r))) return false;
        return true;
    }
    void seed_with(std::uint32_t seed) override {
        if (for_match()) {
            match.seed_with(seed);
        } else {
            tournament.seed_with(seed);
        }
    }
    int range(int lo, int hi) override { return for_match() ? match.range(lo, hi) : tournament.range(lo, hi); }
};

using worldcup_draws::left_wins;
using worldcup_draws::right_wins;

struct Score {
    int user = 0, opponent = 0;
};

struct WorldCup {
    Game g;
    platform::Headless& h = g.h;
    SplitRandom random{g.app()};

    WorldCup() { g.app().set_random_source(&random); }

    Json main_file() { return g.save(); }
    Json wc_file() { return h.save_file("nazwa_save_wc"); }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<platform::Text*>(h.find(name));
        return t ? t->text() : "<none>";
    }
    void press(const std::string& button, const std::string& arrives) {
        ASSERT_TRUE(h.press(button)) << button << " on " << h.scene();
        g.settle();
        ASSERT_EQ(h.scene(), full(arrives)) << "after " << button;
    }
    // "   Play   " (or the forward button) to a pairing screen, which records its stage.
    void to_pairing(const std::string& scene, int stage) {
        press("nex", scene);
        EXPECT_EQ(wc_file()["s_stage"], stage);
    }
    // "   Play   " to the user's match, his opponent handed over.
    void to_match(int opponent) {
        press("nex", "wc_game");
        EXPECT_EQ(main_file()["nr_druzyny2WC"], opponent);
    }
    match::Match* match() {
        auto* s = dynamic_cast<match::MatchScene*>(g.scenes().held(full("wc_game")));
        return s ? s->match() : nullptr;
    }

    // Plays the match on screen to its end: a press every 100 ms, pass and
    // shot in turn; with few kicks left and the wrong side ahead (or level),
    // the ball goes into the goal of the side that must lose. Gives the score
    // the match ended at.
    Score play(bool user_wins) {
        Score s;
        int presses = 0;
        const double limit = h.app().now_ms() + 20 * 60 * 1000;
        while (h.scene() == full("wc_game") && h.app().now_ms() < limit) {
            match::Match* m = match();
            if (m && m->acting() && g.scenes().current_ready()) {
                s = {m->z.gol1, m->z.gol2};
                const bool as_wanted = user_wins ? m->z.gol1 > m->z.gol2 : m->z.gol1 < m->z.gol2;
                if (m->z.ile_krokow <= 4 && !as_wanted && m->z.jestgol == 0) {
                    const double x = user_wins ? m->z._W - 57 : 57;
                    m->ball->body()->set_position(x, m->z._H / 2 + 21);
                    m->ball->body()->set_velocity(user_wins ? 200 : -200, 0);
                } else {
                    h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
                }
            }
            h.advance(100);
            if (match() == m && m) s = {m->z.gol1, m->z.gol2};
        }
        EXPECT_NE(h.scene(), full("wc_game")) << "the match never ended";
        g.settle();
        return s;
    }
};

Json tie(int gl, int gr, int nl, int nr) { return Json::array({gl, gr, nl, nr}); }

// The tournament as the group stage leaves it (groups in draw order 1-16,
// every group fixture played, the quarter-finals paired, stage 4), the game
// started and on the quarter-final pairing screen.
void at_quarter_final_pairing(WorldCup& w, int user, const Json& awans) {
    worldcup::tournament t;
    for (auto& r : t.results) r.kto_wygral = {0, 0, 0, 0, 0, 0};
    t.stage = 4;
    tf::write_tournament(w.g.app().store(), t);
    Json wc = w.wc_file();
    wc["s_quarter"] = Json::array({tie(0, 0, 2, 6), tie(0, 0, 1, 5), tie(0, 0, 9, 14), tie(0, 0, 11, 13)});
    wc["s_awans"] = awans;
    w.h.write_save_file("nazwa_save_wc", wc.dump());
    w.h.write_save_file("nazwa_save", Json{{"s_dr1_WC", user},
                                           {"s_diff_levelWC", 1},
                                           {"s_odnowa_WC", 0},
                                           {"s_mecz_pausa_WC", 1},
                                           {"s_czy_losowano_quarter", 0},
                                           {"s_czy_losowano_semi", 0},
                                           {"s_czy_losowano_final", 0}}
                                          .dump());
    w.g.start_menu();
    w.g.scenes().go_to(full("wc_jedczwa"), "zoomInOutFade", 300);
    w.g.settle();
    ASSERT_EQ(w.h.scene(), full("wc_jedczwa"));
}

// What every result screen leaves in the main cabinet once shown.
void expect_hand_over_cleared(WorldCup& w, const char* decided_key) {
    const Json m = w.main_file();
    EXPECT_EQ(m[decided_key], 1);
    EXPECT_EQ(m["gole1WC"], 0);
    EXPECT_EQ(m["gole2WC"], 0);
}

// After "   End   ": the tournament closed, and the World Cup button leads
// to the difficulty screen of a new one.
void expect_closed_and_new(WorldCup& w, const Json& finished) {
    expect_tournament_closed(w.main_file());
    EXPECT_EQ(w.wc_file(), finished) << "the finished tournament stays until a new draw";
    w.press("wc", "wc_diff");
}

// Brazil (5) wins its three knockout matches on the pitch; the script settles
// the other ties.
TEST(WorldCupEndToEnd, KnockoutsWonToThePodiumAndEnd) {
    WorldCup w;
    ASSERT_NO_FATAL_FAILURE(at_quarter_final_pairing(w, 5, Json::array({1, 0, 0})));
    ScriptedRandom& r = w.random.tournament;

    // Quarter-finals: Brazil on the right against Poland.
    EXPECT_EQ(w.wc_file()["s_stage"], 4);
    w.to_match(1);
    left_wins(r, 2, 1);   // Germany 2:1 Argentina
    left_wins(r, 3, 3);   // Poland - Brazil, simulated, then the user's score
    right_wins(r, 1, 1);  // USA 0:1 Korea
    left_wins(r, 4, 2);   // England 4:2 Ghana
    const Score qf = w.play(true);
    ASSERT_EQ(w.h.scene(), full("wc_koniec2"));
    EXPECT_GT(qf.user, qf.opponent);
    EXPECT_TRUE(r.queue.empty());
    EXPECT_EQ(r.seeds.size(), 1u);
    Json wc = w.wc_file();
    EXPECT_EQ(wc["s_quarter"], Json::array({tie(2, 1, 2, 6), tie(qf.opponent, qf.user, 1, 5), tie(0, 1, 9, 14),
                                            tie(4, 2, 11, 13)}));
    EXPECT_EQ(wc["s_semi"], Json::array({tie(0, 0, 2, 5), tie(0, 0, 14, 11)}));
    EXPECT_EQ(wc["s_awans"], Json::array({1, 1, 0}));
    expect_hand_over_cleared(w, "s_czy_losowano_quarter");
    EXPECT_EQ(w.main_file()["s_odnowa_mecz_WC"], 1);
    EXPECT_EQ(w.text("tie2_right_goals"), std::to_string(qf.user));

    // Semi-finals: Brazil on the right against Germany.
    w.to_pairing("wc_semi", 5);
    w.to_match(2);
    left_wins(r, 1, 1);  // Germany - Brazil, simulated
    left_wins(r, 2, 2);  // Korea 2:0 England
    const Score sf = w.play(true);
    ASSERT_EQ(w.h.scene(), full("wc_koniec_smi"));
    wc = w.wc_file();
    EXPECT_EQ(wc["s_semi"], Json::array({tie(sf.opponent, sf.user, 2, 5), tie(2, 0, 14, 11)}));
    EXPECT_EQ(wc["s_final"], Json::array({tie(0, 0, 5, 14), tie(0, 0, 2, 11)}));
    EXPECT_EQ(wc["s_awans"], Json::array({1, 1, 1}));
    EXPECT_EQ(wc["s_quarter"][1], tie(qf.opponent, qf.user, 1, 5)) << "the quarter-finals stand";
    expect_hand_over_cleared(w, "s_czy_losowano_semi");

    // The final: Brazil on the left against Korea.
    w.to_pairing("wc_ft", 6);
    w.to_match(14);
    right_wins(r, 1, 1);  // the final, simulated
    right_wins(r, 3, 2);  // Germany 1:3 England
    const Score f = w.play(true);
    ASSERT_EQ(w.h.scene(), full("wc_koniec_ft"));
    wc = w.wc_file();
    EXPECT_EQ(wc["s_final"], Json::array({tie(f.user, f.opponent, 5, 14), tie(1, 3, 2, 11)}));
    expect_hand_over_cleared(w, "s_czy_losowano_final");
    EXPECT_EQ(w.text("podium1_name"), "Brazil");
    EXPECT_EQ(w.text("podium2_name"), "Korea Rep.");
    EXPECT_EQ(w.text("podium3_name"), "England");

    // Back through the decided stages: stored results, no draw.
    const std::size_t draws = r.draws.size();
    w.press("pre", "wc_koniec_smi");
    EXPECT_EQ(w.text("tie1_right_goals"), std::to_string(sf.user));
    w.press("nex", "wc_koniec_ft");
    EXPECT_EQ(r.draws.size(), draws);
    EXPECT_EQ(w.wc_file()["s_final"], wc["s_final"]);

    w.press("nex", "start");
    expect_closed_and_new(w, w.wc_file());
}

// Japan (15) is out: every knockout tie is the script's, the screens lead
// through the stages without a match, and nothing is gold.
TEST(WorldCupEndToEnd, KnockoutsFollowedWithoutTheUser) {
    WorldCup w;
    ASSERT_NO_FATAL_FAILURE(at_quarter_final_pairing(w, 15, Json::array({0, 0, 0})));
    ScriptedRandom& r = w.random.tournament;

    left_wins(r, 1, 1);   // Germany 1:0 Argentina
    right_wins(r, 2, 1);  // Poland 1:2 Brazil
    left_wins(r, 3, 1);   // USA 3:2 Korea
    right_wins(r, 1, 4);  // England 0:1 Ghana
    w.press("nex", "wc_koniec2");
    Json wc = w.wc_file();
    EXPECT_EQ(wc["s_quarter"], Json::array({tie(1, 0, 2, 6), tie(1, 2, 1, 5), tie(3, 2, 9, 14), tie(0, 1, 11, 13)}));
    EXPECT_EQ(wc["s_semi"], Json::array({tie(0, 0, 2, 5), tie(0, 0, 9, 13)}));
    EXPECT_EQ(wc["s_awans"], Json::array({0, 0, 0}));
    expect_hand_over_cleared(w, "s_czy_losowano_quarter");
    for (const char* side : {"tie1_left_name", "tie2_right_name", "tie3_left_name", "tie4_right_name"})
        EXPECT_EQ(dynamic_cast<platform::Text*>(w.h.find(side))->color, (platform::Color{255, 255, 255, 255}));

    w.to_pairing("wc_semi", 5);
    right_wins(r, 2, 1);  // Germany 1:2 Brazil
    left_wins(r, 1, 3);   // USA 1:0 Ghana
    w.press("nex", "wc_koniec_smi");
    wc = w.wc_file();
    EXPECT_EQ(wc["s_semi"], Json::array({tie(1, 2, 2, 5), tie(1, 0, 9, 13)}));
    EXPECT_EQ(wc["s_final"], Json::array({tie(0, 0, 5, 9), tie(0, 0, 2, 13)}));
    expect_hand_over_cleared(w, "s_czy_losowano_semi");

    w.to_pairing("wc_ft", 6);
    left_wins(r, 5, 5);  // Brazil 5:0 USA
    left_wins(r, 2, 1);  // Germany 2:1 Ghana
    w.press("nex", "wc_koniec_ft");
    wc = w.wc_file();
    EXPECT_EQ(wc["s_final"], Json::array({tie(5, 0, 5, 9), tie(2, 1, 2, 13)}));
    expect_hand_over_cleared(w, "s_czy_losowano_final");
    EXPECT_EQ(w.text("podium1_name"), "Brazil");
    EXPECT_EQ(w.text("podium2_name"), "USA");
    EXPECT_EQ(w.text("podium3_name"), "Germany");
    EXPECT_EQ(r.seeds.size(), 3u);
    EXPECT_EQ(r.draws.size(), 48u);
    EXPECT_TRUE(r.queue.empty());
    EXPECT_FALSE(w.main_file().contains("nr_druzyny2WC")) << "no match was played";

    w.press("nex", "start");
    expect_closed_and_new(w, w.wc_file());
}

// Australia, the last nation (16), chosen from the start menu: the group
// screen shows it in group D with its first fixture, and the match plays it
// against Japan. Left by the back key, the match is found at 9:3 with its
// kicks spent and the ball rolling into Japan's goal; resumed, it ends 10:3,
// and 10:3 is what the matchday stores and counts, and what both screens show.
TEST(WorldCupEndToEnd, AustraliaPlaysItsGroupMatchAndTenThreeCountsAsPlayed) {
    WorldCup w;
    ScriptedRandom& r = w.random.tournament;
    w.g.start_menu();
    w.press("wc", "wc_diff");
    w.press("easy", "wc_wyb");
    ASSERT_TRUE(w.h.press("aus"));
    worldcup_draws::group_draw(r);  // no swap: group D holds 13-16, Australia at place 4
    w.press("nex", "wc_grupa");
    EXPECT_EQ(w.main_file()["s_dr1_WC"], 16);
    EXPECT_EQ(w.text("tx_nr_grupy"), "D");
    EXPECT_EQ(w.text("tx_druzyna4"), "Australia");
    EXPECT_EQ(dynamic_cast<platform::Text*>(w.h.find("tx_druzyna4"))->color, (platform::Color{255, 215, 0, 255}));
    auto* flag = dynamic_cast<platform::Image*>(w.h.find("flag_d4"));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->path, "images/aus.png");
    EXPECT_EQ(w.text("tx_next_d1") + ":" + w.text("tx_next_d2"), "Japan:Australia");

    w.to_match(15);
    const match::Match* m = w.match();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->hud.name_1->text(), "Australia");
    EXPECT_EQ(m->hud.name_2->text(), "Japan");
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(m->pilkarz_1[i]->sheet.path, match::sheet_file(16, i)) << i;
        EXPECT_EQ(m->hud.badges_1[i]->path, match::badge_file(16, i)) << i;
    }

    ASSERT_TRUE(w.h.key("back"));
    w.g.settle();
    ASSERT_EQ(w.h.scene(), full("wc_pause"));
    Json saved = w.main_file();
    ASSERT_EQ(saved["s_mecz_pausa_WC"], 0);
    for (const char* key : {"s_jestgolWC", "s_autWC", "s_rogWC", "s_lewaWC", "s_lprawaWC", "s_rozpoczecieWC"})
        saved[key] = 0;
    for (int i = 1; i <= 11; ++i) {
        saved["s_czymag1_" + std::to_string(i) + "WC"] = 0;
        saved["s_czymag2_" + std::to_string(i) + "WC"] = 0;
    }
    saved["gole1WC"] = 9;
    saved["gole2WC"] = 3;
    saved["s_ilekrokowWC"] = 0;
    saved["pilkaXWC"] = w.g.app().content().width - 57;
    saved["pilkaYWC"] = w.g.app().content().height / 2 + 21;
    saved["pilkaVxWC"] = 200;
    saved["pilkaVyWC"] = 0;
    w.h.write_save_file("nazwa_save", saved.dump());

    for (int k = 0; k < 7; ++k) worldcup_draws::won_match(r, 12, 0, 5, 11, 5, 1, 1);  // the others 1:0 to the left
    ASSERT_TRUE(w.h.press("res"));
    for (int k = 0; k < 4 && w.h.scene() != full("wc_koniec"); ++k) w.g.settle();
    ASSERT_EQ(w.h.scene(), full("wc_koniec"));
    w.g.settle();  // shown
    EXPECT_TRUE(r.queue.empty());

    // Group D's second fixture, Japan (place 3) against Australia (place 4).
    EXPECT_EQ(w.text("row8_left_name") + " " + w.text("row8_left_goals") + w.text("row8_colon") +
                  w.text("row8_right_goals") + " " + w.text("row8_right_name"),
              "Japan 3:10 Australia");
    flag = dynamic_cast<platform::Image*>(w.h.find("row8_right_flag"));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->path, "images/aus.png");
    const Json d = w.wc_file()["save_gr4_wyniki"];
    EXPECT_EQ(d["kto_wygral"][1], 16);
    EXPECT_EQ(d["bramki_lewe"][1], 3);
    EXPECT_EQ(d["bramki_prawe"][1], 10);
    EXPECT_EQ(d["dr4_punkty"], 3);
    EXPECT_EQ(d["dr4_br_plus"], 10);
    EXPECT_EQ(d["dr4_br_minus"], 3);
    EXPECT_EQ(w.main_file()["gole1WC"], 0);

    // Back on the group screen Australia leads group D on goal difference.
    w.press("nex", "wc_grupa");
    EXPECT_EQ(w.text("tx_r1_d3") + " " + w.text("tx_r1_d3_b") + ":" + w.text("tx_r1_d4_b") + " " + w.text("tx_r1_d4"),
              "Japan 3:10 Australia");
    EXPECT_EQ(w.text("tx_druzyna1") + " " + w.text("tx_punkty_d1") + " " + w.text("tx_bramkiplus_d1") + "-" +
                  w.text("tx_bramkiminus_d1"),
              "Australia 3 10-3");
    EXPECT_EQ(w.text("tx_next_d1") + ":" + w.text("tx_next_d2"), "Korea Rep.:Australia");
}

// ---- the whole tournament ----

constexpr const char* kPairing[] = {"wc_jedczwa", "wc_semi", "wc_ft"};
constexpr const char* kResults[] = {"wc_koniec2", "wc_koniec_smi", "wc_koniec_ft"};
constexpr const char* kTieKeys[] = {"s_quarter", "s_semi", "s_final"};
constexpr const char* kDecided[] = {"s_czy_losowano_quarter", "s_czy_losowano_semi", "s_czy_losowano_final"};

int winner(const Json& t) { return t[0].get<int>() > t[1].get<int>() ? t[2].get<int>() : t[3].get<int>(); }
int loser(const Json& t) { return winner(t) == t[2].get<int>() ? t[3].get<int>() : t[2].get<int>(); }

// From the quarter-final pairing screen to the podium and "   End   ": the
// script gives every tie 2:1 to its left side, the user wins his matches on
// the pitch. Checks both cabinets at every stage.
void knockouts_to_the_end(WorldCup& w, int user, Json& finished) {
    ScriptedRandom& r = w.random.tournament;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kPairing[i]);
        const int stage = 4 + i;
        ASSERT_EQ(w.h.scene(), full(kPairing[i]));
        EXPECT_EQ(w.wc_file()["s_stage"], stage);
        Json ties = w.wc_file()[kTieKeys[i]];
        int user_tie = -1, opponent = 0;
        for (int k = 0; k < int(ties.size()) && user_tie < 0; ++k) {
            if (ties[k][2] == user) user_tie = k, opponent = ties[k][3];
            else if (ties[k][3] == user) user_tie = k, opponent = ties[k][2];
        }
        EXPECT_EQ(w.wc_file()["s_awans"][i], user_tie >= 0 ? 1 : 0);
        for (std::size_t k = 0; k < ties.size(); ++k) left_wins(r, 2, 1);
        Score s;
        if (user_tie >= 0) {
            w.to_match(opponent);
            s = w.play(true);
        } else {
            w.press("nex", kResults[i]);
        }
        ASSERT_EQ(w.h.scene(), full(kResults[i]));
        EXPECT_TRUE(r.queue.empty());
        for (std::size_t k = 0; k < ties.size(); ++k) {
            ties[k][0] = 2;
            ties[k][1] = 1;
            if (int(k) == user_tie) {
                const bool left = ties[k][2] == user;
                ties[k][0] = left ? s.user : s.opponent;
                ties[k][1] = left ? s.opponent : s.user;
            }
        }
        const Json wc = w.wc_file();
        EXPECT_EQ(wc[kTieKeys[i]], ties);
        expect_hand_over_cleared(w, kDecided[i]);
        EXPECT_EQ(w.main_file()["s_odnowa_mecz_WC"], 1);
        if (stage == 4) {
            EXPECT_EQ(wc["s_semi"], Json::array({tie(0, 0, winner(ties[0]), winner(ties[1])),
                                                 tie(0, 0, winner(ties[2]), winner(ties[3]))}));
        } else if (stage == 5) {
            EXPECT_EQ(wc["s_final"], Json::array({tie(0, 0, winner(ties[0]), winner(ties[1])),
                                                  tie(0, 0, loser(ties[0]), loser(ties[1]))}));
        } else {
            EXPECT_EQ(w.text("podium1_name"), scenes::tournament_look::nation_name(winner(ties[0])));
            EXPECT_EQ(w.text("podium2_name"), scenes::tournament_look::nation_name(loser(ties[0])));
            EXPECT_EQ(w.text("podium3_name"), scenes::tournament_look::nation_name(winner(ties[1])));
        }
        if (stage < 6) w.press("nex", kPairing[i + 1]);
    }
    finished = w.wc_file();
    w.press("nex", "start");
    expect_closed_and_new(w, finished);
}

// Every fixture of matchdays up to `last` played and none after; each
// place's tallies the sum of its played fixtures; a fixture's winner the side
// with more goals.
void expect_tables_of_matchdays(const worldcup::tournament& t, int last) {
    for (std::size_t g = 0; g < 4; ++g) {
        const worldcup::group_results& r = t.results[g];
        std::array<int, 4> points{}, plus{}, minus{};
        for (int f = 1; f <= 6; ++f) {
            SCOPED_TRACE("group " + std::to_string(g + 1) + " fixture " + std::to_string(f));
            EXPECT_EQ(r.played(f), (f + 1) / 2 <= last);
            if (!r.played(f)) continue;
            const auto i = static_cast<std::size_t>(f - 1);
            const auto l = static_cast<std::size_t>(worldcup::fixture_of(f).left - 1);
            const auto rt = static_cast<std::size_t>(worldcup::fixture_of(f).right - 1);
            const int gl = r.bramki_lewe[i], gr = r.bramki_prawe[i];
            EXPECT_EQ(r.kto_wygral[i], gl > gr ? t.groups.gr[g][l] : gl < gr ? t.groups.gr[g][rt] : 0);
            points[l] += gl > gr ? 3 : gl == gr ? 1 : 0;
            points[rt] += gr > gl ? 3 : gl == gr ? 1 : 0;
            plus[l] += gl;
            minus[l] += gr;
            plus[rt] += gr;
            minus[rt] += gl;
        }
        EXPECT_EQ(r.punkty, points) << "group " << g + 1;
        EXPECT_EQ(r.br_plus, plus) << "group " << g + 1;
        EXPECT_EQ(r.br_minus, minus) << "group " << g + 1;
    }
}

// From the start menu through the difficulty, the nation and the draw, and
// the three group matches played on the pitch, won or lost. The script
// draws the groups in order (no swap: group A holds 1-4, B 5-8, ...) and
// gives every other group match 1:0 to its left side.
void group_stage(WorldCup& w, const char* nation_button, bool user_wins) {
    ScriptedRandom& r = w.random.tournament;
    const int user = 5;  // Brazil: group B, draw place 1
    w.press("wc", "wc_diff");
    w.press("easy", "wc_wyb");
    ASSERT_TRUE(w.h.press(nation_button));
    worldcup_draws::group_draw(r);
    w.press("nex", "wc_grupa");
    EXPECT_EQ(r.seeds.size(), 1u);
    EXPECT_TRUE(r.queue.empty());
    Json wc = w.wc_file();
    EXPECT_EQ(wc["s_stage"], 1);
    EXPECT_EQ(wc["s_grupy"]["gr2_dr1"], user);
    EXPECT_EQ(wc["s_grupy"]["gr4_dr4"], 16);
    Json m = w.main_file();
    EXPECT_EQ(m["s_dr1_WC"], user);
    EXPECT_EQ(m["s_diff_levelWC"], 1);
    EXPECT_EQ(m["s_odnowa_WC"], 0);
    EXPECT_EQ(m["s_czy_losowano_quarter"], 0);

    // The user's fixtures: 1 (place 1 v 2), 3 (1 v 3), 5 (4 v 1, the user on the right).
    const struct {
        int fixture, opponent;
        bool user_left;
    } matchdays[] = {{1, 6, true}, {3, 7, true}, {5, 8, false}};
    int points = 0;
    for (int md = 1; md <= 3; ++md) {
        SCOPED_TRACE("matchday " + std::to_string(md));
        const auto& f = matchdays[md - 1];
        w.to_match(f.opponent);
        for (int k = 0; k < 7; ++k) worldcup_draws::won_match(r, 12, 0, 5, 11, 5, 1, 1);
        const Score s = w.play(user_wins);
        ASSERT_EQ(w.h.scene(), full("wc_koniec"));
        EXPECT_TRUE(r.queue.empty());
        EXPECT_EQ(r.seeds.size(), 1u + md);
        points += user_wins ? 3 : 0;

        wc = w.wc_file();
        EXPECT_EQ(wc["s_stage"], md + 1);
        const Json b = wc["save_gr2_wyniki"];
        const int i = f.fixture - 1;
        EXPECT_EQ(b["kto_wygral"][i], user_wins ? user : f.opponent);
        EXPECT_EQ(b["bramki_lewe"][i], f.user_left ? s.user : s.opponent);
        EXPECT_EQ(b["bramki_prawe"][i], f.user_left ? s.opponent : s.user);
        EXPECT_EQ(b["dr1_punkty"], points);
        const Json a = wc["save_gr1_wyniki"];  // group A's fixtures of the matchday: left 1:0
        for (int k : {2 * md - 2, 2 * md - 1}) {
            EXPECT_EQ(a["bramki_lewe"][k], 1);
            EXPECT_EQ(a["bramki_prawe"][k], 0);
            EXPECT_EQ(a["kto_wygral"][k], wc["s_grupy"]["gr1_dr" + std::to_string(worldcup::fixture_of(k + 1).left)]);
        }
        worldcup::tournament t;
        EXPECT_FALSE(tf::read_tournament(w.g.app().store(), t).damaged);
        expect_tables_of_matchdays(t, md);
        worldcup::tournament formed = t;
        worldcup::form_quarter_finals(formed, user);
        EXPECT_EQ(t.quarter_finals, formed.quarter_finals) << "the ties follow the tables so far";
        EXPECT_EQ(t.advance_flags, formed.advance_flags);
        m = w.main_file();
        EXPECT_EQ(m["gole1WC"], 0);
        EXPECT_EQ(m["gole2WC"], 0);
        EXPECT_EQ(m["s_odnowa_mecz_WC"], 1);
        EXPECT_EQ(m["s_czy_losowano"], 0);
        w.press("nex", "wc_grupa");
        // The group screen shows the matchday as stored (the user's fixture is its first).
        const std::string line = "tx_r" + std::to_string(md);
        EXPECT_EQ(w.text(line + "_d1_b") + ":" + w.text(line + "_d2_b"),
                  std::to_string(b["bramki_lewe"][i].get<int>()) + ":" + std::to_string(b["bramki_prawe"][i].get<int>()));
    }
    // Groups A, C, D: places 1 and 3 on 6 points and level on goals, place 1
    // first by the draw. B: the user first on 9 and Italy second, or Italy
    // first and Argentina second when the user lost all three.
    wc = w.wc_file();
    EXPECT_EQ(wc["s_stage"], 4);
    const Json quarters = user_wins ? Json::array({tie(0, 0, 1, 7), tie(0, 0, 3, 5), tie(0, 0, 9, 15), tie(0, 0, 11, 13)})
                                    : Json::array({tie(0, 0, 1, 6), tie(0, 0, 3, 7), tie(0, 0, 9, 15), tie(0, 0, 11, 13)});
    EXPECT_EQ(wc["s_quarter"], quarters);
    EXPECT_EQ(wc["s_awans"], Json::array({user_wins ? 1 : 0, 0, 0}));
    auto* forward = dynamic_cast<platform::TextButton*>(w.h.button("nex"));
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->label->text(), "   1/4   ");
    w.press("nex", "wc_jedczwa");
}

// A new tournament after "   End   ": the draw is made again.
void new_draw(WorldCup& w, const Json& finished) {
    ScriptedRandom& r = w.random.tournament;
    w.press("easy", "wc_wyb");
    ASSERT_TRUE(w.h.press("jap"));
    for (int i = 16; i >= 2; --i) r.expect(1, i, 1);
    w.press("nex", "wc_grupa");
    const Json wc = w.wc_file();
    EXPECT_NE(wc["s_grupy"], finished["s_grupy"]);
    EXPECT_EQ(wc["s_stage"], 1);
    EXPECT_EQ(wc["save_gr2_wyniki"]["kto_wygral"], Json::array({-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(w.main_file()["s_dr1_WC"], 15);
    EXPECT_EQ(w.main_file()["s_odnowa_WC"], 0);
}

// From the start menu to the podium and "   End   ", then a new draw.
void whole_tournament(bool user_wins) {
    WorldCup w;
    w.g.start_menu();
    group_stage(w, "bra", user_wins);
    Json finished;
    knockouts_to_the_end(w, 5, finished);
    new_draw(w, finished);
}

TEST(WorldCupEndToEnd, AWholeTournamentWonFromTheStartMenuToThePodium) { whole_tournament(true); }

TEST(WorldCupEndToEnd, OutInTheGroupsThenTheKnockoutsFollowedToThePodium) { whole_tournament(false); }

}  // namespace
