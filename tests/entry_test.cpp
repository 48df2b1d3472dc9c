// The back key: the whole table, the 1000 ms lock, and which keys count.
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "match/engine.h"

namespace {

using scenes::full;

// Every row of the table, as the game is meant to behave: where the back key
// goes from each scene (null: the app closes).
struct BackCase {
    const char* scene;
    const char* target;
};
const BackCase kRows[] = {
    {"start", nullptr},         {"about", "start"},          {"help", "start"},
    {"pvp_wyb", "start"},       {"pvc_wyb", "start"},        {"wc_wyb", "start"},
    {"pvp_wyb2", "pvp_wyb"},    {"pvc_wyb2", "pvc_wyb"},     {"diff_comp", "start"},
    {"wc_diff", "start"},       {"cont", "start"},           {"cont_comp", "start"},
    {"wc_cont", "start"},       {"game", "pause"},           {"game_comp", "pause_comp"},
    {"wc_game", "wc_pause"},    {"pause", "start"},          {"pause_comp", "start"},
    {"wc_pause", "start"},      {"koniec", "start"},         {"koniec_comp", "start"},
    {"wc_grupa", "start"},      {"wc_grupa_inna", "wc_grupa"}, {"wc_koniec", "wc_grupa"},
    {"wc_jedczwa", "wc_grupa"}, {"wc_koniec2", "wc_grupa"},  {"wc_semi", "wc_grupa"},
    {"wc_koniec_smi", "wc_grupa"}, {"wc_ft", "wc_grupa"},    {"wc_koniec_ft", "wc_grupa"},
};

bool is_match(const std::string& scene) { return scene == "game" || scene == "game_comp" || scene == "wc_game"; }

// The game with the back key installed and every scene the table names (and
// one it does not) replaced by a bare scene, so that moving costs nothing and
// depends on no screen; only the matches are real, for their records.
struct BackKeyGame : Game {
    explicit BackKeyGame(const std::string& environment = "device") : Game(options(environment)) {
        entry::install(app());
        for (const BackCase& c : kRows)
            if (!is_match(c.scene)) bare(c.scene);
        for (const char* s : {"splash", "elsewhere"}) bare(s);
    }
    static platform::HeadlessOptions options(const std::string& environment) {
        platform::HeadlessOptions o;
        o.environment = environment;
        return o;
    }
    void bare(const std::string& name) {
        scenes().register_scene(full(name), [] { return std::make_unique<platform::Scene>(); });
    }
    // A key as SDL reports it from the window, through the app's own mapping.
    bool sdl_key(SDL_Keycode k, bool down = true, bool repeat = false) {
        SDL_KeyboardEvent e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.repeat = repeat ? 1 : 0;
        e.keysym.sym = k;
        return app().key(platform::key_event_of(e));
    }
    void at(const std::string& name) {
        scenes().go_to(full(name));
        app().pump();
        ASSERT_EQ(h.scene(), full(name));
    }
};

TEST(BackKey, EveryRowOfTheTable) {
    for (const BackCase& c : kRows) {
        SCOPED_TRACE(c.scene);
        BackKeyGame g;
        g.at(c.scene);
        const std::size_t before = g.requests().size();
        EXPECT_TRUE(g.h.key("back"));
        if (c.target) {
            ASSERT_EQ(g.requests().size(), before + 1);
            EXPECT_EQ(g.last_request().name, full(c.target));
            EXPECT_EQ(g.last_request().effect, "zoomInOutFade");
            EXPECT_EQ(g.last_request().time_ms, 400);
            EXPECT_FALSE(g.app().closing());
        } else {
            EXPECT_EQ(g.requests().size(), before);
            EXPECT_TRUE(g.app().closing());
        }
    }
}

// Fault mended: the match's pause scene had two sources, the mode record's
// `pause_scene` (never read) and a row of the back key's own. The back key
// now opens the pause scene that the shown match's record names.
TEST(BackKey, MatchGoesToThePauseSceneItsRecordNames) {
    static const match::MatchMode mode = [] {
        match::MatchMode m;
        m.scene_name = "scenes.game";
        m.saved_match_flag_key = m.save_marker_key = "s_odnowa";
        m.team1_key = "nr_druzyny";
        m.kick_sounds = {"fx/kop1.wav"};
        m.pause_scene = "scenes.elsewhere";
        return m;
    }();
    BackKeyGame g;
    g.scenes().register_scene(full("game"), [] { return std::make_unique<match::MatchScene>(mode); });
    g.at("game");
    EXPECT_TRUE(g.h.key("back"));
    EXPECT_EQ(g.last_request().name, full("elsewhere"));

    // A scene under a match's name that is no match has no pause scene to open.
    BackKeyGame bare;
    bare.bare("game");
    bare.at("game");
    EXPECT_FALSE(bare.h.key("back"));
}

TEST(BackKey, ScenesWithoutARowAreNotHandled) {
    BackKeyGame g;
    EXPECT_FALSE(g.h.key("back")) << "no scene yet";
    for (const char* s : {"splash", "elsewhere"}) {
        SCOPED_TRACE(s);
        g.at(s);
        const std::size_t before = g.requests().size();
        EXPECT_FALSE(g.h.key("back"));
        EXPECT_EQ(g.requests().size(), before);
        EXPECT_FALSE(g.app().closing());
    }
    // None of these presses took the lock.
    g.at("help");
    EXPECT_TRUE(g.h.key("back"));
}

TEST(BackKey, LockHoldsForOneSecondAfterAHandledPress) {
    BackKeyGame g;
    g.at("pvp_wyb2");
    EXPECT_TRUE(g.h.key("back"));
    EXPECT_EQ(g.last_request().name, full("pvp_wyb"));
    EXPECT_FALSE(g.h.key("back", false)) << "the key-up that follows";

    g.h.advance(500);
    ASSERT_EQ(g.h.scene(), full("pvp_wyb"));
    const std::size_t before = g.requests().size();
    EXPECT_FALSE(g.h.key("back")) << "500 ms later, although pvp_wyb has a row";
    g.h.advance(500 - g.app().frame_ms());
    EXPECT_FALSE(g.h.key("back")) << "one frame short of 1000 ms";
    EXPECT_EQ(g.requests().size(), before);

    g.h.advance(g.app().frame_ms());
    EXPECT_TRUE(g.h.key("back")) << "1000 ms after the handled press";
    EXPECT_EQ(g.last_request().name, full("start"));
}

// Holding Escape down: SDL repeats it, flagged as repeats, which are not
// presses, so a hold on `about` goes back once and never on to close the app
// from `start`.
TEST(BackKey, AKeyHeldDownIsOnePress) {
    BackKeyGame g;
    g.at("about");
    EXPECT_TRUE(g.sdl_key(SDLK_ESCAPE));
    for (int ms = 0; ms < 2500; ms += 33) {
        g.h.advance(33);
        EXPECT_FALSE(g.sdl_key(SDLK_ESCAPE, true, /*repeat=*/true)) << ms;
    }
    EXPECT_EQ(g.h.scene(), full("start"));
    EXPECT_FALSE(g.app().closing());
    EXPECT_FALSE(g.sdl_key(SDLK_ESCAPE, false));
    EXPECT_TRUE(g.sdl_key(SDLK_ESCAPE)) << "the next real press";
    EXPECT_TRUE(g.app().closing());
}

// While a move runs the player still sees the scene he is leaving: the back
// key is not handled, and does not take the lock.
TEST(BackKey, NotHandledWhileAMoveRuns) {
    struct Case {
        const char* from;
        const char* to;
        const char* effect;
        int ms;
    } cases[] = {
        {"splash", "start", "crossFade", 300},     // the splash giving way
        {"about", "start", "zoomInOutFade", 400},  // the tap that leaves about
        {"pvp_wyb", "pvp_wyb2", "zoomInOutFade", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        BackKeyGame g;
        g.at(c.from);
        g.scenes().go_to(full(c.to), c.effect, c.ms);
        g.app().pump();
        ASSERT_TRUE(g.scenes().in_transition());
        const std::size_t before = g.requests().size();
        for (int ms = 0; ms + 34 < c.ms; ms += 34) {
            EXPECT_FALSE(g.h.key("back")) << ms;
            g.h.advance(34);
        }
        EXPECT_EQ(g.requests().size(), before);
        EXPECT_FALSE(g.app().closing());
        g.settle();
        EXPECT_TRUE(g.h.key("back")) << "once arrived";
    }
}

TEST(BackKey, WhichKeysCount) {
    struct Case {
        const char* environment;
        SDL_Keycode key;
        bool down;
        bool handled;
    };
    const Case cases[] = {
        {"device", SDLK_ESCAPE, true, true},   {"simulator", SDLK_ESCAPE, true, true},
        {"device", SDLK_AC_BACK, true, true},  {"simulator", SDLK_b, true, true},
        {"device", SDLK_b, true, false},       {"simulator", SDLK_b, false, false},
        {"device", SDLK_ESCAPE, false, false}, {"simulator", SDLK_x, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + SDL_GetKeyName(c.key) + (c.down ? " down" : " up"));
        BackKeyGame g(c.environment);
        g.at("about");
        EXPECT_EQ(g.sdl_key(c.key, c.down), c.handled);
        EXPECT_EQ(g.last_request().name, full(c.handled ? "start" : "about"));
    }
}

}  // namespace
