#pragma once
// The menu screens' tests: the game fixture with stand-ins for the screens
// around the one under test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_fixture.h"
#include "platform/app.h"
#include "scenes/kit.h"

namespace menus_test {

// Stands in for a match: on its hide "will" it saves itself as the match does
// (flag 0) and stops every channel.
class MatchStandIn : public platform::Scene {
public:
    std::string flag_key = "s_odnowa";
    void show(platform::Phase phase) override {
        if (phase == platform::Phase::Did) scenes::kit::remove_previous(app());
    }
    void hide(platform::Phase phase) override {
        if (phase != platform::Phase::Will) return;
        app().store().write("nazwa_save", {{flag_key, 0}});
        app().audio().stop_all();
    }
};

// A screen that does nothing: somewhere to be between two visits, or a
// stand-in for a screen that is not under test.
// Like every screen, it removes the one it came from once shown.
class Blank : public platform::Scene {
public:
    void show(platform::Phase phase) override {
        if (phase == platform::Phase::Did) scenes::kit::remove_previous(app());
    }
};

// The game with the back key installed, opened straight at a chosen screen;
// the scenes that a test does not look at can be made blank.
class Menus : public ::testing::Test {
protected:
    Menus() {
        entry::install(g.app());
        g.scenes().register_scene("scenes.test_match", [this] {
            auto s = std::make_unique<MatchStandIn>();
            s->flag_key = stand_in_flag;
            return s;
        });
        stub("test_blank");
    }

    // From now on `name` is a blank screen.
    void stub(const std::string& name) {
        g.scenes().register_scene(scenes::full(name), [] { return std::make_unique<Blank>(); });
    }

    // Goes to `name` at once (no transition), as if arriving from the scene shown.
    void open(const std::string& name) {
        g.scenes().go_to(scenes::full(name));
        g.app().pump();
        ASSERT_EQ(h.scene(), scenes::full(name));
    }
    // Lets a button's move of 300 ms run out.
    void settle() { g.settle(); }

    void write_file(const std::string& json) { h.write_save_file("nazwa_save", json); }
    platform::Json file() { return g.save(); }

    std::size_t request_count() { return g.requests().size(); }
    // The last request went to `name` with the button move.
    void expect_moved_to(const std::string& name, int ms = 300) {
        const platform::SceneRequest r = g.last_request();
        EXPECT_EQ(r.name, scenes::full(name));
        EXPECT_EQ(r.effect, "zoomInOutFade");
        EXPECT_EQ(r.time_ms, ms);
    }

    std::string text_of(const std::string& object_name) const {
        auto* t = dynamic_cast<platform::Text*>(h.find(object_name));
        return t ? t->text() : "<none>";
    }

    std::string stand_in_flag = "s_odnowa";
    Game g;
    platform::Headless& h = g.h;
};

}  // namespace menus_test
