// The knockout result screens: one screen built (create, settling and its
// stores, the show "did" stores), with the stage still to settle and with it
// decided.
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
