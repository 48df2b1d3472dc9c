// The match's sounds: the sound setting read as the menus read it, the
// channel volumes set at the show, the crowd running on, and a silent match with sound off.
#include <algorithm>
#include <string>
#include <vector>

#include "scenes/kit.h"
#include "tests/match_fixture.h"

namespace match_test {
namespace {

using platform::Json;

// Fault mended: the menus took a stored 7 or 0.5 for a missing value (on)
// while the match took it for off. One rule now: missing is on, and only
// exactly 1 is on.
TEST_F(MatchTest, SoundSettingReadsAsTheMenusReadIt) {
    struct Case {
        Json value;  // null: no key
        bool on;
    } cases[] = {{nullptr, true}, {1, true}, {1.0, true}, {"0", true}, {0, false}, {7, false}, {0.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Json file{{"nr_druzyny", 1}, {"nr_druzyny2", 2}};
        if (!c.value.is_null()) file["s_sound_on"] = c.value;
        h.audio().clear_calls();
        start(file);
        EXPECT_EQ(plays_on(1), c.on ? 1 : 0);  // the crowd
        scenes::kit::settings menus;
        scenes::kit::load_audio_settings(app(), menus, scenes::kit::load_sounds(app(), false));
        EXPECT_EQ(menus.sound_on, c.on ? 1 : 0);
        go("scenes.test_away");
    }
}

// At the show: the six volumes, the menu music stopped, then the crowd.
TEST_F(MatchTest, ChannelVolumesAreSetAtTheShow) {
    h.audio().clear_calls();
    start();
    std::vector<std::string> got;
    for (const auto& c : h.audio().calls()) {
        std::string s = c.op + " " + std::to_string(c.channel);
        if (c.op == "volume") s += " " + std::to_string(c.volume).substr(0, 4);
        got.push_back(s);
    }
    const std::vector<std::string> want = {"volume 8 0.50", "volume 5 0.15", "volume 4 0.15", "volume 1 0.15",
                                           "volume 3 0.25", "volume 2 1.00", "stop 7",        "play 1"};
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + want.size()), want);
}

// The crowd runs without a gap: each crowd sound that plays to its end starts
// another, once, on channel 1, for as long as the match is shown.
TEST_F(MatchTest, CrowdSoundChainsOnAfterEachOneEnds) {
    start();
    const std::vector<std::string> crowd = {"fx/fans2.mp3", "fx/fans3.wav", "fx/fans4.wav", "fx/fans1.wav"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(h.audio().playing(1));
        h.audio().clear_calls();
        h.audio().finish(1);
        h.frames(1);  // the end is handled at the next frame: the next sound starts at once
        const auto calls = h.audio().calls_on(1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, "play");
        EXPECT_EQ(calls[0].channel, 1);
        EXPECT_EQ(calls[0].loops, 0);
        EXPECT_NE(std::find(crowd.begin(), crowd.end(), calls[0].path), crowd.end()) << calls[0].path;
    }
}

// With sound off nothing of the match reaches a channel: no crowd, whistle,
// kick, bounce, cheer, applause or post.
TEST_F(MatchTest, SoundOffIsSilentThroughout) {
    match::Match& g = start(Json{{"nr_druzyny", 1}, {"nr_druzyny2", 2}, {"s_sound_on", 0}});
    freeze();
    EXPECT_EQ(plays_on(1), 0);
    h.audio().clear_calls();
    ball_to(57, g.z._H / 2 + 21, -200, 0);  // a goal, then its kick-off
    h.advance(200);
    ASSERT_EQ(g.z.gol2, 1);
    ASSERT_TRUE(h.press("buttonLN_wcisniety"));  // a kick
    ball_to(100, g.z._H / 2 - 69, -200, 0);      // off a post
    h.advance(300);
    ball_to(g.z._W / 2, 90, 0, -200);  // over a touch line, then the throw-in
    h.advance(600);
    ball_to(g.z._W / 2, 100, 300, 0);
    g.try_catch_2(4);  // a bounce
    EXPECT_TRUE(h.audio().calls().empty()) << h.audio().calls().front().op << " "
                                           << h.audio().calls().front().channel;
}

}  // namespace
}  // namespace match_test
