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
    int matches = 0, unfinished = 0, sudden_death = 0;
    double game_ms = 0, wall_ms = 0;
    double computer_kicks = 0, human_kicks = 0, goals_human = 0, goals_computer = 0;
    double shortest_ms = 1e18, longest_ms = 0;
};

// What a match scene needs on file: the mode's keys of the two nations and
// the difficulty, and for the World Cup the stage.
struct Fixture {
    const char* scene;
    const char* team1_key;
    const char* team2_key;
    const char* diff_key;
    int stage;  // 0: no tournament
};
const Fixture kVsComputer{"scenes.game_comp", "nr_druzynyS2", "nr_druzyny2S2", "s_diff_level", 0};
const Fixture kQuarterFinal{"scenes.wc_game", "s_dr1_WC", "nr_druzyny2WC", "s_diff_levelWC", 4};

// One match: every 10 frames the human presses, pass and shot in turn,
// whenever one of its players holds the ball.
void play_one(const Fixture& f, int level, int seed, Totals& t) {
    platform::Headless h;
    scenes::register_all(h.app().scenes());
    const int n1 = 1 + seed % 16, n2 = 1 + (seed * 7 + 3) % 16;
    platform::Json cabinet{{f.team1_key, n1}, {f.team2_key, n2 == n1 ? n1 % 16 + 1 : n2}, {f.diff_key, level}};
    h.write_save_file("nazwa_save", cabinet.dump());
    if (f.stage) h.write_save_file("nazwa_save_wc", platform::Json{{"s_stage", f.stage}}.dump());
    GameClockRandom rnd;
    rnd.app = &h.app();
    rnd.start_second = 1'700'000'000u + 97u * static_cast<std::uint32_t>(seed);
    h.app().set_random_source(&rnd);
    h.app().scenes().go_to(f.scene);
    h.app().pump();
    auto match = [&]() -> match::Match* {
        auto* s = dynamic_cast<match::MatchScene*>(h.app().scenes().held(f.scene));
        return s ? s->match() : nullptr;
    };
    const double start_ms = h.app().now_ms();
    const auto t0 = std::chrono::steady_clock::now();
    int frames = 0, presses = 0, human = 0, kicks = 0, left = 25, g1 = 0, g2 = 0;
    bool extended = false;
    const int limit = 30 * 60 * 30;  // half an hour of game time
    while (h.app().scenes().current_name() == f.scene && frames < limit) {
        h.frames(1);
        ++frames;
        match::Match* m = match();
        if (!m) break;
        extended |= m->z.ile_krokow > left;  // only sudden death raises it
        kicks += std::max(0, left - m->z.ile_krokow);
        left = m->z.ile_krokow;
        g1 = m->z.gol1;
        g2 = m->z.gol2;
        if (!m->acting() || frames % 10) continue;
        if (std::none_of(m->holds(1).begin() + 1, m->holds(1).end(), [](int v) { return v == 1; })) continue;
        const int before = m->z.ile_krokow;
        h.press(presses++ % 2 ? "buttonLG_wcisniety" : "buttonLN_wcisniety");
        human += before - m->z.ile_krokow;
        kicks += before - m->z.ile_krokow;
        left = m->z.ile_krokow;
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double game = h.app().now_ms() - start_ms;
    ++t.matches;
    t.unfinished += h.app().scenes().current_name() == f.scene;
    t.sudden_death += extended;
    t.game_ms += game;
    t.wall_ms += wall;
    t.human_kicks += human;
    t.computer_kicks += kicks - human;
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
        for (int seed = 1; seed <= n; ++seed) play_one(kVsComputer, level, seed, t);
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
    // A quarter-final never ends level: the kicks a level one plays on.
    Totals t;
    for (int seed = 1; seed <= n; ++seed) play_one(kQuarterFinal, 3, seed, t);
    r.add("World Cup quarter-final, Hard: speed", t.game_ms / t.wall_ms, "x real time",
          std::to_string(t.matches) + " seeded matches, " + std::to_string(t.unfinished) + " unfinished");
    r.add("World Cup quarter-final, Hard: went to sudden death", 100.0 * t.sudden_death / t.matches, "%");
    r.add("World Cup quarter-final, Hard: kicks per match", (t.human_kicks + t.computer_kicks) / t.matches, "kicks",
          "25 without sudden death");
    r.add("World Cup quarter-final, Hard: match length (game time)", t.game_ms / t.matches / 1000, "s",
          "longest " + std::to_string(t.longest_ms / 1000) + " s");
}

BENCHMARK_AREA("opponent", opponent_area);

}  // namespace
