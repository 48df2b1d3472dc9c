#pragma once
// A two-human match on the headless app, on the real physics world stepped by
// the manual clock, reached straight through the scene table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/engine.h"
#include "platform/headless.h"
#include "scenes/kit.h"
#include "scenes/registry.h"

namespace match_test {

using platform::Json;

// A scene to leave the match for: "away" removes the match as every screen
// does; "hold" keeps it, so a test can look at what its hide left.
struct Elsewhere : platform::Scene {
    bool removes;
    explicit Elsewhere(bool r) : removes(r) {}
    void show(platform::Phase p) override {
        if (p == platform::Phase::Did && removes) scenes::kit::remove_previous(app());
    }
};

struct MatchTest : ::testing::Test {
    platform::Headless h;
    platform::App& app() { return h.app(); }
    std::string scene = "scenes.game";  // the match scene under test

    MatchTest() {
        scenes::register_all(app().scenes());
        app().scenes().register_scene("scenes.test_away", [] { return std::make_unique<Elsewhere>(true); });
        app().scenes().register_scene("scenes.test_hold", [] { return std::make_unique<Elsewhere>(false); });
    }

    void go(const std::string& full) {
        app().scenes().go_to(full);
        app().pump();
    }
    // Enters the match with this main cabinet on file (by default Poland
    // against Germany and no saved match, whatever an earlier hide saved).
    match::Match& start(const Json& cabinet = Json{{"nr_druzyny", 1}, {"nr_druzyny2", 2}}) {
        h.write_save_file("nazwa_save", cabinet.dump());
        go(scene);
        return m();
    }
    match::Match& m() {
        auto* s = dynamic_cast<match::MatchScene*>(app().scenes().held(scene));
        EXPECT_NE(s, nullptr);
        return *s->match();
    }
    Json cabinet() { return h.save_file("nazwa_save"); }
    // The last scene asked for is the result screen `name`, with the button move.
    void expect_result_screen(const std::string& name) {
        ASSERT_FALSE(app().scenes().requests().empty());
        const platform::SceneRequest& r = app().scenes().requests().back();
        EXPECT_EQ(r.name, name);
        EXPECT_EQ(r.effect, "zoomInOutFade");
        EXPECT_EQ(r.time_ms, 300);
    }

    // The players stand still (their swing step 0), so a test can aim past them.
    void freeze() {
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 11; ++i) m().lists(side).goradol[i] = 0;
    }
    void ball_to(double x, double y, double vx, double vy) {
        m().ball->body()->set_position(x, y);
        m().ball->body()->set_velocity(vx, vy);
    }
    double vx() { return m().ball->body()->vx(); }
    double vy() { return m().ball->body()->vy(); }
    int holders(int side) {
        int n = 0;
        for (int i = 1; i <= 11; ++i) n += m().holds(side)[i];
        return n;
    }
    // The ball lies on the spot of player i of `side`.
    bool on_spot(int side, int i) {
        auto l = m().lists(side);
        const double x = l.home_x[i] + (side == 1 ? 45 : -45);
        return std::abs(m().ball->x - x) < 1e-6 && std::abs(m().ball->y - l.home_y[i]) < 1e-6;
    }
    int plays_on(int channel) {
        int n = 0;
        for (const auto& c : h.audio().calls_on(channel)) n += c.op == "play";
        return n;
    }
    std::string message() { return m().hud.message->visible ? m().hud.message_text->text() : ""; }
};

}  // namespace match_test
