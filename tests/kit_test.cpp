// The screen kit: the audio settings and the menu music, the click rule, the
// set-up order and the removal of the previous scene.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "scenes/kit.h"

namespace {

using platform::AudioCall;
using scenes::full;
namespace kit = scenes::kit;

struct SavedFile {
    const char* content;  // nullptr: no file
    int sound_on, music_on;
};

// What load_audio_settings makes of the file, with and without the menu
// music stream on the screen.
TEST(Kit, LoadAudioSettings) {
    const SavedFile cases[] = {
        {nullptr, 1, 1},
        {R"({"s_sound_on":0})", 0, 1},
        {R"({"s_music_on":0})", 1, 0},
        {R"({"s_sound_on":0,"s_music_on":0,"s_odnowa":0})", 0, 0},
        {R"({"s_sound_on":1.0,"s_music_on":1})", 1, 1},
        {R"({"s_sound_on":"0","s_music_on":[0]})", 1, 1},  // wrong types read as missing
        {R"({"s_sound_on":7,"s_music_on":-1})", 0, 0},     // on only at exactly 1
        {R"({"s_sound_on":0.5,"s_music_on":null})", 0, 1},
        {"not json {", 1, 1},
        {"[0, 0]", 1, 1},
    };
    for (const SavedFile& c : cases) {
        for (bool holds : {true, false}) {
            SCOPED_TRACE(std::string(c.content ? c.content : "no file") + (holds ? " / holds" : " / no stream"));
            Game g;
            if (c.content) g.h.write_save_file("nazwa_save", c.content);
            kit::settings s;
            const kit::sounds snd = kit::load_sounds(g.app(), holds);
            kit::load_audio_settings(g.app(), s, snd);
            EXPECT_EQ(s.sound_on, c.sound_on);
            EXPECT_EQ(s.music_on, c.music_on);

            const std::vector<AudioCall> seven = g.h.audio().calls_on(7);
            if (c.music_on == 0) {
                ASSERT_EQ(seven.size(), 1u);
                EXPECT_EQ(seven[0].op, "stop");
            } else if (holds) {
                ASSERT_EQ(seven.size(), 1u);
                EXPECT_EQ(seven[0].op, "play");
                EXPECT_EQ(seven[0].path, "fx/music.mp3");
                EXPECT_EQ(seven[0].loops, -1);
                EXPECT_EQ(seven[0].fade_in_ms, 5000);
            } else {
                EXPECT_TRUE(seven.empty()) << "a screen without the stream leaves channel 7 alone";
            }
            EXPECT_TRUE(g.h.audio().calls_on(6).empty());
        }
    }
}

// A menu screen made of the kit alone, writing down what happens to it.
class Probe : public kit::Screen<> {
public:
    Probe(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

private:
    void draw() override {
        log_.push_back(tag_ + " draw sound=" + std::to_string(settings.sound_on) +
                       " music=" + std::to_string(settings.music_on));
        background();
        button({"go", "  Go  ", W() / 2, H() / 2});
    }
    void shown() override { log_.push_back(tag_ + " shown"); }
    void on_button(const std::string& name) override { log_.push_back(tag_ + " button " + name); }
    void destroy() override { log_.push_back(tag_ + " destroy"); }

    std::vector<std::string>& log_;
    std::string tag_;
};

// The log outlives the app, whose scenes write to it as they are destroyed.
struct ProbeLog {
    std::vector<std::string> log;
};

struct ProbeGame : ProbeLog, Game {
    explicit ProbeGame(const char* save = nullptr) {
        if (save) h.write_save_file("nazwa_save", save);
        for (const char* s : {"start", "a", "b"}) {
            scenes().register_scene(full(s), [this, s] { return std::make_unique<Probe>(log, s); });
        }
    }
    void at(const std::string& name) {
        scenes().go_to(full(name), "zoomInOutFade", 300);
        app().pump();
        settle(300);
        ASSERT_EQ(h.scene(), full(name));
    }
};

TEST(Kit, SettingsAreReadBeforeTheScreenDraws) {
    ProbeGame g(R"({"s_sound_on":0,"s_music_on":1})");
    g.at("a");
    ASSERT_FALSE(g.log.empty());
    EXPECT_EQ(g.log.front(), "a draw sound=0 music=1");
}

TEST(Kit, ButtonsClickWhenTheTouchEndsAndOnlyWithSoundOn) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        ProbeGame g(sound ? R"({"s_sound_on":1})" : R"({"s_sound_on":0})");
        g.at("a");
        platform::Bounds r = g.h.button("go")->stage_bounds();
        const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        g.log.clear();

        // Touches that do not end on the button: began, moved away, lifted away; began, cancelled.
        g.h.touch(platform::TouchPhase::Began, 0, x, y);
        g.h.touch(platform::TouchPhase::Moved, 0, x, r.bottom + 100);
        g.h.touch(platform::TouchPhase::Ended, 0, x, r.bottom + 100);
        g.h.touch(platform::TouchPhase::Began, 1, x, y);
        g.h.touch(platform::TouchPhase::Cancelled, 1, x, y);
        EXPECT_TRUE(g.log.empty());
        EXPECT_TRUE(g.h.audio().calls_on(6).empty());

        ASSERT_TRUE(g.h.press("go"));
        EXPECT_EQ(g.log, std::vector<std::string>{"a button go"});
        const std::vector<AudioCall> six = g.h.audio().calls_on(6);
        if (sound) {
            ASSERT_EQ(six.size(), 1u);
            EXPECT_EQ(six[0].op, "play");
            EXPECT_EQ(six[0].path, "fx/button.wav");
            EXPECT_EQ(six[0].loops, 0);
        } else {
            EXPECT_TRUE(six.empty());
        }
    }
}

TEST(Kit, ShowDidRemovesThePreviousSceneButNeverTheStartMenu) {
    ProbeGame g;
    g.at("start");
    g.at("a");
    EXPECT_NE(g.scenes().held(full("start")), nullptr);
    g.log.clear();
    g.at("b");
    // a is hidden before b removes it, and b's own steps come after the removal.
    EXPECT_EQ(g.log, (std::vector<std::string>{"b draw sound=1 music=1", "a destroy", "b shown"}));
    EXPECT_EQ(g.scenes().held(full("a")), nullptr);
    g.at("start");
    EXPECT_EQ(g.scenes().held(full("b")), nullptr);
    g.at("a");
    EXPECT_NE(g.scenes().held(full("start")), nullptr);
    g.at("start");
    // The start menu was built once.
    int draws = 0;
    for (const std::string& line : g.log) draws += line.rfind("start draw", 0) == 0;
    EXPECT_EQ(draws, 0);
}

}  // namespace
