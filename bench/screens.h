#pragma once
// The tournament's screens reached headless, for the areas that time them:
// one screen built afresh from a blank one, and a tournament played from the
// difficulty screen with the user pressing on a script.
#include <chrono>
#include <functional>
#include <string>

#include "platform/headless.h"
#include "platform/store.h"

namespace bench {

double ms_since(std::chrono::steady_clock::time_point t0);

// Average wall time, in ms, of arriving at `scene` (short name) from a blank
// screen. Before each run the screen is removed, so every run builds it
// afresh as a visit does, and `prepare` sets the files up again.
double arrive_ms(const std::string& scene, int runs, const std::function<void(platform::Store&)>& prepare);

struct Played {
    double wall_ms = 0, game_ms = 0;
    int matches = 0;       // the user's matches begun
    std::string last;      // the screen before the one play stopped on
    bool stopped = false;  // `stop` said so within four hours of game time
};

// From wc_diff on a fresh headless app: Easy, Brazil, every other screen's
// forward button, and in the user's matches a press every 100 ms while his
// side may kick (pass and shot in turn). Before each step `stop` is asked,
// with the screen shown (full name) and the play so far.
Played play_from_difficulty(platform::Headless& h,
                            const std::function<bool(const std::string& scene, const Played& so_far)>& stop);

}  // namespace bench
