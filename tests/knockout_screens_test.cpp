// The knockout screens: the pairing screens and the result screens with the
// podium. Routes by flag, the settling and what is on file when, damaged
// files, and the back key from every tournament screen.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "tournament_fixture.h"
#include "scenes/tournament_file.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "worldcup/records.h"
#include "worldcup_draws.h"

namespace {

using platform::Json;
using scenes::full;
namespace tf = scenes::tournament_file;

constexpr platform::Color kGold{255, 215, 0, 255};
constexpr platform::Color kWhite{255, 255, 255, 255};

// Nations: 1 Poland, 2 Germany, 5 Brazil, 6 Argentina, 9 USA, 10 Wales, 13 Ghana, 14 Korea Rep.
worldcup::tournament quarter_finals_drawn() {
    worldcup::tournament t;
    t.stage = 4;
    t.quarter_finals = {{{0, 0, 1, 6}, {0, 0, 5, 2}, {0, 0, 9, 14}, {0, 0, 13, 10}}};
    t.advance_flags = {1, 0, 0};
    return t;
}

// The whole bracket settled: Poland beat Argentina, lost the semi-final to
// Brazil and won the third-place match against Wales; Brazil beat Korea in
// the final.
worldcup::tournament all_settled() {
    worldcup::tournament t = quarter_finals_drawn();
    t.stage = 6;
    t.quarter_finals = {{{2, 1, 1, 6}, {3, 0, 5, 2}, {1, 2, 9, 14}, {0, 1, 13, 10}}};
    t.semi_finals = {{{0, 2, 1, 5}, {2, 0, 14, 10}}};
    t.final_stage = {{{3, 1, 5, 14}, {1, 0, 1, 10}}};
    t.advance_flags = {1, 1, 1};
    return t;
}

using worldcup_draws::left_wins;
using worldcup_draws::right_wins;

using KnockoutGame = TournamentGame;

// The knockout screens other than `scene` made blank.
void stub_other_knockout_screens(KnockoutGame& g, const std::string& scene) {
    for (const char* s : {"wc_jedczwa", "wc_semi", "wc_ft", "wc_koniec2", "wc_koniec_smi", "wc_koniec_ft"})
        if (s != scene) g.stub(s);
}

// ---- the frame ----

TEST(KnockoutScreens, FrameTextsAndButtons) {
    struct Case {
        const char* scene;
        const char* subtitle;  // null: "Final" and "3 place" instead
        const char* forward;
        bool gold;
    };
    const Case cases[] = {
        {"wc_jedczwa", "Quarter finals, 1/4", "   Play   ", true},
        {"wc_semi", "Semi-finals, 1/2", "   Play   ", true},
        {"wc_ft", nullptr, "   Play   ", true},
        {"wc_koniec2", "Quarter finals, 1/4", "   1/2   ", false},
        {"wc_koniec_smi", "Semi-finals, 1/2", "   Finals   ", false},
        {"wc_koniec_ft", nullptr, "   End   ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        KnockoutGame g;
        g.write_main(R"({"s_dr1_WC":1,"s_czy_losowano_quarter":1,"s_czy_losowano_semi":1,"s_czy_losowano_final":1})");
        g.write_tournament(all_settled());
        g.open_at(c.scene);
        EXPECT_EQ(g.shown("title"), "World CUP");
        EXPECT_EQ(g.text("title")->size, 65);
        if (c.subtitle) {
            EXPECT_EQ(g.shown("subtitle"), c.subtitle);
            EXPECT_EQ(g.text("label_final"), nullptr);
        } else {
            EXPECT_EQ(g.text("subtitle"), nullptr);
            EXPECT_EQ(g.shown("label_final"), "Final");
            EXPECT_EQ(g.shown("label_third"), "3 place");
            EXPECT_LT(g.text("label_final")->y, g.text("tie1_left_name")->y);
            EXPECT_LT(g.text("tie1_left_name")->y, g.text("label_third")->y);
            EXPECT_LT(g.text("label_third")->y, g.text("tie2_left_name")->y);
        }
        auto* pre = dynamic_cast<platform::TextButton*>(g.h.button("pre"));
        auto* nex = dynamic_cast<platform::TextButton*>(g.h.button("nex"));
        ASSERT_TRUE(pre && nex);
        EXPECT_EQ(pre->label->text(), "   <   ");
        EXPECT_EQ(nex->label->text(), c.forward);
        EXPECT_EQ(nex->shape->fill, c.gold ? kGold : kWhite);
        EXPECT_EQ(nex->label->size, c.gold ? 40 : 35);
        EXPECT_EQ(nex->shape->w, c.gold ? 215 : 200);
        EXPECT_EQ(pre->shape->w, 200);
        EXPECT_LT(pre->x, nex->x);
        const bool results = std::string(c.scene).find("koniec") != std::string::npos;
        EXPECT_EQ(g.text("tie1_left_goals") != nullptr, results) << "goals on the result screens only";
    }
}

// Every row's two sides mirrored about the ":", the user's nation gold
// wherever it stands, unknown nations with no name and no flag.
TEST(KnockoutScreens, TieRows) {
    KnockoutGame g;
    g.write_main(R"({"s_dr1_WC":14,"s_czy_losowano_quarter":1})");
    g.write_tournament(all_settled());
    g.open_at("wc_koniec2");
    const struct {
        const char* row;
        const char* left;
        const char* goals_left;
        const char* goals_right;
        const char* right;
    } rows[] = {
        {"tie1", "Poland", "2", "1", "Argentina"},
        {"tie2", "Brazil", "3", "0", "Germany"},
        {"tie3", "USA", "1", "2", "Korea Rep."},
        {"tie4", "Ghana", "0", "1", "Wales"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string row = r.row;
        EXPECT_EQ(g.shown(row + "_left_name"), r.left);
        EXPECT_EQ(g.shown(row + "_left_goals"), r.goals_left);
        EXPECT_EQ(g.shown(row + "_colon"), ":");
        EXPECT_EQ(g.shown(row + "_right_goals"), r.goals_right);
        EXPECT_EQ(g.shown(row + "_right_name"), r.right);
        for (const char* text : {"_left_goals", "_right_goals", "_left_name", "_right_name"})
            EXPECT_EQ(g.text(row + text)->size, 40) << text;
        const double cx = g.app().content().cx();
        for (const char* part : {"_name", "_goals", "_flag"}) {
            const platform::DisplayObject* l = g.h.find(row + "_left" + part);
            const platform::DisplayObject* rr = g.h.find(row + "_right" + part);
            ASSERT_TRUE(l && rr) << part;
            EXPECT_DOUBLE_EQ(cx - l->x, rr->x - cx) << part;
            EXPECT_DOUBLE_EQ(l->y, rr->y) << part;
        }
        EXPECT_DOUBLE_EQ(g.h.find(row + "_colon")->x, cx);
        const bool user_right = row == "tie3";
        EXPECT_EQ(g.text(row + "_right_name")->color, user_right ? kGold : kWhite);
        EXPECT_EQ(g.text(row + "_left_name")->color, kWhite);
        EXPECT_EQ(g.text(row + "_right_goals")->color, kWhite);
    }
    EXPECT_LT(g.h.find("tie1_colon")->y, g.h.find("tie2_colon")->y);
    EXPECT_DOUBLE_EQ(g.h.find("tie2_colon")->y - g.h.find("tie1_colon")->y,
                     g.h.find("tie4_colon")->y - g.h.find("tie3_colon")->y);
    auto* flag = dynamic_cast<platform::Image*>(g.h.find("tie3_right_flag"));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->path, "images/kor.png");
}

// ---- routes ----

// "   Play   " by the stage's advance flag, and "   <   ": Poland (1) meets
// Argentina (6) in the quarter-finals, is on the right against Brazil (5) in
// the semi-finals, and on the right against Wales (10) in the third-place match.
TEST(KnockoutScreens, PairingRoutesByTheAdvanceFlag) {
    struct Case {
        const char* scene;
        const char* awans;  // s_awans as stored
        const char* press;
        const char* to;
        int opponent;  // nr_druzyny2WC afterwards (3 as it was: not written)
    };
    const Case cases[] = {
        {"wc_jedczwa", "[1,0,0]", "nex", "wc_game", 6},
        {"wc_jedczwa", "[0,1,1]", "nex", "wc_koniec2", 3},
        {"wc_jedczwa", "[2,0,0]", "nex", "wc_koniec2", 3},  // not a flag: the defaults, 0
        {"wc_jedczwa", "[1,0,0]", "pre", "wc_grupa", 3},
        {"wc_semi", "[1,1,0]", "nex", "wc_game", 5},
        {"wc_semi", "[1,0,1]", "nex", "wc_koniec_smi", 3},
        {"wc_semi", "[1,1,0]", "pre", "wc_koniec2", 3},
        {"wc_ft", "[1,1,1]", "nex", "wc_game", 10},
        {"wc_ft", "[1,1,0]", "nex", "wc_koniec_ft", 3},
        {"wc_ft", "[1,1,1]", "pre", "wc_koniec_smi", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.awans + " " + c.press);
        KnockoutGame g;
        stub_other_knockout_screens(g, c.scene);
        worldcup::tournament t = all_settled();
        t.semi_finals = {{{0, 0, 5, 1}, {0, 0, 14, 10}}};
        t.final_stage = {{{0, 0, 5, 14}, {0, 0, 10, 1}}};
        g.write_tournament(t, {{"s_awans", Json::parse(c.awans)}});
        g.write_main(R"({"s_dr1_WC":1,"nr_druzyny2WC":3,"s_sound_on":0})");
        g.open_at(c.scene);
        ASSERT_TRUE(g.h.press(c.press));
        g.expect_moved_to(c.to);
        EXPECT_EQ(g.save()["nr_druzyny2WC"], c.opponent);
        EXPECT_TRUE(g.h.audio().calls_on(6).empty()) << "sound off: no click";
    }
}

// The forward button by the next stage's decided flag as it reads at the
// press, "   <   " to the screen before, and "   End   " closing the tournament.
TEST(KnockoutScreens, ResultRoutesByTheNextDecidedFlag) {
    struct Case {
        const char* scene;
        const char* flags_at_press;  // written to the main cabinet after the screen was built
        const char* press;
        const char* to;
    };
    const Case cases[] = {
        {"wc_koniec2", R"({})", "nex", "wc_semi"},
        {"wc_koniec2", R"({"s_czy_losowano_semi":0})", "nex", "wc_semi"},
        {"wc_koniec2", R"({"s_czy_losowano_semi":1})", "nex", "wc_koniec_smi"},
        {"wc_koniec2", R"({"s_czy_losowano_semi":"1"})", "nex", "wc_semi"},
        {"wc_koniec2", R"({"s_czy_losowano_final":1})", "nex", "wc_semi"},
        {"wc_koniec2", R"({})", "pre", "wc_grupa"},
        {"wc_koniec_smi", R"({"s_czy_losowano_final":0})", "nex", "wc_ft"},
        {"wc_koniec_smi", R"({"s_czy_losowano_final":1})", "nex", "wc_koniec_ft"},
        {"wc_koniec_smi", R"({"s_czy_losowano_semi":1})", "nex", "wc_ft"},
        {"wc_koniec_smi", R"({})", "pre", "wc_koniec2"},
        {"wc_koniec_ft", R"({"s_czy_losowano_final":1})", "pre", "wc_koniec_smi"},
        {"wc_koniec_ft", R"({"s_czy_losowano_final":1})", "nex", "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.flags_at_press + " " + c.press);
        KnockoutGame g;
        stub_other_knockout_screens(g, c.scene);
        g.write_tournament(all_settled());
        g.write_main(R"({"s_dr1_WC":1,"s_czy_losowano_quarter":1,"s_czy_losowano_semi":1,"s_czy_losowano_final":1})");
        g.open_at(c.scene);  // every stage decided: no draw
        Json main = Json::parse(c.flags_at_press);
        main["s_dr1_WC"] = 1;
        g.write_main(main.dump());
        ASSERT_TRUE(g.h.press(c.press));
        g.expect_moved_to(c.to);
        EXPECT_EQ(g.h.audio().calls_on(6).size(), 1u) << "the click";
        EXPECT_TRUE(g.random.draws.empty());
    }
}

TEST(KnockoutScreens, EndClosesTheTournamentAndANewOneFollows) {
    KnockoutGame g;
    g.write_tournament(all_settled());
    g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0,"s_mecz_pausa_WC":0,"s_czy_losowano_quarter":1,)"
                 R"("s_czy_losowano_semi":1,"s_czy_losowano_final":1})");
    g.open_at("wc_koniec_ft");
    const Json before = g.wc_file();
    ASSERT_TRUE(g.h.press("nex"));
    g.expect_moved_to("start");
    expect_tournament_closed(g.save());
    EXPECT_EQ(g.wc_file(), before) << "the finished tournament stays until a new draw";
}

// 1. the final's winner, 2. its loser, 3. the third-place match's winner;
// no name on the podium is gold.
TEST(KnockoutScreens, PodiumPlaces) {
    struct Case {
        worldcup::knockout_tie final, third;
        const char* first;
        const char* second;
        const char* third_place;
        const char* flags[3];  // each place's own
    };
    const Case cases[] = {
        {{3, 1, 5, 14}, {1, 0, 1, 10}, "Brazil", "Korea Rep.", "Poland", {"bra", "kor", "pol"}},
        {{0, 2, 5, 14}, {1, 2, 1, 10}, "Korea Rep.", "Brazil", "Wales", {"kor", "bra", "wal"}},
        {{1, 0, 1, 10}, {0, 5, 5, 14}, "Poland", "Wales", "Korea Rep.", {"pol", "wal", "kor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second + " " + c.third_place);
        KnockoutGame g;
        worldcup::tournament t = all_settled();
        t.final_stage = {c.final, c.third};
        g.write_tournament(t);
        g.write_main(R"({"s_dr1_WC":1,"s_czy_losowano_final":1})");
        g.open_at("wc_koniec_ft");
        const char* names[] = {c.first, c.second, c.third_place};
        double place_left = 0, name_left = 0;
        for (int i = 1; i <= 3; ++i) {
            const std::string row = "podium" + std::to_string(i);
            SCOPED_TRACE(row);
            EXPECT_EQ(g.shown(row + "_place"), std::to_string(i) + ".");
            EXPECT_EQ(g.shown(row + "_name"), names[i - 1]);
            EXPECT_EQ(g.text(row + "_name")->color, kWhite);
            auto* flag_image = dynamic_cast<platform::Image*>(g.h.find(row + "_flag"));
            ASSERT_NE(flag_image, nullptr);
            EXPECT_EQ(flag_image->path, std::string("images/") + c.flags[i - 1] + ".png");
            const platform::Bounds place = g.h.find(row + "_place")->stage_bounds();
            const platform::Bounds name = g.h.find(row + "_name")->stage_bounds();
            const platform::Bounds flag = g.h.find(row + "_flag")->stage_bounds();
            if (i == 1) place_left = place.left, name_left = name.left;
            EXPECT_DOUBLE_EQ(place.left, place_left);
            EXPECT_DOUBLE_EQ(name.left, name_left);
            EXPECT_DOUBLE_EQ((flag.left + flag.right) / 2, (place_left + name_left) / 2);
            EXPECT_LT(place.right, flag.left);
            EXPECT_LT(flag.right, name.left);
            EXPECT_LT(g.h.find(row + "_place")->y, g.h.find("nex")->stage_bounds().top);
        }
        EXPECT_LT(place_left, g.app().content().cx()) << "the block begins left of the centre";
        EXPECT_GT(g.h.find("podium1_place")->y, g.h.find("tie2_colon")->y);
        for (const char* side : {"tie1_left_name", "tie1_right_name", "tie2_left_name", "tie2_right_name"})
            EXPECT_EQ(g.text(side)->color, g.shown(side) == "Poland" ? kGold : kWhite) << side;
    }
}

// ---- settling ----

// The user's match takes the user's tie, wherever he stands in it; a level
// score (a lost hand-over) leaves the simulated one. One seed, six draws a tie.
TEST(KnockoutScreens, QuarterFinalsSettledOnArrivalFromTheMatch) {
    struct Case {
        int user;
        const char* goals;
        worldcup::knockout_tie user_tie;  // as stored afterwards
        int tie;                          // its row, 1-4
    };
    // Simulated: 1 v 6 2:0, 5 v 2 0:3, 9 v 14 4:1, 13 v 10 1:5 (before the user's score).
    const Case cases[] = {
        {1, R"("gole1WC":2,"gole2WC":1)", {2, 1, 1, 6}, 1},
        {14, R"("gole1WC":2,"gole2WC":1)", {1, 2, 9, 14}, 3},
        {14, R"("gole1WC":0,"gole2WC":0)", {4, 1, 9, 14}, 3},
        {14, R"("gole1WC":3,"gole2WC":3)", {4, 1, 9, 14}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + c.goals);
        KnockoutGame g;
        left_wins(g.random, 2, 3);
        right_wins(g.random, 3, 5);
        left_wins(g.random, 4, 3);
        right_wins(g.random, 5, 4);
        g.write_tournament(quarter_finals_drawn());
        g.write_main(std::string(R"({"s_dr1_WC":)") + std::to_string(c.user) + "," + c.goals +
                     R"(,"s_odnowa_mecz_WC":0})");
        g.arrive("wc_koniec2");

        EXPECT_EQ(g.random.seeds, std::vector<std::uint32_t>{g.app().clock_seconds()});
        EXPECT_EQ(g.random.draws.size(), 24u);
        EXPECT_TRUE(g.random.queue.empty());
        // On file before the flag, and before the screen is shown.
        Json wc = g.wc_file();
        const Json user_tie = {c.user_tie.goals_left, c.user_tie.goals_right, c.user_tie.nation_left,
                               c.user_tie.nation_right};
        EXPECT_EQ(wc["s_quarter"][c.tie - 1], user_tie);
        const int winner = c.user_tie.goals_left > c.user_tie.goals_right ? c.user_tie.nation_left
                                                                         : c.user_tie.nation_right;
        const Json semis = c.tie == 1 ? Json{{0, 0, winner, 2}, {0, 0, 9, 10}}
                                      : Json{{0, 0, 1, 2}, {0, 0, winner, 10}};
        EXPECT_EQ(wc["s_semi"], semis);
        EXPECT_EQ(wc["s_awans"], Json({1, winner == c.user ? 1 : 0, 0}));
        EXPECT_EQ(g.save()["s_czy_losowano_quarter"], 1);
        EXPECT_EQ(g.save()["gole1WC"], Json::parse(std::string("{") + c.goals + "}")["gole1WC"]);

        g.settle();  // show "did": the score handed over is cleared, the marker set (stage 4 is ours)
        ASSERT_EQ(g.h.scene(), full("wc_koniec2"));
        EXPECT_EQ(g.save()["gole1WC"], 0);
        EXPECT_EQ(g.save()["gole2WC"], 0);
        EXPECT_EQ(g.save()["s_odnowa_mecz_WC"], 1);
        EXPECT_EQ(g.wc_file()["s_quarter"], wc["s_quarter"]);
        const std::string row = "tie" + std::to_string(c.tie);
        EXPECT_EQ(g.shown(row + "_left_goals"), std::to_string(c.user_tie.goals_left));
        EXPECT_EQ(g.shown(row + "_right_goals"), std::to_string(c.user_tie.goals_right));
        EXPECT_EQ(g.text(row + (c.tie == 1 ? "_left_name" : "_right_name"))->color, kGold);
    }
}

// A settling the app stopped in: everything is on file at the end of create,
// so the next launch shows the same results and draws nothing. And a file
// from a settling whose ties never reached it (flag 1, ties 0:0) is settled
// again on the next visit.
TEST(KnockoutScreens, AnInterruptedSettlingIsNeverLost) {
    TempFolder folder;
    platform::HeadlessOptions o;
    o.documents = folder.path;
    Json settled;
    {
        KnockoutGame g(o);
        left_wins(g.random, 2, 3);
        right_wins(g.random, 3, 5);
        worldcup::tournament t = all_settled();
        t.semi_finals = {{{0, 0, 1, 5}, {0, 0, 14, 10}}};
        t.final_stage = {};
        t.advance_flags = {1, 1, 0};
        t.stage = 5;
        g.write_tournament(t);
        g.write_main(R"({"s_dr1_WC":1,"gole1WC":0,"gole2WC":1,"s_czy_losowano_quarter":1})");
        g.arrive("wc_koniec_smi");  // the app stops here, before the screen is shown
        settled = g.wc_file();
        EXPECT_EQ(settled["s_semi"], Json({{0, 1, 1, 5}, {0, 3, 14, 10}}));
        EXPECT_EQ(settled["s_final"], Json({{0, 0, 5, 10}, {0, 0, 1, 14}}));
        EXPECT_EQ(settled["s_awans"], Json({1, 1, 1}));
        EXPECT_EQ(g.save()["s_czy_losowano_semi"], 1);
    }
    {
        KnockoutGame g(o);
        g.open_at("wc_koniec_smi");
        EXPECT_TRUE(g.random.draws.empty()) << "decided: flag 1 and no level tie";
        EXPECT_EQ(g.wc_file()["s_semi"], settled["s_semi"]);
        EXPECT_EQ(g.shown("tie2_right_goals"), "3");
    }
    {
        KnockoutGame g(o);
        Json wc = g.wc_file();
        wc["s_semi"] = Json({{0, 0, 1, 5}, {0, 0, 14, 10}});  // as the flag-first order left it
        g.h.write_save_file("nazwa_save_wc", wc.dump());
        right_wins(g.random, 1, 1);
        left_wins(g.random, 4, 2);
        g.open_at("wc_koniec_smi");
        EXPECT_EQ(g.random.seeds.size(), 1u);
        EXPECT_EQ(g.random.draws.size(), 12u);
        EXPECT_EQ(g.wc_file()["s_semi"], Json({{0, 1, 1, 5}, {4, 2, 14, 10}}));
        EXPECT_EQ(g.wc_file()["s_final"], Json({{0, 0, 5, 14}, {0, 0, 1, 10}}));
        EXPECT_EQ(g.save()["s_czy_losowano_semi"], 1);
    }
}

// Each result screen settles its stage from one seed, the clock in whole
// seconds: on a clock that reads another second than the default, that one.
TEST(KnockoutScreens, SettlingIsSeededFromTheClocksSeconds) {
    constexpr std::uint32_t kSecond = 1718035200;
    for (const char* scene : {"wc_koniec2", "wc_koniec_smi", "wc_koniec_ft"}) {
        SCOPED_TRACE(scene);
        platform::HeadlessOptions o;
        o.seed = kSecond;
        KnockoutGame g(o);
        g.random.lenient = true;
        g.write_tournament(all_settled());
        g.write_main(R"({"s_dr1_WC":1})");  // no stage decided yet
        g.open_at(scene);
        ASSERT_FALSE(g.random.log.empty());
        EXPECT_EQ(g.random.log.front(), "seed " + std::to_string(kSecond)) << "seeded before any draw";
        EXPECT_EQ(g.random.seeds, std::vector<std::uint32_t>{kSecond});
    }
}

// A decided stage seen again (back from the next stage): no draw, the stored
// goals shown and stored again; the score on file and the marker are the
// later stage's, and stay as they are.
TEST(KnockoutScreens, ADecidedStageVisitedAgainDrawsNothing) {
    KnockoutGame g;
    worldcup::tournament t = all_settled();
    t.stage = 5;
    g.write_tournament(t);
    g.write_main(R"({"s_dr1_WC":1,"gole1WC":2,"gole2WC":0,"s_czy_losowano_quarter":1})");
    g.open_at("wc_koniec2");
    EXPECT_TRUE(g.random.draws.empty());
    EXPECT_EQ(g.shown("tie2_left_goals"), "3");
    EXPECT_EQ(g.wc_file()["s_quarter"], tf::to_json(t.quarter_finals));
    EXPECT_EQ(g.wc_file()["s_semi"], tf::to_json(t.semi_finals)) << "formed again, goals kept";
    EXPECT_EQ(g.save()["gole1WC"], 2);
    EXPECT_FALSE(g.save().contains("s_odnowa_mecz_WC"));
}

TEST(KnockoutScreens, PairingScreensRecordTheirStageOnceShown) {
    for (const auto& [scene, stage] : {std::pair{"wc_jedczwa", 4}, {"wc_semi", 5}, {"wc_ft", 6}}) {
        SCOPED_TRACE(scene);
        KnockoutGame g;
        worldcup::tournament t = all_settled();
        t.stage = 3;
        g.write_tournament(t);
        g.write_main(R"({"s_dr1_WC":1})");
        g.arrive(scene);
        EXPECT_EQ(g.wc_file()["s_stage"], 3) << "not before show \"did\"";
        g.settle();
        EXPECT_EQ(g.wc_file()["s_stage"], stage);
        EXPECT_EQ(g.wc_file()["s_quarter"], tf::to_json(t.quarter_finals)) << "nothing else written";
        EXPECT_TRUE(g.random.draws.empty());
    }
}

// Result screens hold the menu music; pairing screens let what plays go on.
TEST(KnockoutScreens, Music) {
    for (const char* scene : {"wc_jedczwa", "wc_koniec2"}) {
        for (int music : {0, 1}) {
            SCOPED_TRACE(std::string(scene) + " music " + std::to_string(music));
            KnockoutGame g;
            g.write_tournament(all_settled());
            g.write_main(R"({"s_czy_losowano_quarter":1,"s_music_on":)" + std::to_string(music) + "}");
            g.open_at(scene);
            const auto seven = g.h.audio().calls_on(7);
            const bool results = std::string(scene) == "wc_koniec2";
            if (music == 0) {
                ASSERT_EQ(seven.size(), 1u);
                EXPECT_EQ(seven[0].op, "stop");
            } else if (results) {
                ASSERT_EQ(seven.size(), 1u);
                EXPECT_EQ(seven[0].op, "play");
                EXPECT_EQ(seven[0].path, "fx/music.mp3");
            } else {
                EXPECT_TRUE(seven.empty());
            }
        }
    }
}

// ---- damaged files ----

// Files changed outside the game: no crash, no index out of range; a damaged
// record stands at its defaults (ties of nation 0), an unknown nation has no
// name and no flag, and nothing is gold but a real user's nation.
TEST(KnockoutScreens, DamagedFilesShowDefaults) {
    const std::string quarters = R"([[0,0,1,6],[0,0,5,2],[0,0,9,14],[0,0,13,10]])";
    struct Case {
        const char* scene;
        const char* key;    // replaced in a stored tournament ("" : the whole file is `value`)
        const char* value;
        const char* user;   // s_dr1_WC
        const char* object;
        const char* shows;
    };
    const Case cases[] = {
        {"wc_jedczwa", "s_quarter", R"([[0,0,1,17],[0,0,5,2],[0,0,9,14],[0,0,13,10]])", "1", "tie1_left_name", ""},
        {"wc_koniec2", "s_quarter", R"([[0,0,1,17],[0,0,5,2],[0,0,9,14],[0,0,13,10]])", "1", "tie2_left_name", ""},
        {"wc_jedczwa", "s_quarter", R"([[0,0,1,0],[0,0,5,2],[0,0,9,14],[0,0,13,10]])", "1", "tie1_right_name", ""},
        {"wc_koniec2", "s_quarter", R"([[0,0,1,0],[0,0,5,2],[0,0,9,14],[0,0,13,10]])", "1", "tie1_left_name", "Poland"},
        {"wc_jedczwa", "s_quarter", R"([[0,0,1,6],[0,0,5,2],[0,0,9,14]])", "1", "tie1_left_name", ""},
        {"wc_koniec2", "s_quarter", R"([[0,0,1,6],[0,0,5,2],[0,0,9,14],[0,0,13,10],[0,0,3,4]])", "1",
         "tie4_right_name", ""},
        {"wc_semi", "s_semi", R"([[0,0,1],[0,0,14,10]])", "1", "tie2_left_name", ""},
        {"wc_koniec_smi", "s_semi", R"([[0,0,1,5,7],[0,0,14,10]])", "1", "tie1_left_name", ""},
        {"wc_koniec_smi", "s_semi", R"({"a":1})", "1", "tie1_left_name", ""},
        {"wc_ft", "s_final", R"([[0,0,5,14]])", "1", "tie1_left_name", ""},
        {"wc_koniec_ft", "s_final", R"([[-1,0,5,14],[1,0,1,10]])", "1", "podium1_name", ""},
        {"wc_koniec_ft", "s_final", R"([[2.5,0,5,14],[1,0,1,10]])", "1", "podium3_name", ""},
        {"wc_koniec2", "s_awans", R"([1,1])", "1", "tie1_left_name", "Poland"},
        {"wc_koniec2", "s_stage", "9", "1", "tie1_left_name", "Poland"},
        {"wc_jedczwa", "s_stage", "0", "1", "tie1_left_name", "Poland"},
        {"wc_koniec_ft", "s_stage", R"("6")", "1", "podium1_name", "Brazil"},
        {"wc_jedczwa", "", "[1, 2]", "1", "tie1_left_name", ""},
        {"wc_koniec_smi", "", "not json", "1", "tie1_left_name", ""},
        {"wc_jedczwa", "s_quarter", nullptr, "17", "tie1_left_name", "Poland"},
        {"wc_koniec_ft", "s_final", nullptr, R"("1")", "tie2_left_name", "Poland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.key + " " + (c.value ? c.value : "as settled") + " user " +
                     c.user);
        KnockoutGame g;
        g.random.lenient = true;
        stub_other_knockout_screens(g, c.scene);
        worldcup::tournament t = all_settled();
        t.stage = 4;
        if (!c.value) {
            g.write_tournament(t);
        } else if (*c.key) {
            g.write_tournament(t, {{c.key, Json::parse(c.value)}});
        } else {
            g.h.write_save_file("nazwa_save_wc", c.value);
        }
        g.write_main(std::string(R"({"s_czy_losowano_quarter":1,"s_czy_losowano_semi":1,"s_czy_losowano_final":1,)") +
                     R"("nr_druzyny2WC":3,"s_dr1_WC":)" + c.user + "}");
        g.open_at(c.scene);
        EXPECT_EQ(g.shown(c.object), c.shows);

        // Every side: a nation's name with its flag, or neither; gold only for Poland.
        const bool user_valid = std::string(c.user) == "1";
        for (int row = 1; row <= 4; ++row) {
            for (const char* side : {"_left", "_right"}) {
                const std::string prefix = "tie" + std::to_string(row) + side;
                const platform::Text* name = g.text(prefix + "_name");
                if (!name) continue;
                EXPECT_EQ(name->text().empty(), g.h.find(prefix + "_flag") == nullptr) << prefix;
                EXPECT_EQ(name->color, user_valid && name->text() == "Poland" ? kGold : kWhite) << prefix;
            }
        }
        // What a result screen stores back reads whole again.
        const Json wc = g.wc_file();
        ASSERT_TRUE(wc.is_object());
        if (std::string(c.scene).find("koniec") != std::string::npos) {
            if (wc.contains("s_quarter")) {
                EXPECT_TRUE(tf::quarter_finals_from_json(wc["s_quarter"]));
            }
            for (const char* key : {"s_semi", "s_final"}) {
                if (wc.contains(key)) {
                    EXPECT_TRUE(tf::tie_pair_from_json(wc[key])) << key;
                }
            }
            // The marker only while the stage read is the screen's own (4 here).
            const bool own_stage = wc.value("s_stage", Json()) == Json(4) && std::string(c.scene) == "wc_koniec2";
            EXPECT_EQ(g.save().contains("s_odnowa_mecz_WC"), own_stage);
        }
        // "   Play   " goes on whatever the file held.
        ASSERT_TRUE(g.h.press("nex"));
        EXPECT_TRUE(g.last_request().name.rfind("scenes.", 0) == 0);
    }
}

// ---- the back key ----

// From every tournament screen, as the back key's table has it.
TEST(KnockoutScreens, BackKeyFromEveryTournamentScreen) {
    struct Case {
        const char* scene;
        const char* to;
    };
    const Case cases[] = {
        {"wc_jedczwa", "wc_grupa"}, {"wc_semi", "wc_grupa"},      {"wc_ft", "wc_grupa"},
        {"wc_koniec2", "wc_grupa"}, {"wc_koniec_smi", "wc_grupa"}, {"wc_koniec_ft", "wc_grupa"},
        {"wc_diff", "start"},       {"wc_wyb", "start"},           {"wc_pause", "start"},
        {"wc_game", "wc_pause"},    {"wc_grupa", "start"},         {"wc_grupa_inna", "wc_grupa"},
        {"wc_koniec", "wc_grupa"},  {"wc_cont", "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        KnockoutGame g({}, {});  // every screen the real one
        g.random.lenient = true;
        g.write_tournament(all_settled());
        g.write_main(R"({"s_dr1_WC":1,"s_odnowa_WC":0,"s_przycisk_gr":2,"s_czy_losowano_quarter":1,)"
                     R"("s_czy_losowano_semi":1,"s_czy_losowano_final":1})");
        ASSERT_TRUE(g.scenes().registered(full(c.scene)));
        g.open_at(c.scene);
        EXPECT_TRUE(g.h.key("back"));
        EXPECT_EQ(g.last_request().name, full(c.to));
        EXPECT_EQ(g.last_request().effect, "zoomInOutFade");
        EXPECT_EQ(g.last_request().time_ms, 400);
        g.settle();
        EXPECT_EQ(g.h.scene(), full(c.to));
    }
}

}  // namespace
