// The computer opponent: whole headless matches against it at Easy and at
// Hard, the human pressing on a script, over many seeded matches, so the two
// levels can be told apart by their kicks, goals and length.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "match/engine.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "scenes/registry.h"

namespace {

// The game seeds from the clock in whole seconds; headless, that clock is the
// match's own: a start second per seeded match plus the game time passed.
struct GameClockRandom : platform::RandomSource {
    const platform::App* app = nullptr;
    std::uint32_t start_second = 0;
    platform::Random inner;
    void seed_with(std::uint32_t) override {
        inner.seed_with(start_second + static_cast<std::uint32_t>(app->now_ms() / 1000));
    }
    int range(int lo, int hi) override { return inner.range(lo, hi); }
};

struct Totals {
    int matches = 0, unfinished = 0;
    double game_ms = 0, wall_ms = 0;
    double computer_kicks = 0, human_kicks = 0, goals_human = 0, goals_computer = 0;
    double shortest_ms = 1e18, longest_ms = 0;
};

// One match: every 10 frames the human presses, pass and shot in turn,
// whenever one of its players holds the ball.
void play_one(int level, int seed, Totals& t) {
    platform::Headless h;
    scenes::register_all(h.app().scenes());
    const int n1 = 1 + seed % 16, n2 = 1 + (seed * 7 + 3) % 16;
    h.write_save_file("nazwa_save", "{\"nr_druzynyS2\": " + std::to_string(n1) + ", \"nr_druzyny2S2\": " +
                                        std::to_string(n2 == n1 ? n1 % 16 + 1 : n2) +
                                        ", \"s_diff_level\": " + std::to_string(level) + "}");
    GameClockRandom rnd;
    rnd.app = &h.app();
    rnd.start_second = 1'700'000'000u + 97u * static_cast<std::uint32_t>(seed);
    h.app().set_random_source(&rnd);
    h.app().scenes().go_to("scenes.game_comp");
    h.app().pump();
    auto match = [&]() -> match::Match* {
        auto* s = dynamic_cast<match::MatchScene*>(h.app().scenes().held("scenes.game_comp"));
        return s ? s->match() : nullptr;
    };
    const double start_ms = h.app().now_ms();
    const auto t0 = std::chrono::steady_clock::now();
    int frames = 0, presses = 0, human = 0, left = 25, g1 = 0, g2 = 0;
    const int limit = 30 * 60 * 30;  // half an hour of game time
    while (h.app().scenes().current_name() == "scenes.game_comp" && frames < limit) {
        h.frames(1);
        ++frames;
        match::Match* m = match();
        if (!m) break;
        left = m->z.ile_krokow;
        g1 = m->z.gol1;
        g2 = m->z.gol2;
        if (!m->acting() || frames % 10) continue;
        if (std::none_of(m->holds(1).begin() + 1, m->holds(1).end(), [](int v) { return v == 1; })) continue;
        const int before = m->z.ile_krokow;
        h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
        human += before - m->z.ile_krokow;
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double game = h.app().now_ms() - start_ms;
    ++t.matches;
    t.unfinished += h.app().scenes().current_name() == "scenes.game_comp";
    t.game_ms += game;
    t.wall_ms += wall;
    t.human_kicks += human;
    t.computer_kicks += (25 - left) - human;
    t.goals_human += g1;
    t.goals_computer += g2;
    t.shortest_ms = std::min(t.shortest_ms, game);
    t.longest_ms = std::max(t.longest_ms, game);
}

void opponent_area(bench::Report& r) {
    const int n = 60;
    for (int level : {1, 3}) {
        const std::string name = level == 1 ? "Easy" : "Hard";
        Totals t;
        for (int seed = 1; seed <= n; ++seed) play_one(level, seed, t);
        const double k = t.matches;
        r.add("vs computer, " + name + ": speed", t.game_ms / t.wall_ms, "x real time",
              std::to_string(t.matches) + " seeded matches, " + std::to_string(t.unfinished) + " unfinished");
        r.add("vs computer, " + name + ": computer kicks per match", t.computer_kicks / k, "kicks",
              "human kicks " + std::to_string(t.human_kicks / k));
        r.add("vs computer, " + name + ": goals per match, human", t.goals_human / k, "goals");
        r.add("vs computer, " + name + ": goals per match, computer", t.goals_computer / k, "goals");
        r.add("vs computer, " + name + ": match length (game time)", t.game_ms / k / 1000, "s",
              "shortest " + std::to_string(t.shortest_ms / 1000) + " s, longest " +
                  std::to_string(t.longest_ms / 1000) + " s");
    }
}

BENCHMARK_AREA("opponent", opponent_area);

}  // namespace
