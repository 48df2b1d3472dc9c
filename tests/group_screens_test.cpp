// The group stage's screens: the group screen (a new draw, the next match,
// its routes and its stores on every way out, suspend and resume), the
// matchday results (one matchday scripted draw by draw, interruptions), the
// other groups (read only), and the tournament's resume screen.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "scenes/tournament_file.h"
#include "temp_folder.h"
#include "tournament_fixture.h"
#include "worldcup_draws.h"

namespace {

using platform::Json;
namespace tf = scenes::tournament_file;

constexpr platform::Color kGold{255, 215, 0, 255};
constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kPaleGreen{152, 251, 152, 255};

// The group screen and the screens it leads to (blank).
struct GroupGame : TournamentGame {
    explicit GroupGame(platform::HeadlessOptions o = {})
        : TournamentGame(o, {"wc_game", "start", "wc_grupa_inna", "wc_jedczwa", "wc_koniec2", "wc_diff"}) {}
    std::string label(const std::string& button) {
        auto* b = dynamic_cast<platform::TextButton*>(h.button(button));
        return b ? b->label->text() : "<none>";
    }
};

// Default draw (A 1-4, B 5-8, C 9-12, D 13-16), Poland and Germany level 0:0
// on matchday 1, the knockout records and flags 2 and 3 as a later stage left
// them: a group screen that loads this must store it back unchanged.
worldcup::tournament in_progress(int stage) {
    worldcup::tournament t;
    t.stage = stage;
    t.results[0].kto_wygral[0] = 0;
    t.results[0].punkty = {1, 1, 0, 0};
    // Standings as drawn: A1 Poland, A2 Germany, B1 Brazil, B2 Argentina, ...
    t.quarter_finals = {{{2, 1, 1, 6}, {0, 3, 2, 5}, {1, 0, 9, 14}, {2, 0, 10, 13}}};
    t.semi_finals = {{{1, 0, 1, 5}, {0, 2, 9, 10}}};
    t.final_stage = {{{0, 0, 1, 10}, {0, 0, 5, 9}}};
    t.advance_flags = {1, 1, 0};
    return t;
}

// ---- the group screen ----

TEST(GroupScreen, ANewDrawIsShownAndStoredAtOnce) {
    GroupGame g;
    // A finished tournament and its flags still on file.
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":1,"s_mecz_pausa_WC":0,"s_czy_losowano_quarter":1,
                     "s_czy_losowano_semi":1,"s_czy_losowano_final":1})");
    g.write_tournament(in_progress(6));
    worldcup_draws::group_draw(g.random, {{16, 1}});  // nations 1 and 16 change places
    g.arrive("wc_grupa");

    ASSERT_EQ(g.random.seeds, std::vector<std::uint32_t>{g.app().clock_seconds()});
    EXPECT_TRUE(g.random.queue.empty());
    worldcup::tournament drawn;
    drawn.groups.gr = {{{16, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 1}}};
    // Every row level: the tables keep the draw's order.
    drawn.quarter_finals = {{{0, 0, 16, 6}, {0, 0, 2, 5}, {0, 0, 9, 14}, {0, 0, 10, 13}}};
    EXPECT_EQ(g.stored_tournament(), drawn) << "stored in create, before any other screen can read it";
    EXPECT_EQ(g.wc_file().size(), 10u);
    const Json main = g.save();
    EXPECT_EQ(main["s_odnowa_WC"], 0);
    EXPECT_EQ(main["s_mecz_pausa_WC"], 1) << "no match of the old tournament is continued";
    for (const char* flag : {"s_czy_losowano_quarter", "s_czy_losowano_semi", "s_czy_losowano_final"})
        EXPECT_EQ(main[flag], 0) << flag;

    // Poland drawn at D4: group D's table and fixtures, no goals yet.
    EXPECT_EQ(g.shown("tx_napis1"), "Group stage");
    EXPECT_EQ(g.text("tx_napis1")->size, 55);
    EXPECT_EQ(g.shown("tx_nr_grupy"), "D");
    const char* names[] = {"Ghana", "Korea Rep.", "Japan", "Poland"};
    for (int r = 1; r <= 4; ++r) {
        const std::string n = std::to_string(r);
        EXPECT_EQ(g.shown("tx_druzyna" + n), names[r - 1]);
        EXPECT_EQ(g.text("tx_druzyna" + n)->color, r == 4 ? kGold : kWhite);
        for (const char* tally : {"tx_punkty_d", "tx_bramkiplus_d", "tx_bramkiminus_d"})
            EXPECT_EQ(g.shown(tally + n), "0") << tally << n;
        EXPECT_NE(g.h.find("flag_d" + n), nullptr);
    }
    const std::map<std::string, std::string> fixtures = {
        {"tx_r1_d1", "Ghana"}, {"tx_r1_d2", "Korea Rep."}, {"tx_r1_d3", "Japan"},      {"tx_r1_d4", "Poland"},
        {"tx_r2_d1", "Ghana"}, {"tx_r2_d2", "Japan"},      {"tx_r2_d3", "Korea Rep."}, {"tx_r2_d4", "Poland"},
        {"tx_r3_d1", "Poland"}, {"tx_r3_d2", "Ghana"},     {"tx_r3_d3", "Japan"},      {"tx_r3_d4", "Korea Rep."},
    };
    for (const auto& [object, name] : fixtures) {
        EXPECT_EQ(g.shown(object), name) << object;
        EXPECT_EQ(g.shown(object + "_b"), "") << object;
    }
    EXPECT_EQ(g.shown("ne_ma"), "Next match");
    EXPECT_EQ(g.shown("tx_next_d1") + g.shown("dw7") + g.shown("tx_next_d2"), "Japan:Poland");
    EXPECT_EQ(g.label("gr2"), "   Group A   ");
    EXPECT_EQ(g.label("gr3"), "   Group B   ");
    EXPECT_EQ(g.label("gr4"), "   Group C   ");
    EXPECT_EQ(g.label("nex"), "   Play   ");
    auto* nex = dynamic_cast<platform::TextButton*>(g.h.button("nex"));
    EXPECT_EQ(nex->shape->fill, kGold);
    EXPECT_EQ(nex->shape->w, 215);

    g.settle();
    ASSERT_TRUE(g.h.press("nex"));
    g.expect_moved_to("wc_game");
    EXPECT_EQ(g.save()["nr_druzyny2WC"], 15);
    EXPECT_EQ(g.save()["s_odnowa_mecz_WC"], 1);
}

// The next match of each matchday for a user at each pair of draw places,
// in the fixture list's order, and its other nation stored by "   Play   ".
TEST(GroupScreen, NextMatchByStageAndPlace) {
    const struct {
        int stage, user;
        const char* line;
        int opponent;
    } cases[] = {
        {1, 5, "Brazil:Argentina", 6}, {1, 8, "Italy:Portugal", 7}, {2, 7, "Brazil:Italy", 5},
        {2, 6, "Argentina:Portugal", 8}, {3, 5, "Portugal:Brazil", 8}, {3, 6, "Italy:Argentina", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.user));
        GroupGame g;
        g.write_main(R"({"s_odnowa_WC":0,"s_dr1_WC":)" + std::to_string(c.user) + "}");
        g.write_tournament(in_progress(c.stage));
        g.open_at("wc_grupa");
        EXPECT_EQ(g.shown("tx_nr_grupy"), "B");
        EXPECT_TRUE(g.h.find("ne_ma")->visible);
        EXPECT_EQ(g.shown("tx_next_d1") + g.shown("dw7") + g.shown("tx_next_d2"), c.line);
        ASSERT_TRUE(g.h.press("nex"));
        g.expect_moved_to("wc_game");
        EXPECT_EQ(g.save()["nr_druzyny2WC"], c.opponent);
        EXPECT_TRUE(g.random.draws.empty());
    }
}

// Every way out stores the tournament shown (whatever the files hold by
// then) and marks it in progress; the knockout button goes by the quarter-final flag.
TEST(GroupScreen, EveryWayOutStoresTheTournament) {
    const struct {
        int stage;
        const char* flags;  // main cabinet keys besides the user's nation
        const char* press;  // a button, or "back" for the back key
        const char* to;
        int przycisk;  // s_przycisk_gr stored; 0 none
    } cases[] = {
        {2, "", "pre", "start", 0},
        {2, "", "back", "start", 0},
        {2, "", "gr2", "wc_grupa_inna", 2},
        {3, "", "gr3", "wc_grupa_inna", 3},
        {2, "", "gr4", "wc_grupa_inna", 4},
        {4, "", "nex", "wc_jedczwa", 0},
        {4, R"(,"s_czy_losowano_quarter":1)", "nex", "wc_koniec2", 0},
        {5, R"(,"s_czy_losowano_quarter":1)", "nex", "wc_koniec2", 0},
        {6, R"(,"s_czy_losowano_quarter":"1")", "nex", "wc_jedczwa", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " at stage " + std::to_string(c.stage));
        GroupGame g;
        const std::string main = R"({"s_dr1_WC":1)" + std::string(c.flags);
        g.write_main(main + R"(,"s_odnowa_WC":0})");
        const worldcup::tournament t = in_progress(c.stage);
        g.write_tournament(t);
        g.open_at("wc_grupa");
        const bool knockout = c.stage > 3;
        EXPECT_EQ(g.h.find("ne_ma")->visible, !knockout);
        EXPECT_EQ(g.h.find("tx_next_d1")->visible, !knockout);
        EXPECT_EQ(g.label("nex"), knockout ? "   1/4   " : "   Play   ");

        // Both files lost while the screen is shown.
        g.h.write_save_file("nazwa_save_wc", "{}");
        g.write_main(main + "}");
        ASSERT_NO_FATAL_FAILURE(g.leave_by(c.press, c.to));
        g.settle();
        EXPECT_EQ(g.stored_tournament(), t);
        EXPECT_EQ(g.save()["s_odnowa_WC"], 0);
        if (c.przycisk) {
            EXPECT_EQ(g.save()["s_przycisk_gr"], c.przycisk);
        } else {
            EXPECT_FALSE(g.save().contains("s_przycisk_gr"));
        }
        EXPECT_FALSE(g.save().contains("nr_druzyny2WC"));
    }
}

TEST(GroupScreen, SuspendAndExitStoreResumeReloadsAndNeverDraws) {
    GroupGame g;
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0})");
    const worldcup::tournament t = in_progress(2);
    g.write_tournament(t);
    g.open_at("wc_grupa");
    g.h.write_save_file("nazwa_save_wc", "{}");
    g.h.suspend();
    EXPECT_EQ(g.stored_tournament(), t);
    g.h.write_save_file("nazwa_save_wc", "{}");
    g.h.exit();
    EXPECT_EQ(g.stored_tournament(), t);

    // The mark of a tournament in progress lost meanwhile: a resume keeps
    // the tournament shown and draws nothing (the scripted source has no draw).
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":1})");
    g.h.resume();
    EXPECT_TRUE(g.random.seeds.empty());
    EXPECT_TRUE(g.random.draws.empty());
    g.h.suspend();
    EXPECT_EQ(g.stored_tournament(), t);

    // A resume reads what is on file; the next store is that.
    worldcup::tournament later = t;
    later.results[1].kto_wygral[0] = 5;
    later.results[1].bramki_lewe[0] = 2;
    later.results[1].punkty[0] = 3;
    later.results[1].br_plus[0] = 2;
    g.write_tournament(later);
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0})");
    g.h.resume();
    g.h.write_save_file("nazwa_save_wc", "{}");
    ASSERT_TRUE(g.h.press("pre"));
    g.settle();
    EXPECT_EQ(g.stored_tournament(), later);
    EXPECT_TRUE(g.random.draws.empty());
    // Once hidden the screen listens no more.
    g.h.write_save_file("nazwa_save_wc", "{}");
    g.h.suspend();
    EXPECT_EQ(g.wc_file(), Json::object());
}

// The goals column, "scored - conceded": the dash keeps the room of "6 - 7"
// on both sides whatever the digits, so that "7 - 10" never reads as "7 -10".
TEST(GroupScreen, GoalsColumnKeepsTheDashApart) {
    const struct {
        int scored, conceded;
    } rows[] = {{6, 7}, {7, 10}, {10, 7}, {12, 10}};
    GroupGame g;
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0})");
    worldcup::tournament t = in_progress(2);
    t.results[0].punkty = {9, 6, 3, 0};  // the rows in draw order
    for (std::size_t r = 0; r < 4; ++r) {
        t.results[0].br_plus[r] = rows[r].scored;
        t.results[0].br_minus[r] = rows[r].conceded;
    }
    g.write_tournament(t);
    g.open_at("wc_grupa");
    // The room between the dash and the number on its left, and on its right.
    auto gaps = [&](int row) {
        const std::string n = std::to_string(row);
        const platform::Bounds plus = g.text("tx_bramkiplus_d" + n)->stage_bounds();
        const platform::Bounds dash = g.text("tx_kreska_d" + n)->stage_bounds();
        const platform::Bounds minus = g.text("tx_bramkiminus_d" + n)->stage_bounds();
        return std::pair{dash.left - plus.right, minus.left - dash.right};
    };
    const auto [left, right] = gaps(1);
    for (int row = 1; row <= 4; ++row) {
        const std::string n = std::to_string(row);
        SCOPED_TRACE("row " + n);
        const auto& c = rows[row - 1];
        EXPECT_EQ(g.shown("tx_bramkiplus_d" + n) + " " + g.shown("tx_kreska_d" + n) + " " +
                      g.shown("tx_bramkiminus_d" + n),
                  std::to_string(c.scored) + " - " + std::to_string(c.conceded));
        const auto [l, r] = gaps(row);
        EXPECT_NEAR(l, left, 1);
        EXPECT_NEAR(r, right, 1);
    }
}

// ---- the matchday results ----

// Matchday 1 from the default draw with France (group A, place 4, the right
// side of fixture 2) losing 1:2 to Spain: the seven other fixtures in the
// order A1, B1, B2, C1, C2, D1, D2.
void script_matchday_1(ScriptedRandom& r) {
    using namespace worldcup_draws;
    won_match(r, 0, 12, 0, 11, 5, 3, 1);   // Poland 2:3 Germany
    level_group_match(r, 1);               // Brazil 1:1 Argentina
    won_match(r, 12, 0, 0, 4, 3, 2, 2);    // Italy 2:0 Portugal
    level_group_match(r, 2);               // USA 2:2 Wales
    won_match(r, 0, 12, 9, 0, 2, 1, 1);    // England 0:1 Colombia
    won_match(r, 12, 0, 0, 11, 5, 5, 1);   // Ghana 5:4 Korea Rep.
    level_group_match(r, 3);               // Japan 3:3 Australia
}

worldcup::tournament after_matchday_1() {
    worldcup::tournament t;
    t.stage = 2;
    auto played = [&](int group, int fixture, int winner, int left, int right) {
        auto& r = t.results[static_cast<std::size_t>(group - 1)];
        const auto i = static_cast<std::size_t>(fixture - 1);
        r.kto_wygral[i] = winner;
        r.bramki_lewe[i] = left;
        r.bramki_prawe[i] = right;
    };
    auto tallies = [&](int group, std::array<int, 4> points, std::array<int, 4> plus, std::array<int, 4> minus) {
        auto& r = t.results[static_cast<std::size_t>(group - 1)];
        r.punkty = points;
        r.br_plus = plus;
        r.br_minus = minus;
    };
    played(1, 1, 2, 2, 3);
    played(1, 2, 3, 2, 1);
    tallies(1, {0, 3, 3, 0}, {2, 3, 2, 1}, {3, 2, 1, 2});
    played(2, 1, 0, 1, 1);
    played(2, 2, 7, 2, 0);
    tallies(2, {1, 1, 3, 0}, {1, 1, 2, 0}, {1, 1, 0, 2});
    played(3, 1, 0, 2, 2);
    played(3, 2, 12, 0, 1);
    tallies(3, {1, 1, 0, 3}, {2, 2, 0, 1}, {2, 2, 1, 0});
    played(4, 1, 13, 5, 4);
    played(4, 2, 0, 3, 3);
    tallies(4, {3, 0, 1, 1}, {5, 4, 3, 3}, {4, 5, 3, 3});
    // A: Germany, Spain (more goals on equal points and difference); B: Italy,
    // Brazil (level with Argentina: draw order); C: Colombia, USA; D: Ghana, Japan.
    t.quarter_finals = {{{0, 0, 2, 5}, {0, 0, 3, 7}, {0, 0, 12, 15}, {0, 0, 9, 13}}};
    return t;
}

// Decided in create and stored there in one piece; the score handed over
// is cleared once shown. A decided flag left at 1 by an interruption
// changes nothing: the fixtures still unplayed are exactly the ones decided.
TEST(MatchdayResults, OneMatchdayDecidedAndStored) {
    for (const char* flag : {"", R"(,"s_czy_losowano":1)"}) {
        SCOPED_TRACE(flag);
        GroupGame g;
        // The opponent on file is stale: the fixture's other nation wins it.
        g.write_main(R"({"s_dr1_WC":4,"nr_druzyny2WC":9,"gole1WC":1,"gole2WC":2,"s_odnowa_WC":0)" +
                     std::string(flag) + "}");
        g.write_tournament(worldcup::tournament{});
        script_matchday_1(g.random);
        g.arrive("wc_koniec");

        EXPECT_EQ(g.random.seeds, std::vector<std::uint32_t>{g.app().clock_seconds()});
        EXPECT_TRUE(g.random.queue.empty());
        EXPECT_EQ(g.stored_tournament(), after_matchday_1()) << "all of it stored in create";
        EXPECT_EQ(g.save()["s_czy_losowano"], 0);
        EXPECT_EQ(g.save()["gole1WC"], 1) << "not before the match has saved itself";

        EXPECT_EQ(g.shown("title"), "World CUP");
        EXPECT_EQ(g.shown("subtitle"), "Group stage, 1st match");
        const char* rows[] = {"Poland 2:3 Germany", "Spain 2:1 France",   "Brazil 1:1 Argentina",
                              "Italy 2:0 Portugal", "USA 2:2 Wales",      "England 0:1 Colombia",
                              "Ghana 5:4 Korea Rep.", "Japan 3:3 Australia"};
        for (int r = 1; r <= 8; ++r) {
            const std::string k = "row" + std::to_string(r);
            EXPECT_EQ(g.shown(k + "_left_name") + " " + g.shown(k + "_left_goals") + g.shown(k + "_colon") +
                          g.shown(k + "_right_goals") + " " + g.shown(k + "_right_name"),
                      rows[r - 1]);
            EXPECT_NE(g.h.find(k + "_left_flag"), nullptr);
            EXPECT_NE(g.h.find(k + "_right_flag"), nullptr);
        }
        EXPECT_EQ(g.h.audio().calls_on(7).size(), 1u) << "the menu music";

        g.settle();
        const Json main = g.save();
        EXPECT_EQ(main["gole1WC"], 0);
        EXPECT_EQ(main["gole2WC"], 0);
        EXPECT_EQ(main["s_odnowa_mecz_WC"], 1);
        EXPECT_EQ(main["s_czy_losowano"], 0);
        EXPECT_EQ(g.stored_tournament(), after_matchday_1());
        ASSERT_TRUE(g.h.press("nex"));
        g.expect_moved_to("wc_grupa");
    }
}

// The app ended right after the matchday was decided, before the screen was
// shown: the next run continues with the matchday played and nothing lost.
TEST(MatchdayResults, AMatchdayInterruptedBeforeItIsShownIsKept) {
    TempFolder folder;
    platform::HeadlessOptions o;
    o.documents = folder.path;
    {
        GroupGame g(o);
        g.write_main(R"({"s_dr1_WC":4,"gole1WC":1,"gole2WC":2,"s_odnowa_WC":0})");
        g.write_tournament(worldcup::tournament{});
        script_matchday_1(g.random);
        g.arrive("wc_koniec");
    }
    TournamentGame g(o, {});
    g.start_menu();
    ASSERT_TRUE(g.h.press("wc"));
    g.settle();
    ASSERT_EQ(g.h.scene(), "scenes.wc_cont");
    ASSERT_TRUE(g.h.press("con"));
    g.settle();
    ASSERT_EQ(g.h.scene(), "scenes.wc_grupa");
    EXPECT_EQ(g.shown("tx_r1_d3") + " " + g.shown("tx_r1_d3_b") + ":" + g.shown("tx_r1_d4_b") + " " +
                  g.shown("tx_r1_d4"),
              "Spain 2:1 France");
    EXPECT_EQ(g.shown("tx_next_d1") + ":" + g.shown("tx_next_d2"), "Germany:France");
    EXPECT_EQ(g.stored_tournament(), after_matchday_1());
    EXPECT_TRUE(g.random.draws.empty());
}

// Outside the group stage, and with a stage on file that is no stage, the
// screen decides nothing and stores no tournament.
TEST(MatchdayResults, NoMatchdayOutsideTheGroupStage) {
    for (const Json& stage : {Json(4), Json(9), Json("2"), Json(0)}) {
        SCOPED_TRACE(stage.dump());
        GroupGame g;
        g.write_main(R"({"s_dr1_WC":4,"gole1WC":1,"gole2WC":2})");
        g.write_tournament(worldcup::tournament{}, {{"s_stage", stage}});
        const Json before = g.wc_file();
        g.open_at("wc_koniec");
        EXPECT_TRUE(g.random.seeds.empty());
        EXPECT_EQ(g.wc_file(), before);
        EXPECT_FALSE(g.save().contains("s_czy_losowano"));
        EXPECT_EQ(g.shown("subtitle"), "");
        EXPECT_EQ(g.h.find("row1_colon"), nullptr);
    }
}

// ---- the other groups ----

TEST(OtherGroup, ChosenGroupTableAndFixtures) {
    const struct {
        int user;
        const char* choice;  // s_przycisk_gr as stored; "" absent
        const char* letter;
    } cases[] = {
        {1, "2", "B"}, {1, "3", "C"}, {1, "4", "D"}, {14, "2", "A"}, {14, "3", "B"}, {14, "4", "C"},
        {1, "", "D"},  {14, "\"3\"", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + c.choice);
        TournamentGame g;
        std::string main = R"({"s_dr1_WC":)" + std::to_string(c.user);
        if (*c.choice) main += R"(,"s_przycisk_gr":)" + std::string(c.choice);
        g.write_main(main + "}");
        worldcup::tournament t = in_progress(2);
        // Group B: Italy beat Portugal; Brazil and Argentina level 0:0.
        t.results[1].kto_wygral = {0, 7, -1, -1, -1, -1};
        t.results[1].bramki_lewe = {0, 1, 0, 0, 0, 0};
        t.results[1].punkty = {1, 1, 3, 0};
        t.results[1].br_plus = {0, 0, 1, 0};
        t.results[1].br_minus = {0, 0, 0, 1};
        g.write_tournament(t);
        g.open_at("wc_grupa_inna");
        EXPECT_EQ(g.shown("tx_nr_grupy"), c.letter);
        EXPECT_EQ(g.shown("tx_napis1"), "Group stage");
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(g.text("tx_druzyna" + std::to_string(r))->color, r <= 2 ? kPaleGreen : kWhite);
        if (std::string(c.letter) == "B") {
            EXPECT_EQ(g.shown("tx_druzyna1") + g.shown("tx_punkty_d1"), "Italy3");
            EXPECT_EQ(g.shown("tx_druzyna2") + g.shown("tx_druzyna3") + g.shown("tx_druzyna4"),
                      "BrazilArgentinaPortugal");
            EXPECT_EQ(g.shown("tx_r1_d1_b") + ":" + g.shown("tx_r1_d2_b"), "0:0");
            EXPECT_EQ(g.shown("tx_r1_d3") + g.shown("tx_r1_d3_b") + ":" + g.shown("tx_r1_d4_b") + g.shown("tx_r1_d4"),
                      "Italy1:0Portugal");
            EXPECT_EQ(g.shown("tx_r2_d1_b") + g.shown("tx_r2_d2_b"), "");
        }
    }
}

// Nothing it does reaches either file; "   <   " and the back key lead to
// the group screen. Once left and gone it listens no more: a suspend and a
// resume after it reach nothing of it.
TEST(OtherGroup, WritesNothing) {
    for (const char* leave : {"pre", "back"}) {
        SCOPED_TRACE(leave);
        TournamentGame g;
        g.write_main(R"({"s_dr1_WC":1,"s_przycisk_gr":3,"s_odnowa_WC":0})");
        g.write_tournament(in_progress(2));
        const Json main = g.save(), wc = g.wc_file();
        g.open_at("wc_grupa_inna");
        g.h.suspend();
        g.h.resume();
        g.h.exit();
        ASSERT_NO_FATAL_FAILURE(g.leave_by(leave, "wc_grupa"));
        g.settle();
        EXPECT_EQ(g.shown("tx_nr_grupy"), "<none>");
        ASSERT_EQ(g.scenes().held(scenes::full("wc_grupa_inna")), nullptr) << "removed by the screen it led to";
        g.h.suspend();
        g.h.resume();
        g.h.exit();
        EXPECT_EQ(g.save(), main);
        EXPECT_EQ(g.wc_file(), wc);
    }
}

// ---- the resume screen ----

TEST(TournamentContinue, ContinueByStageAndFlags) {
    const struct {
        int stage;
        const char* flags;
        const char* label;
        const char* to;
    } cases[] = {
        {1, "", "Group stage", "wc_grupa"},
        {3, R"(,"s_czy_losowano_quarter":1,"s_czy_losowano_semi":1,"s_czy_losowano_final":1)", "Group stage",
         "wc_grupa"},
        {4, "", "Quarter finals", "wc_jedczwa"},
        {4, R"(,"s_czy_losowano_quarter":1)", "Quarter finals", "wc_koniec2"},
        {5, R"(,"s_czy_losowano_quarter":1)", "Semi-finals", "wc_semi"},
        {5, R"(,"s_czy_losowano_semi":1)", "Semi-finals", "wc_koniec_smi"},
        {6, R"(,"s_czy_losowano_semi":1)", "Final", "wc_ft"},
        {6, R"(,"s_czy_losowano_final":1)", "Final", "wc_koniec_ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + c.flags);
        TournamentGame g({}, {"wc_grupa", "wc_jedczwa", "wc_koniec2", "wc_semi", "wc_koniec_smi", "wc_ft",
                              "wc_koniec_ft"});
        g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0)" + std::string(c.flags) + "}");
        g.write_tournament(in_progress(c.stage));
        const Json main = g.save(), wc = g.wc_file();
        g.open_at("wc_cont");
        EXPECT_EQ(g.shown("title"), "Continue Game");
        EXPECT_EQ(g.shown("stage_label"), c.label);
        EXPECT_EQ(g.text("stage_label")->size, 50);
        const bool group_stage = c.stage <= 3;
        EXPECT_EQ(g.h.find("names_box")->visible, group_stage);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.h.find("name" + std::to_string(p))->visible, group_stage);
        ASSERT_TRUE(g.h.press("con"));
        g.expect_moved_to(c.to);
        g.settle();
        EXPECT_EQ(g.save(), main) << "Continue writes nothing";
        EXPECT_EQ(g.wc_file(), wc);
    }
}

// The user's group in draw order, in capitals; the first of places 1-3
// holding the user in gold, else the fourth.
TEST(TournamentContinue, TheUsersGroup) {
    const struct {
        const char* main;
        bool tournament;
        const char* names[4];
        int gold;
    } cases[] = {
        {R"({"s_dr1_WC":11})", true, {"BRAZIl", "POLAND", "ENGLAND", "GHANA"}, 3},
        {R"({"s_dr1_WC":13})", true, {"BRAZIl", "POLAND", "ENGLAND", "GHANA"}, 4},
        {R"({"s_dr1_WC":7})", false, {"POLAND", "POLAND", "POLAND", "POLAND"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        TournamentGame g;
        g.write_main(c.main);
        if (c.tournament) {
            worldcup::tournament t;
            t.groups.gr = {{{2, 3, 4, 6}, {7, 8, 9, 10}, {5, 1, 11, 13}, {12, 14, 15, 16}}};
            t.stage = 2;
            g.write_tournament(t);
        }
        g.open_at("wc_cont");
        EXPECT_EQ(g.shown("stage_label"), "Group stage");
        for (int p = 1; p <= 4; ++p) {
            const std::string k = "name" + std::to_string(p);
            EXPECT_EQ(g.shown(k), c.names[p - 1]);
            EXPECT_EQ(g.text(k)->color, p == c.gold ? kGold : kWhite);
            EXPECT_EQ(g.text(k)->size, 40);
        }
    }
}

// New Game gives the tournament up in the main cabinet only; the back key writes nothing.
TEST(TournamentContinue, NewGameAndBack) {
    TournamentGame g({}, {"wc_diff", "start"});
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0,"s_mecz_pausa_WC":0,"s_czy_losowano_quarter":1,
                     "s_czy_losowano_semi":1,"s_czy_losowano_final":1,"s_diff_levelWC":3})");
    g.write_tournament(in_progress(5));
    const Json main = g.save(), wc = g.wc_file();
    g.open_at("wc_cont");
    ASSERT_TRUE(g.h.key("back"));
    g.settle();
    EXPECT_EQ(g.save(), main);
    g.open_at("wc_cont");
    ASSERT_TRUE(g.h.press("ng"));
    g.expect_moved_to("wc_diff");
    g.settle();
    Json reset = main;
    reset["s_odnowa_WC"] = 1;
    reset["s_mecz_pausa_WC"] = 1;
    reset["s_czy_losowano_quarter"] = 0;
    reset["s_czy_losowano_semi"] = 0;
    reset["s_czy_losowano_final"] = 0;
    EXPECT_EQ(g.save(), reset);
    EXPECT_EQ(g.wc_file(), wc);
}

// ---- files changed outside the game ----

// Damaged values in either file: no screen fails or reads out of range
// (the sanitizers watch), the group screens show a group by its letter, and
// what the group screen stores reads back whole.
TEST(GroupScreens, DamagedFiles) {
    const char* tournaments[] = {
        R"({"s_grupy":{"gr1_dr1":17},"s_stage":1})",
        R"({"s_grupy":[1,2,3],"s_stage":2})",
        R"({"s_grupy":{"gr1_dr1":2},"s_stage":9})",
        R"({"save_gr1_wyniki":{"kto_wygral":[1,2]},"s_stage":2})",
        R"({"save_gr2_wyniki":{"kto_wygral":[99,99,99,99,99,99],"bramki_lewe":"x"},"s_stage":3})",
        R"({"s_quarter":[[0,0,17,0]],"s_awans":[1],"s_stage":"x"})",
        R"({"s_grupy":{"gr1_dr1":0},"s_stage":1.5})",
        R"([1,2])",
    };
    const char* mains[] = {
        R"({"s_dr1_WC":17,"s_odnowa_WC":0,"s_przycisk_gr":9,"gole1WC":-5,"gole2WC":"x"})",
        R"({"s_dr1_WC":"bra","s_odnowa_WC":0,"s_przycisk_gr":[3],"gole1WC":1e9})",
    };
    for (const char* scene : {"wc_grupa", "wc_grupa_inna", "wc_koniec", "wc_cont"}) {
        for (const char* wc : tournaments) {
            for (const char* main : mains) {
                SCOPED_TRACE(std::string(scene) + " " + wc + " " + main);
                TournamentGame g({}, {"wc_game", "start", "wc_jedczwa", "wc_koniec2"});
                g.random.lenient = true;
                g.write_main(main);
                g.h.write_save_file("nazwa_save_wc", wc);
                g.open_at(scene);
                if (std::string(scene).rfind("wc_grupa", 0) == 0) {
                    const std::string letter = g.shown("tx_nr_grupy");
                    EXPECT_TRUE(letter == "A" || letter == "B" || letter == "C" || letter == "D") << letter;
                }
                g.h.suspend();
                g.open_at("test_blank");
                if (std::string(scene) == "wc_grupa") {
                    worldcup::tournament t;
                    EXPECT_FALSE(tf::read_tournament(g.app().store(), t).damaged);
                }
            }
        }
    }
}

}  // namespace
