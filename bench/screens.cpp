/*
 * Drives the headless app through its screens, with the clock running, for the areas that time
 * them. One function goes back and forth between an empty screen and the wanted one and averages
 * the arrivals. The other plays on from the difficulty screen, choosing a press by the name of the
 * screen shown, until its caller's test says stop or the game-time limit passes. Both register the
 * scenes themselves before going anywhere.
 */
#include "bench/screens.h"

#include <memory>

#include "match/engine.h"
#include "scenes/registry.h"

namespace bench {

namespace {

class Blank : public platform::Scene {};

}  // namespace

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double arrive_ms(const std::string& scene, int runs, const std::function<void(platform::Store&)>& prepare) {
    platform::Headless h;
    platform::SceneManager& scenes = h.app().scenes();
    scenes::register_all(scenes);
    scenes.register_scene("scenes.bench_blank", [] { return std::make_unique<Blank>(); });
    const std::string full = scenes::full(scene);
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        scenes.go_to("scenes.bench_blank");
        h.app().pump();
        // Must come after the move to the blank screen and before prepare, so the timed visit
        // builds the scene anew from the files just written.
        scenes.remove(full);  // the blank screen removes nothing itself
        prepare(h.app().store());
        const auto t0 = std::chrono::steady_clock::now();
        scenes.go_to(full);
        h.app().pump();
        total += ms_since(t0);
    }
    return total / runs;
}

Played play_from_difficulty(platform::Headless& h,
                            const std::function<bool(const std::string& scene, const Played& so_far)>& stop) {
    platform::App& app = h.app();
    scenes::register_all(app.scenes());
    Played p;
    const double start_ms = app.now_ms();
    const auto t0 = std::chrono::steady_clock::now();
    app.scenes().go_to("scenes.wc_diff");
    app.pump();
    int presses = 0;
    const double limit = start_ms + 4.0 * 3600 * 1000;
    while (app.now_ms() < limit) {
        const std::string scene = h.scene();
        // While the screen is not ready, only time passes: stop is not asked, nothing is pressed
        // and last keeps its value.
        if (!app.scenes().current_ready()) {
            h.advance(100);
            continue;
        }
        if (stop(scene, p)) {
            p.stopped = true;
            break;
        }
        if (scene == "scenes.wc_game") {
            // Counts entries, not steps: last already equals this scene from the second step on,
            // so a match of many steps adds one.
            if (p.last != scene) ++p.matches;
            auto* s = dynamic_cast<match::MatchScene*>(app.scenes().held(scene));
            // The counter moves only when a press is sent, so the two buttons strictly alternate,
            // however long the waits between.
            if (s && s->match() && s->match()->acting())
                h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
        } else if (scene == "scenes.wc_diff") {
            h.press("easy");
        } else if (scene == "scenes.wc_wyb") {
            h.press("bra");
            h.press("nex");
        } else {
            h.press("nex");
        }
        p.last = scene;
        h.advance(100);
    }
    p.wall_ms = ms_since(t0);
    p.game_ms = app.now_ms() - start_ms;
    return p;
}

}  // namespace bench
