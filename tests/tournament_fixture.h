#pragma once
// The tournament screens' tests: the game with the back key, the scripted
// random source, blank stand-ins for the screens around the ones under test,
// and the two cabinets written and read as the tournament's records.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "scenes/tournament_file.h"
#include "scripted_random.h"
#include "worldcup/records.h"

struct TournamentGame : Game {
    explicit TournamentGame(platform::HeadlessOptions o = {},
                            const std::vector<std::string>& stand_ins = {"wc_grupa", "wc_game", "start"})
        : Game(o) {
        entry::install(app());
        app().set_random_source(&random);
        stub("test_blank");
        for (const std::string& s : stand_ins) stub(s);
    }
    void stub(const std::string& name) {
        scenes().register_scene(scenes::full(name), [] { return std::make_unique<menus_test::Blank>(); });
    }
    void write_main(const std::string& json) { h.write_save_file("nazwa_save", json); }
    void write_tournament(const worldcup::tournament& t) {
        scenes::tournament_file::write_tournament(app().store(), t);
    }
    // The tournament as stored, with some keys replaced.
    void write_tournament(const worldcup::tournament& t, const platform::Json& replaced) {
        write_tournament(t);
        platform::Json j = wc_file();
        for (const auto& [k, v] : replaced.items()) j[k] = v;
        h.write_save_file("nazwa_save_wc", j.dump());
    }
    platform::Json wc_file() { return h.save_file("nazwa_save_wc"); }
    // The tournament cabinet's file read back as the screens read it.
    worldcup::tournament stored_tournament() {
        worldcup::tournament t;
        scenes::tournament_file::read_tournament(app().store(), t);
        return t;
    }

    // Opens `name` at once, from a blank screen, so every phase has run.
    void open_at(const std::string& name) {
        scenes().go_to(scenes::full("test_blank"));
        app().pump();
        scenes().go_to(scenes::full(name));
        app().pump();
        ASSERT_EQ(h.scene(), scenes::full(name));
    }
    // Arrives at `name` with the button move: create and show "will" run now,
    // show "did" only once the move has ended (settle()).
    void arrive(const std::string& name) {
        scenes().go_to(scenes::full(name), "zoomInOutFade", 300);
        app().pump();
    }

    platform::Text* text(const std::string& object) const { return dynamic_cast<platform::Text*>(h.find(object)); }
    std::string shown(const std::string& object) const {
        const platform::Text* t = text(object);
        return t ? t->text() : "<none>";
    }
    void expect_moved_to(const std::string& name) {
        EXPECT_EQ(last_request().name, scenes::full(name));
        EXPECT_EQ(last_request().effect, "zoomInOutFade");
        EXPECT_EQ(last_request().time_ms, 300);
    }
    // Leaves for `to` by a button's press, or by the back key when `way` is "back".
    void leave_by(const std::string& way, const std::string& to) {
        if (way == "back") {
            ASSERT_TRUE(h.key("back"));
            EXPECT_EQ(last_request().name, scenes::full(to));
        } else {
            ASSERT_TRUE(h.press(way));
            expect_moved_to(to);
        }
    }

    ScriptedRandom random;
};

// The main cabinet once a tournament is closed ("   End   "): the World Cup
// button begins a new one, and no match of the old one is continued.
inline void expect_tournament_closed(const platform::Json& main) {
    EXPECT_EQ(main["s_odnowa_WC"], 1);
    EXPECT_EQ(main["s_mecz_pausa_WC"], 1);
    for (const char* flag : {"s_czy_losowano_quarter", "s_czy_losowano_semi", "s_czy_losowano_final"})
        EXPECT_EQ(main[flag], 0) << flag;
}
