// The group stage's screens: one matchday decided (the results screen built:
// the settling and its stores in create, the hand-over cleared once shown),
// one group screen built from a stored tournament, and a whole group stage
// played headless from the difficulty screen, the user pressing on a script.
#include <chrono>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "match/engine.h"
#include "platform/headless.h"
#include "scenes/registry.h"
#include "scenes/tournament_file.h"

namespace {

namespace tf = scenes::tournament_file;

class Blank : public platform::Scene {};

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Average wall time of arriving at `scene` from a blank screen, with the
// files set up afresh by `prepare` before each run.
template <class Prepare>
double build_ms(const std::string& scene, int runs, Prepare prepare) {
    platform::Headless h;
    scenes::register_all(h.app().scenes());
    h.app().scenes().register_scene("scenes.bench_blank", [] { return std::make_unique<Blank>(); });
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        h.app().scenes().go_to("scenes.bench_blank");
        h.app().pump();
        h.app().scenes().remove("scenes." + scene);  // built afresh, as every visit is
        prepare(h.app().store());
        const auto t0 = std::chrono::steady_clock::now();
        h.app().scenes().go_to("scenes." + scene);
        h.app().pump();
        total += ms_since(t0);
    }
    return total / runs;
}

// A press of `button` and the 300 ms move it starts; false when the game is
// not where it should be afterwards.
bool press(platform::Headless& h, const std::string& button, const std::string& arrives) {
    if (!h.press(button)) return false;
    h.advance(400);
    return h.scene() == "scenes." + arrives;
}

struct Played {
    bool finished = false;
    double game_ms = 0, wall_ms = 0;
};

// wc_diff, wc_wyb and the draw, then three times "   Play   ", the match with
// a press every 100 ms (pass and shot in turn) and "   RETURN   ".
Played play_group_stage() {
    platform::Headless h;
    scenes::register_all(h.app().scenes());
    platform::App& app = h.app();
    Played p;
    const double start = app.now_ms();
    const auto t0 = std::chrono::steady_clock::now();
    app.scenes().go_to("scenes.wc_diff");
    app.pump();
    if (!press(h, "easy", "wc_wyb") || !h.press("bra") || !press(h, "nex", "wc_grupa")) return p;
    for (int matchday = 1; matchday <= 3; ++matchday) {
        if (!press(h, "nex", "wc_game")) return p;
        const double limit = app.now_ms() + 20 * 60 * 1000;
        int presses = 0;
        while (h.scene() == "scenes.wc_game" && app.now_ms() < limit) {
            auto* s = dynamic_cast<match::MatchScene*>(app.scenes().held("scenes.wc_game"));
            if (s && s->match() && s->match()->acting() && app.scenes().current_ready())
                h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
            h.advance(100);
        }
        h.advance(400);
        if (h.scene() != "scenes.wc_koniec" || !press(h, "nex", "wc_grupa")) return p;
    }
    p.wall_ms = ms_since(t0);
    p.game_ms = app.now_ms() - start;
    p.finished = h.save_file(tf::nazwa_save_wc)[tf::s_stage] == 4;
    return p;
}

void group_area(bench::Report& r) {
    const int runs = 100;
    const double matchday = build_ms("wc_koniec", runs, [](platform::Store& store) {
        tf::write_tournament(store, worldcup::tournament{});
        store.write(tf::nazwa_save, {{tf::s_dr1_WC, 4}, {tf::gole1WC, 2}, {tf::gole2WC, 1}, {tf::s_odnowa_WC, 0}});
    });
    r.add("one matchday decided (wc_koniec built)", matchday, "ms",
          "create: 7 fixtures simulated, 3 stores; show \"did\": 1 store; " + std::to_string(runs) + " runs");
    worldcup::tournament stored;
    stored.stage = 2;
    const double group = build_ms("wc_grupa", runs, [&](platform::Store& store) {
        tf::write_tournament(store, stored);
        store.write(tf::nazwa_save, {{tf::s_dr1_WC, 4}, {tf::s_odnowa_WC, 0}});
    });
    r.add("one group screen built (wc_grupa, tournament loaded)", group, "ms",
          "create: both cabinets read, tables, fixtures; " + std::to_string(runs) + " runs");

    const Played p = play_group_stage();
    r.add("whole group stage played headless: speed", p.finished ? p.game_ms / p.wall_ms : 0, "x real time",
          "game seconds per wall-clock second; wc_diff to stage 4, 3 matches at Easy, scripted presses");
    r.add("whole group stage played headless: game time", p.game_ms / 1000, "s");
    r.add("whole group stage played headless: wall time", p.wall_ms, "ms");
}

BENCHMARK_AREA("group stage", group_area);

}  // namespace
