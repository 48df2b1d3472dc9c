// A two-human match from the start menu to its result and back, on the whole
// headless game: both selections, the match played to its final whistle by
// scripted presses, the result screen, and the save file at every step.
#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "match/engine.h"
#include "platform/display.h"

namespace {

std::string text_of(platform::Headless& h, const std::string& name) {
    auto* t = dynamic_cast<platform::Text*>(h.find(name));
    return t ? t->text() : "<none>";
}

TEST(MenusEndToEnd, HumanVsHumanFromStartToResultAndBack) {
    Game g;
    platform::Headless& h = g.h;
    g.start_menu();
    ASSERT_EQ(h.scene(), "scenes.start");

    ASSERT_TRUE(h.press("hvh"));
    g.settle();
    ASSERT_EQ(h.scene(), "scenes.pvp_wyb");
    h.press("bra");
    h.press("nex");
    g.settle();
    ASSERT_EQ(h.scene(), "scenes.pvp_wyb2");
    h.press("jap");
    h.press("nex");
    g.settle();
    ASSERT_EQ(h.scene(), "scenes.game");
    platform::Json f = g.save();
    EXPECT_EQ(f["s_gra_rodzaj"], 0);
    EXPECT_EQ(f["nr_druzyny"], 5);
    EXPECT_EQ(f["nr_druzyny2"], 15);
    EXPECT_EQ(f["s_odnowa"], 1);

    // Both sides press their buttons in turn, one press every 100 ms, until
    // the twenty-five kicks are spent (bounded: a match that never ends fails).
    const char* kicks[] = {"buttonLG_wcisniety", "buttonPG_wcisniety", "buttonLN_wcisniety", "buttonPN_wcisniety"};
    const double limit_ms = 20 * 60 * 1000;
    int presses = 0;
    while (h.scene() == "scenes.game" && h.app().now_ms() < limit_ms) {
        if (h.app().scenes().current_ready()) h.press(kicks[presses++ % 4]);
        h.advance(100);
    }
    ASSERT_EQ(h.scene(), "scenes.koniec") << "after " << presses << " presses";
    ASSERT_TRUE(h.app().scenes().in_transition());

    // The match has stored the score and saved itself on its hide (flag 0);
    // the result screen has read the score but not yet cleared anything.
    f = g.save();
    ASSERT_TRUE(f["gole1"].is_number() && f["gole2"].is_number());
    const long long goals1 = f["gole1"].get<long long>(), goals2 = f["gole2"].get<long long>();
    EXPECT_EQ(f["s_odnowa"], 0);
    EXPECT_EQ(text_of(h, "name1"), "BRAZIl");  // as the result screens have always spelt it
    EXPECT_EQ(text_of(h, "name2"), "JAPAN");
    EXPECT_EQ(text_of(h, "goals1"), std::to_string(goals1));
    EXPECT_EQ(text_of(h, "goals2"), std::to_string(goals2));

    g.settle();
    ASSERT_TRUE(h.app().scenes().current_ready());
    EXPECT_EQ(h.app().scenes().held("scenes.game"), nullptr);
    f = g.save();
    EXPECT_EQ(f["s_odnowa"], 1);
    EXPECT_EQ(f["gole1"], 0);
    EXPECT_EQ(f["gole2"], 0);
    EXPECT_EQ(f["nr_druzyny"], 5);
    EXPECT_EQ(f["nr_druzyny2"], 15);

    ASSERT_TRUE(h.press("nex"));
    g.settle();
    ASSERT_EQ(h.scene(), "scenes.start");
    EXPECT_EQ(h.app().scenes().held("scenes.koniec"), nullptr);

    // The finished match is not offered again.
    h.press("hvh");
    EXPECT_EQ(g.last_request().name, "scenes.pvp_wyb");
}

// What a player sees of a match at one moment.
struct Snapshot {
    std::vector<double> numbers;
    explicit Snapshot(match::Match& m) {
        const match::Zmienne& z = m.z;
        numbers = {double(z.gol1), double(z.gol2), double(z.ile_krokow), double(z.ostatni_dot), double(z.podanie),
                   double(z.jestgol), double(z.rog), double(z.aut)};
        for (int side = 1; side <= 2; ++side) {
            for (int i = 1; i <= 11; ++i) {
                numbers.push_back(m.players(side)[i]->y);
                numbers.push_back(m.holds(side)[i]);
            }
        }
        for (double v : {m.ball->x, m.ball->y, m.ball->body()->vx(), m.ball->body()->vy()}) numbers.push_back(v);
    }
};

match::Match& match_shown(platform::Headless& h) {
    auto* s = dynamic_cast<match::MatchScene*>(h.app().scenes().held("scenes.game"));
    EXPECT_NE(s, nullptr);
    return *s->match();
}

// The back key in a match opens its pause screen; "  Resume  " brings back the
// same match exactly as it was left: score, kicks, every player's height, who
// holds, and where the ball is and how fast it moves.
TEST(MenusEndToEnd, BackPauseResumeIsTheSameMatch) {
    Game g;
    platform::Headless& h = g.h;
    h.write_save_file("nazwa_save", R"({"nr_druzyny": 5, "nr_druzyny2": 15})");
    g.open("game");
    // Play on, both sides pressing, until the ball is in play after some kicks.
    const char* kicks[] = {"buttonLG_wcisniety", "buttonPN_wcisniety"};
    for (int n = 0; n < 400; ++n) {
        h.press(kicks[n % 2]);
        h.advance(100);
        const match::Match& m = match_shown(h);
        if (m.z.ile_krokow < 22 && m.ball->body()->vx() != 0 && !m.z.aut && !m.z.linialewa && !m.z.liniaprawa &&
            !m.z.czeka_rozpoczecie)
            break;
    }
    const Snapshot left(match_shown(h));
    ASSERT_LT(left.numbers[2], 22);

    ASSERT_TRUE(h.key("back"));
    g.settle();
    ASSERT_EQ(h.scene(), "scenes.pause");
    EXPECT_EQ(h.app().scenes().held("scenes.game"), nullptr) << "the match is built anew";
    ASSERT_TRUE(h.press("res"));
    ASSERT_EQ(h.scene(), "scenes.game");
    EXPECT_EQ(Snapshot(match_shown(h)).numbers, left.numbers);
    EXPECT_EQ(g.save()["s_odnowa"], 1);
}

}  // namespace
