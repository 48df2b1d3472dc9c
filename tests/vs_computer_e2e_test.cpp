// Human vs Computer from the start menu to its result and back, at Easy and
// at Hard, on the whole headless game: the human presses only its two
// buttons, the computer really plays team 2, the match is left halfway and
// continued (through the pause screen at Easy, through the start menu and the
// continue screen at Hard), and the save file is checked at every step.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/display.h"
#include "match/engine.h"
#include "match/opponent.h"

namespace {

struct Played {
    int human_kicks = 0, computer_kicks = 0;
};

struct VsComputer {
    Game g;
    platform::Headless& h = g.h;

    match::Match* match() {
        auto* s = dynamic_cast<match::MatchScene*>(g.scenes().held("scenes.game_comp"));
        return s ? s->match() : nullptr;
    }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<platform::Text*>(h.find(name));
        return t ? t->text() : "<none>";
    }
    void press(const std::string& button, const std::string& arrives) {
        ASSERT_TRUE(h.press(button)) << button;
        g.settle();
        ASSERT_EQ(h.scene(), "scenes." + arrives) << "after " << button;
    }
    // One press every 100 ms, pass and shot in turn, until `done` (bounded:
    // a match that never ends fails). A kick that no press made is the computer's.
    template <class Done>
    void play(Played& p, Done done) {
        int presses = 0;
        const double limit = h.app().now_ms() + 20 * 60 * 1000;
        while (h.scene() == "scenes.game_comp" && !done() && h.app().now_ms() < limit) {
            match::Match* m = match();
            if (m && m->acting() && g.scenes().current_ready()) {
                const int before = m->z.ile_krokow;
                h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
                p.human_kicks += before - m->z.ile_krokow;
            }
            const int mid = m ? m->z.ile_krokow : 0;
            h.advance(100);
            if (m && match() == m) p.computer_kicks += mid - m->z.ile_krokow;
        }
    }
};

TEST(VsComputerEndToEnd, BothLevelsFromStartToResultAndBack) {
    VsComputer r;
    platform::Headless& h = r.h;
    r.g.start_menu();
    ASSERT_EQ(h.scene(), "scenes.start");
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        r.press("hvc", "diff_comp");
        EXPECT_EQ(r.g.save()["s_gra_rodzaj"], 1);
        r.press(level == 1 ? "easy" : "hard", "pvc_wyb");
        EXPECT_EQ(r.g.save()["s_diff_level"], level);
        h.press("bra");
        r.press("nex", "pvc_wyb2");
        h.press("jap");
        r.press("nex", "game_comp");
        platform::Json f = r.g.save();
        EXPECT_EQ(f["nr_druzynyS2"], 5);
        EXPECT_EQ(f["nr_druzyny2S2"], 15);
        EXPECT_EQ(f["s_odnowaS2"], 1);
        ASSERT_NE(r.match(), nullptr);
        EXPECT_EQ(match::plays_easy(*r.match()), level == 1);

        Played p;
        r.play(p, [&] { return r.match()->z.ile_krokow <= 12; });
        ASSERT_EQ(h.scene(), "scenes.game_comp");
        const int left = r.match()->z.ile_krokow, goals1 = r.match()->z.gol1, goals2 = r.match()->z.gol2;

        // Left halfway: the hide has stored the match, difficulty included.
        ASSERT_TRUE(h.key("back"));
        r.g.settle();
        ASSERT_EQ(h.scene(), "scenes.pause_comp");
        f = r.g.save();
        EXPECT_EQ(f["s_odnowaS2"], 0);
        EXPECT_EQ(f["s_ilekrokowS2"], left);
        EXPECT_EQ(f["gole1S2"], goals1);
        EXPECT_EQ(f["gole2S2"], goals2);
        EXPECT_EQ(f["s_diff_level"], level);
        if (level == 1) {
            r.press("res", "game_comp");
        } else {
            r.press("em", "start");
            r.press("hvc", "cont_comp");
            r.press("con", "game_comp");
        }
        ASSERT_NE(r.match(), nullptr);
        EXPECT_EQ(r.match()->z.ile_krokow, left);
        EXPECT_EQ(r.match()->z.gol1, goals1);
        EXPECT_EQ(r.match()->z.gol2, goals2);
        EXPECT_EQ(match::plays_easy(*r.match()), level == 1);
        EXPECT_EQ(r.g.save()["s_odnowaS2"], 1);

        r.play(p, [] { return false; });
        ASSERT_EQ(h.scene(), "scenes.koniec_comp");
        EXPECT_GT(p.computer_kicks, 0);
        EXPECT_GT(p.human_kicks, 0);
        EXPECT_GE(p.human_kicks + p.computer_kicks, 25);

        // The score handed over, the match saved once more by its hide.
        f = r.g.save();
        ASSERT_TRUE(f["gole1S2"].is_number() && f["gole2S2"].is_number());
        EXPECT_EQ(f["s_odnowaS2"], 0);
        EXPECT_EQ(r.text("goals1"), std::to_string(f["gole1S2"].get<long long>()));
        EXPECT_EQ(r.text("goals2"), std::to_string(f["gole2S2"].get<long long>()));
        EXPECT_EQ(r.text("name2"), "JAPAN");
        r.g.settle();
        EXPECT_EQ(r.g.scenes().held("scenes.game_comp"), nullptr);
        f = r.g.save();
        EXPECT_EQ(f["s_odnowaS2"], 1);
        EXPECT_EQ(f["gole1S2"], 0);
        EXPECT_EQ(f["gole2S2"], 0);

        r.press("nex", "start");
    }
    // The finished match is not offered again.
    h.press("hvc");
    EXPECT_EQ(r.g.last_request().name, "scenes.diff_comp");
}

}  // namespace
