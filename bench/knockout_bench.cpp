// The knockout result screens: one screen built (create, settling and its
// stores, the show "did" stores), with the stage still to settle and with it
// decided. And a whole tournament played headless from the difficulty screen
// to the podium, the user pressing on a script.
#include <string>

#include "bench/bench.h"
#include "bench/screens.h"
#include "platform/headless.h"
#include "scenes/tournament_file.h"

namespace {

namespace tf = scenes::tournament_file;

worldcup::tournament quarter_finals_drawn() {
    worldcup::tournament t;
    t.stage = 4;
    t.quarter_finals = {{{0, 0, 1, 6}, {0, 0, 5, 2}, {0, 0, 9, 14}, {0, 0, 13, 10}}};
    t.advance_flags = {1, 0, 0};
    return t;
}

// The same quarter-finals played, the user's (Poland, 1) won 2:1, and the
// semi-finals formed from them.
worldcup::tournament quarter_finals_settled() {
    worldcup::tournament t = quarter_finals_drawn();
    t.quarter_finals = {{{2, 1, 1, 6}, {3, 0, 5, 2}, {1, 2, 9, 14}, {0, 1, 13, 10}}};
    t.semi_finals = {{{0, 0, 1, 5}, {0, 0, 14, 10}}};
    t.advance_flags = {1, 1, 0};
    return t;
}

// wc_koniec2 after the user's quarter-final, its stage flag as `decided`.
double results_ms(bool decided, int runs) {
    const worldcup::tournament t = decided ? quarter_finals_settled() : quarter_finals_drawn();
    return bench::arrive_ms("wc_koniec2", runs, [&](platform::Store& store) {
        tf::write_tournament(store, t);
        store.write(tf::nazwa_save, {{tf::s_dr1_WC, 1}, {tf::gole1WC, 2}, {tf::gole2WC, 1},
                                     {tf::decided_key(4), decided ? 1 : 0}});
    });
}

// One tournament from wc_diff to "   End   " and the start menu.
void tournament_area(bench::Report& r) {
    const int n = 5;
    bench::Played sum;
    int finished = 0;
    for (int i = 0; i < n; ++i) {
        platform::HeadlessOptions o;
        o.seed = 1'700'000'000u + 7919u * static_cast<std::uint32_t>(i);
        platform::Headless h(o);
        const bench::Played t = bench::play_from_difficulty(
            h, [](const std::string& scene, const bench::Played&) { return scene == "scenes.start"; });
        sum.wall_ms += t.wall_ms;
        sum.game_ms += t.game_ms;
        sum.matches += t.matches;
        finished += t.stopped && t.last == "scenes.wc_koniec_ft";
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
    r.add("knockout result screen built, stage settled now", results_ms(false, runs), "ms",
          "wc_koniec2: create with the settling and its two stores, show \"did\" stores; " +
              std::to_string(runs) + " runs");
    r.add("knockout result screen built, stage decided", results_ms(true, runs), "ms",
          "wc_koniec2 seen again: no draw, show \"did\" stores");
}

BENCHMARK_AREA("knockout", knockout_area);

}  // namespace
