// The knockout result screens: one screen built (create, settling and its
// stores, the show "did" stores), with the stage still to settle and with it
// decided. And a whole tournament played headless from the difficulty screen
// to the podium, the user pressing on a script.
#include <chrono>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "platform/headless.h"
#include "scenes/registry.h"
#include "scenes/tournament_file.h"

namespace {

namespace tf = scenes::tournament_file;

class Blank : public platform::Scene {};

worldcup::tournament quarter_finals_drawn() {
    worldcup::tournament t;
    t.stage = 4;
    t.quarter_finals = {{{0, 0, 1, 6}, {0, 0, 5, 2}, {0, 0, 9, 14}, {0, 0, 13, 10}}};
    t.advance_flags = {1, 0, 0};
    return t;
}

// Average wall time of building `scene`, arriving from a blank screen each time.
double build_ms(const std::string& scene, bool decided, int runs) {
    platform::Headless h;
    scenes::register_all(h.app().scenes());
    h.app().scenes().register_scene("scenes.bench_blank", [] { return std::make_unique<Blank>(); });
    tf::write_tournament(h.app().store(), quarter_finals_drawn());
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        h.app().scenes().go_to("scenes.bench_blank");
        h.app().pump();
        h.app().store().write(tf::nazwa_save, {{tf::s_dr1_WC, 1}, {tf::gole1WC, 2}, {tf::gole2WC, 1},
                                               {tf::decided_key(4), decided ? 1 : 0}});
        const auto t0 = std::chrono::steady_clock::now();
        h.app().scenes().go_to("scenes." + scene);
        h.app().pump();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    return total / runs;
}

// One tournament from wc_diff to "   End   ": Brazil at Easy, a kick press
// every 100 ms in the user's matches, every other screen's forward button.
struct Tournament {
    double wall_ms = 0, game_ms = 0;
    int matches = 0;
    bool finished = false;
};
Tournament play_tournament(std::uint32_t seed) {
    platform::HeadlessOptions o;
    o.seed = seed;
    platform::Headless h(o);
    scenes::register_all(h.app().scenes());
    const auto t0 = std::chrono::steady_clock::now();
    const double start_ms = h.app().now_ms();
    h.app().scenes().go_to("scenes.wc_diff");
    h.app().pump();
    Tournament t;
    int presses = 0;
    std::string last;
    const double limit = start_ms + 4.0 * 3600 * 1000;
    while (h.app().now_ms() < limit) {
        const std::string scene = h.scene();
        if (!h.app().scenes().current_ready()) {
            h.advance(100);
            continue;
        }
        if (scene == "scenes.start") {
            t.finished = last == "scenes.wc_koniec_ft";
            break;
        }
        if (scene == "scenes.wc_game") {
            if (last != scene) ++t.matches;
            h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
        } else if (scene == "scenes.wc_diff") {
            h.press("easy");
        } else if (scene == "scenes.wc_wyb") {
            h.press("bra");
            h.press("nex");
        } else {
            h.press("nex");
        }
        last = scene;
        h.advance(100);
    }
    t.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    t.game_ms = h.app().now_ms() - start_ms;
    return t;
}

void tournament_area(bench::Report& r) {
    const int n = 5;
    Tournament sum;
    int finished = 0;
    for (int i = 0; i < n; ++i) {
        const Tournament t = play_tournament(1'700'000'000u + 7919u * static_cast<std::uint32_t>(i));
        sum.wall_ms += t.wall_ms;
        sum.game_ms += t.game_ms;
        sum.matches += t.matches;
        finished += t.finished;
    }
    r.add("whole tournament, wc_diff to the podium and End", sum.wall_ms / n, "ms wall",
          std::to_string(n) + " seeded tournaments, " + std::to_string(finished) + " reached the podium, " +
              std::to_string(double(sum.matches) / n) + " user's matches each");
    r.add("whole tournament: game time per wall-clock second", sum.game_ms / sum.wall_ms, "x real time",
          "game time " + std::to_string(sum.game_ms / n / 1000) + " s per tournament");
}

BENCHMARK_AREA("tournament", tournament_area);

void knockout_area(bench::Report& r) {
    const int runs = 100;
    r.add("knockout result screen built, stage settled now", build_ms("wc_koniec2", false, runs), "ms",
          "wc_koniec2: create with the settling and its two stores, show \"did\" stores; " +
              std::to_string(runs) + " runs");
    r.add("knockout result screen built, stage decided", build_ms("wc_koniec2", true, runs), "ms",
          "wc_koniec2 seen again: no draw, show \"did\" stores");
}

BENCHMARK_AREA("knockout", knockout_area);

}  // namespace
