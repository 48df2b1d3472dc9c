// The splash and the start menu: the way in, the mode buttons' routes, the
// sound and music toggles, the rate icon, and a drawn frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/renderer.h"

namespace {

using platform::AudioCall;
using scenes::full;

// Drives the splash and the start menu in a headless game and checks what each press leaves
// behind: scene requests, the save file, audio calls and the objects in view. Channel 6 carries
// the button click and channel 7 the music. Presses only ask for a change of scene, so a test that
// needs the next scene settles first. The routing test builds a new game for each case, while the
// toggle steps share one and depend on their order. A false from visible() means either hidden or
// not there at all.
bool visible(Game& g, const char* button) {
    platform::DisplayObject* b = g.h.find(button);
    return b && b->visible_on_stage();
}

TEST(StartMenu, FirstLaunch) {
    Game g;
    g.start();
    EXPECT_EQ(g.h.scene(), full("splash"));
    ASSERT_EQ(g.requests().size(), 1u);
    EXPECT_EQ(g.requests()[0].effect, "") << "the entry opens the splash without a transition";

    // 700 ms are 21 whole frames, enough for the splash to ask for the menu by itself. The check
    // of at_ms leaves a tiny margin for rounding in the summed frame times.
    g.h.advance(700);
    ASSERT_EQ(g.requests().size(), 2u);
    EXPECT_EQ(g.requests()[1].name, full("start"));
    EXPECT_EQ(g.requests()[1].effect, "crossFade");
    EXPECT_EQ(g.requests()[1].time_ms, 300);
    EXPECT_GE(g.requests()[1].at_ms, 700 - 1e-6);

    // Runs out the 300 ms cross-fade; the checks on the removed splash and on the music hold for
    // the finished change.
    g.settle(300);
    EXPECT_EQ(g.h.scene(), full("start"));
    EXPECT_EQ(g.scenes().held(full("splash")), nullptr) << "the start menu removes the splash";
    EXPECT_TRUE(visible(g, "sound_on"));
    EXPECT_FALSE(visible(g, "sound_off"));
    EXPECT_TRUE(visible(g, "music_on"));
    EXPECT_FALSE(visible(g, "music_off"));
    const std::vector<AudioCall> seven = g.h.audio().calls_on(7);
    ASSERT_EQ(seven.size(), 1u);
    EXPECT_EQ(seven[0].op, "play");
    EXPECT_EQ(seven[0].fade_in_ms, 5000);
    EXPECT_EQ(seven[0].loops, -1);
    EXPECT_TRUE(g.save().is_null()) << "showing the menu writes nothing";
}

TEST(StartMenu, ModeButtonsRouteByTheSavedMatchFlag) {
    struct Mode {
        const char* button;
        const char* flag;
        const char* saved;  // where a stored match leads
        const char* fresh;  // where the mode's set-up begins
        int kind;
    };
    const Mode modes[] = {
        {"hvh", "s_odnowa", "cont", "pvp_wyb", 0},
        {"hvc", "s_odnowaS2", "cont_comp", "diff_comp", 1},
        {"wc", "s_odnowa_WC", "wc_cont", "wc_diff", 2},
    };
    // One state of the mode's flag in the file, and whether it must count as a stored match.
    struct Flag {
        const char* value;  // as written in the file; nullptr: no key; "damaged": not JSON at all
        bool stored;
    };
    // Only a numeric zero, written 0 or 0.0, means a stored match. For "hvh" it leads to "cont",
    // while 1, a missing key, the string "0" or a broken file leads to "pvp_wyb".
    const Flag flags[] = {{"0", true}, {"0.0", true}, {"1", false}, {nullptr, false}, {"\"0\"", false}, {"damaged", false}};
    for (const Mode& m : modes) {
        for (const Flag& f : flags) {
            SCOPED_TRACE(std::string(m.button) + " with " + m.flag + " = " + (f.value ? f.value : "missing"));
            // A new game for each pair, so that no write from an earlier case is left and the file
            // is in place before the menu opens.
            Game g;
            const bool damaged = f.value && std::string(f.value) == "damaged";
            // Left without its closing brace so that the flag can be appended; the brace is added
            // when the file is written.
            std::string file = R"({"s_music_on":0,"nr_druzyny":5,"gole1S2":3)";
            if (f.value && !damaged) file += std::string(",\"") + m.flag + "\":" + f.value;
            // The damaged text does contain "s_odnowa":0 but is cut short, so the "hvh" case also
            // shows that no flag is picked out of broken JSON.
            g.h.write_save_file("nazwa_save", damaged ? "{\"s_odnowa\":0," : file + "}");
            g.start_menu();
            const std::size_t before = g.requests().size();
            ASSERT_TRUE(g.h.press(m.button));

            ASSERT_EQ(g.requests().size(), before + 1);
            EXPECT_EQ(g.requests()[before].name, full(f.stored ? m.saved : m.fresh));
            EXPECT_EQ(g.requests()[before].effect, "zoomInOutFade");
            EXPECT_EQ(g.requests()[before].time_ms, 300);

            platform::Json saved = g.save();
            ASSERT_TRUE(saved.is_object());
            // The fallback of -1 matches no mode, so a missing key fails the check instead of
            // passing as 0.
            EXPECT_EQ(saved.value("s_gra_rodzaj", -1.0), m.kind);
            // Nothing can be read from a damaged file, so there are no earlier keys to look for.
            if (damaged) continue;
            // The write kept every other key.
            EXPECT_EQ(saved.value("s_music_on", -1.0), 0);
            EXPECT_EQ(saved.value("nr_druzyny", -1.0), 5);
            EXPECT_EQ(saved.value("gole1S2", -1.0), 3);
            // The press neither adds nor drops the flag itself.
            EXPECT_EQ(saved.contains(m.flag), f.value != nullptr);
        }
    }
}

TEST(StartMenu, TogglesShowTheirTwinSaveBothSettingsAndDriveTheMusic) {
    struct Step {
        const char* press;
        const char* shown;   // the twin now visible
        const char* hidden;  // the button pressed, now hidden
        int sound_on, music_on;  // the file afterwards
        bool click;
        const char* channel7;  // "stop", "play" or nothing
    };
    // Each row starts from the state the row before it left, with both settings on at first. The
    // click follows the sound setting as it was before the press, and the music obeys its own
    // button even while sound is off, as in the fourth row.
    const Step steps[] = {
        {"music_on", "music_off", "music_on", 1, 0, true, "stop"},
        {"music_off", "music_on", "music_off", 1, 1, true, "play"},
        {"sound_on", "sound_off", "sound_on", 0, 1, true, nullptr},  // turning sound off still clicks
        {"music_on", "music_off", "music_on", 0, 0, false, "stop"},
        {"sound_off", "sound_on", "sound_off", 1, 0, false, nullptr},  // turning it on is silent
    };
    Game g;
    g.start_menu();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        // Cleared before each press, so the counts below belong to this step alone.
        g.h.audio().clear_calls();
        ASSERT_TRUE(g.h.press(s.press));
        EXPECT_TRUE(visible(g, s.shown));
        EXPECT_FALSE(visible(g, s.hidden));
        platform::Json saved = g.save();
        EXPECT_EQ(saved.value("s_sound_on", -1.0), s.sound_on);
        EXPECT_EQ(saved.value("s_music_on", -1.0), s.music_on);
        EXPECT_EQ(g.h.audio().calls_on(6).size(), s.click ? 1u : 0u);
        const std::vector<AudioCall> seven = g.h.audio().calls_on(7);
        // A step on the sound button must leave the music channel untouched, neither stopped nor
        // started again.
        if (!s.channel7) {
            EXPECT_TRUE(seven.empty());
            continue;
        }
        ASSERT_EQ(seven.size(), 1u);
        EXPECT_EQ(seven[0].op, s.channel7);
        if (seven[0].op == "play") {
            EXPECT_EQ(seven[0].path, "fx/music.mp3");
            EXPECT_EQ(seven[0].loops, -1);
            EXPECT_EQ(seven[0].fade_in_ms, 5000);
        }
    }
    EXPECT_EQ(g.requests().back().name, full("start")) << "no toggle moves";
}

TEST(StartMenu, SoundOffLastsAcrossAVisitAndTheMenuIsNotBuiltAgain) {
    Game g;
    g.start_menu();
    // Kept only to compare addresses after the visit to the help screen: the same object means
    // that the menu was held and not rebuilt.
    platform::Scene* menu = g.scenes().current();
    ASSERT_TRUE(g.h.press("sound_on"));
    // Turning sound off still clicks, so that call is dropped here; the empty lists at the end
    // then cover everything from this point on.
    g.h.audio().clear_calls();

    ASSERT_TRUE(g.h.press("help"));
    g.settle();
    ASSERT_EQ(g.h.scene(), full("help"));
    g.h.tap(10, 10);
    g.settle();
    ASSERT_EQ(g.h.scene(), full("start"));

    EXPECT_EQ(g.scenes().current(), menu);
    EXPECT_TRUE(visible(g, "sound_off"));
    EXPECT_FALSE(visible(g, "sound_on"));
    ASSERT_TRUE(g.h.press("about"));
    EXPECT_TRUE(g.h.audio().calls_on(6).empty()) << "no click anywhere while sound is off";
    EXPECT_TRUE(g.h.audio().calls_on(7).empty()) << "the music played on, untouched";
}

TEST(StartMenu, RateOpensTheStorePageAndStays) {
    Game g;
    g.start_menu();
    // Taken before the press, so an unchanged count shows that the button asks for no scene at
    // all, not even the menu again.
    const std::size_t before = g.requests().size();
    ASSERT_TRUE(g.h.press("rate"));
    g.settle();
    EXPECT_EQ(g.h.scene(), full("start"));
    EXPECT_EQ(g.requests().size(), before);
    ASSERT_EQ(g.app().opened_urls().size(), 1u);
    EXPECT_EQ(g.app().opened_urls()[0], g.app().store_url());
    // Two empty strings would pass the comparison above, so the address must also hold something.
    EXPECT_FALSE(g.app().store_url().empty());
}

// Drawn by the software renderer at 1422 x 800 (one pixel per content unit).
TEST(StartMenu, Picture) {
    Game g;
    g.start_menu();
    platform::OffscreenCanvas& canvas = g.app().canvas();
    // Draws the current state once, straight to the canvas, without advancing the clock.
    canvas.renderer().draw(g.scenes());
    const double W = g.app().content().width, H = g.app().content().height;
    auto at = [&](double x, double y) {
        // The cast drops the fraction, and content units can serve as pixel positions only because
        // the scale is one to one.
        platform::Color c = canvas.pixel(int(x), int(y));
        return std::vector<int>{c.r, c.g, c.b};
    };

    const std::vector<int> background{47, 79, 79}, white{255, 255, 255};
    EXPECT_EQ(at(20, H - 20), background);
    EXPECT_EQ(at(W - 20, H / 2), background);
    // Inside "  Human vs Human  ", clear of its border and of the label.
    EXPECT_EQ(at(W / 2 - 235, H / 2 - 150 + 20), white);
    // At 1422 x 800 this is pixel (946, 430), and the one before it is (476, 270).
    EXPECT_EQ(at(W / 2 + 235, H / 2 + 50 - 20), white);
}

}  // namespace
