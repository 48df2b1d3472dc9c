#pragma once
// The whole game on the headless app, for the screens' tests:
//
//   Game g;                                   // nothing runs yet
//   g.h.write_save_file("nazwa_save", "{...}");  // optional: the save file as found at launch
//   g.start_menu();                           // entry, splash, start menu shown
//   g.h.press("hvh");
//   EXPECT_EQ(g.last_request().name, "scenes.pvp_wyb");
//
// or g.open("koniec") to begin at any screen (entry installed, no splash).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry.h"
#include "platform/headless.h"
#include "scenes/registry.h"

struct Game {
    explicit Game(platform::HeadlessOptions o = {}) : h(o) {}

    platform::Headless h;

    platform::App& app() { return h.app(); }
    platform::SceneManager& scenes() { return h.app().scenes(); }

    // The entry steps: the splash is shown (no transition).
    void start() { entry::start(app()); }

    // The entry steps, then the splash's 700 ms and its 300 ms cross-fade:
    // the start menu has been shown and the splash removed.
    void start_menu() {
        start();
        h.advance(700 + 300 + 2 * app().frame_ms());
    }

    // Begins at scene `name` with no transition (the back key installed).
    void open(const std::string& name) {
        entry::install(app());
        scenes().go_to(scenes::full(name));
        app().pump();
    }

    // Lets a transition started now run to its end.
    void settle(int ms = 400) { h.advance(ms + 2 * app().frame_ms()); }

    const std::vector<platform::SceneRequest>& requests() { return scenes().requests(); }
    platform::SceneRequest last_request() {
        return requests().empty() ? platform::SceneRequest{} : requests().back();
    }

    // What the main cabinet's file holds now (null when there is none).
    platform::Json save() { return h.save_file("nazwa_save"); }
};
