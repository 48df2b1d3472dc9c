// The match: one frame of logic and physics, one drawn frame, the build in
// show "will", and a whole 25-kick match played by scripted presses.
#include <chrono>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "match/engine.h"
#include "platform/headless.h"
#include "platform/renderer.h"
#include "scenes/kit.h"
#include "scenes/registry.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Somewhere to leave the match for: it removes the match, as every screen does.
struct Away : platform::Scene {
    // Acts on Did alone, so the match is removed once this screen has been shown, and the next
    // visit has to build a new one.
    void show(platform::Phase p) override {
        if (p == platform::Phase::Did) scenes::kit::remove_previous(app());
    }
};

struct Bench {
    platform::Headless h;
    Bench() {
        scenes::register_all(h.app().scenes());
        h.app().scenes().register_scene("scenes.bench_away", [] { return std::make_unique<Away>(); });
        h.write_save_file("nazwa_save", R"({"nr_druzyny": 5, "nr_druzyny2": 6})");
    }
    void go(const char* scene) {
        h.app().scenes().go_to(scene);
        h.app().pump();
    }
    // Looked up on each call instead of being kept, since the match goes away with its scene. Null
    // when no match scene is held under that name, because dynamic_cast passes null through.
    match::Match* match() {
        auto* s = dynamic_cast<match::MatchScene*>(h.app().scenes().held("scenes.game"));
        return s ? s->match() : nullptr;
    }
};

void match_area(bench::Report& r) {
    {
        Bench b;
        b.go("scenes.game");
        // One second of play at 30 frames a second goes by untimed, so the build and the opening
        // frames stay out of the average.
        b.h.frames(30);
        double us = bench::time_us(600, [&] { b.h.frames(1); });
        r.add("match frame: players, physics, rules (headless)", us / 1000.0, "ms",
              "share of the 33.3 ms budget: " + std::to_string(us / 1000.0 / 33.333 * 100) + " %");
        auto& canvas = b.h.app().canvas();
        canvas.renderer().draw(b.h.app().scenes());
        std::size_t built = canvas.renderer().textures_built();
        // Each run steps the match and then draws it, so the picture changes as in play. Taking
        // off the logic average measured above leaves the drawing: 5000 us together less 1000 us
        // of logic gives 4 ms. The result is an estimate, as the two averages come from different
        // frames.
        double draw_us = bench::time_us(60, [&] {
            b.h.frames(1);
            canvas.renderer().draw(b.h.app().scenes());
        }) - us;
        r.add("match frame drawn (software, 1422x800)", draw_us / 1000.0, "ms",
              "textures built during 60 frames: " + std::to_string(canvas.renderer().textures_built() - built));
    }
    {
        Bench b;
        double total_us = 0;
        const int n = 50;
        for (int i = 0; i < n; ++i) {
            auto t0 = clock_type::now();
            b.go("scenes.game");
            total_us += std::chrono::duration<double, std::micro>(clock_type::now() - t0).count();
            // Outside the timed span. Leaving here removes the match, so the next pass times a
            // full build and not a return to a held scene.
            b.go("scenes.bench_away");
        }
        r.add("match built (create and show \"will\")", total_us / n / 1000.0, "ms");
    }
    {
        // Every 20 frames the side that holds the ball shoots; both sides' presses
        // come in turn, so the lock never swallows a scripted press.
        Bench b;
        b.go("scenes.game");
        const double start_ms = b.h.app().now_ms();
        auto t0 = clock_type::now();
        int frames = 0;
        // Ends when the match moves on to another scene by itself, or after 36000 frames, which is
        // 20 minutes of game time; the note on the first row names the scene reached.
        while (b.h.app().scenes().current_name() == "scenes.game" && frames < 30 * 60 * 20) {
            b.h.frames(1);
            ++frames;
            match::Match* m = b.match();
            // Passes on frames 20, 40, 60 and so on, one chance to press every two thirds of a
            // second, and only while the match exists and is live.
            if (!m || !m->live() || frames % 20) continue;
            for (int side = 1; side <= 2; ++side) {
                bool holds = false;
                // Players are numbered 1 to 11, so slot 0 is left out, and only the value 1 counts
                // as holding the ball.
                for (int i = 1; i <= 11; ++i) holds |= m->holds(side)[i] == 1;
                if (holds) {
                    b.h.press(side == 1 ? "buttonLN_wcisniety" : "buttonPN_wcisniety");
                    // One press per chance at most; side 1 is asked first.
                    break;
                }
            }
        }
        const double wall_ms = std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
        const double game_ms = b.h.app().now_ms() - start_ms;
        r.add("25-kick match with scripted presses: game time", game_ms / 1000.0, "s",
              "ended on " + b.h.app().scenes().current_name());
        // Game time over wall time: 90000 ms of play run in 1500 ms is 60 times real time.
        r.add("25-kick match with scripted presses: speed", game_ms / wall_ms, "x real time",
              std::to_string(frames) + " frames in " + std::to_string(wall_ms) + " ms");
    }
}

BENCHMARK_AREA("match", match_area);

}  // namespace
