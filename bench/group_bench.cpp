// The group stage's screens: one matchday decided (the results screen built:
// the settling and its stores in create, the hand-over cleared once shown),
// one group screen built from a stored tournament, and a whole group stage
// played headless from the difficulty screen, the user pressing on a script.
#include <string>

#include "bench/bench.h"
#include "bench/screens.h"
#include "platform/headless.h"
#include "scenes/tournament_file.h"

namespace {

namespace tf = scenes::tournament_file;

void group_area(bench::Report& r) {
    const int runs = 100;
    const double matchday = bench::arrive_ms("wc_koniec", runs, [](platform::Store& store) {
        tf::write_tournament(store, worldcup::tournament{});
        store.write(tf::nazwa_save, {{tf::s_dr1_WC, 4}, {tf::gole1WC, 2}, {tf::gole2WC, 1}, {tf::s_odnowa_WC, 0}});
    });
    r.add("one matchday decided (wc_koniec built)", matchday, "ms",
          "create: 7 fixtures simulated, 3 stores; show \"did\": 1 store; " + std::to_string(runs) + " runs");
    worldcup::tournament stored;
    stored.stage = 2;
    const double group = bench::arrive_ms("wc_grupa", runs, [&](platform::Store& store) {
        tf::write_tournament(store, stored);
        store.write(tf::nazwa_save, {{tf::s_dr1_WC, 4}, {tf::s_odnowa_WC, 0}});
    });
    r.add("one group screen built (wc_grupa, tournament loaded)", group, "ms",
          "create: both cabinets read, tables, fixtures; " + std::to_string(runs) + " runs");

    // Up to the group screen that follows the third matchday's results.
    platform::Headless h;
    const bench::Played p = bench::play_from_difficulty(h, [](const std::string& scene, const bench::Played& so_far) {
        return scene == "scenes.wc_grupa" && so_far.last == "scenes.wc_koniec" && so_far.matches == 3;
    });
    const bool finished = p.stopped && h.save_file(tf::nazwa_save_wc)[tf::s_stage] == 4;
    r.add("whole group stage played headless: speed", finished ? p.game_ms / p.wall_ms : 0, "x real time",
          "game seconds per wall-clock second; wc_diff to stage 4, 3 matches at Easy, scripted presses");
    r.add("whole group stage played headless: game time", p.game_ms / 1000, "s");
    r.add("whole group stage played headless: wall time", p.wall_ms, "ms");
}

BENCHMARK_AREA("group stage", group_area);

}  // namespace
