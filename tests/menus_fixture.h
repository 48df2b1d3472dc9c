#pragma once
// The headless game with every scene registered, opened straight at a
// chosen screen, and what the screens leave behind: the save file, the
// scene requests and channel 7.
#include <gtest/gtest.h>

#include <string>

#include "platform/app.h"
#include "platform/headless.h"
#include "scenes/kit.h"
#include "scenes/registry.h"

namespace menus_test {

// Stands in for a match: on its hide "will" it saves itself as the match does
// (flag 0) and stops every channel.
class MatchStandIn : public platform::Scene {
public:
    void show(platform::Phase phase) override {
        if (phase == platform::Phase::Did) scenes::kit::remove_previous(app());
    }
    std::string flag_key = "s_odnowa";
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

class Menus : public ::testing::Test {
protected:
    Menus() {
        scenes::register_all(h.app().scenes());
        h.app().scenes().register_scene("scenes.test_match", [this] {
            auto s = std::make_unique<MatchStandIn>();
            s->flag_key = stand_in_flag;
            return s;
        });
        stub("test_blank");
    }

    // From now on `name` is a blank screen.
    void stub(const std::string& name) {
        h.app().scenes().register_scene(scenes::full(name), [] { return std::make_unique<Blank>(); });
    }

    // Goes to `name` at once (no transition), as if arriving from the scene shown.
    void open(const std::string& name) {
        h.app().scenes().go_to(scenes::full(name));
        h.app().pump();
        ASSERT_EQ(h.scene(), scenes::full(name));
    }
    // Through a button's move: lets its 300 ms transition run out.
    void settle() { h.advance(400); }

    void write_file(const std::string& json) { h.write_save_file("nazwa_save", json); }
    platform::Json file() const { return h.save_file("nazwa_save"); }

    const platform::SceneRequest* last_request() {
        const auto& r = h.app().scenes().requests();
        return r.empty() ? nullptr : &r.back();
    }
    std::size_t request_count() { return h.app().scenes().requests().size(); }
    // Asserts the last request went to `name` with the button move.
    void expect_moved_to(const std::string& name, int ms = 300) {
        const platform::SceneRequest* r = last_request();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name, scenes::full(name));
        EXPECT_EQ(r->effect, "zoomInOutFade");
        EXPECT_EQ(r->time_ms, ms);
    }

    std::string text_of(const std::string& object_name) const {
        auto* t = dynamic_cast<platform::Text*>(h.find(object_name));
        return t ? t->text() : "<none>";
    }

    std::string stand_in_flag = "s_odnowa";
    platform::Headless h;
};

}  // namespace menus_test
