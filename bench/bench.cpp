// Measures the game on the headless app and the software renderer.
// Usage: bench [filter]  (runs the areas whose name contains the filter)
#include "bench/bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "entry.h"
#include "platform/headless.h"
#include "platform/renderer.h"

namespace bench {

// Taken while this file's statics are initialised, before main runs, so the first-frame figure
// also covers the registration work but not the program loading that came earlier.
static const auto process_start = std::chrono::steady_clock::now();

void Report::add(const std::string& what, double value, const std::string& unit, const std::string& note) {
    rows.push_back({what, value, unit, note});
}

// The list is a function-local static, built on the first call. Areas register from static
// initialisers in several files, whose order between files is not fixed, so whichever runs first
// still finds a constructed list.
std::vector<std::pair<std::string, Benchmark>>& all() {
    static std::vector<std::pair<std::string, Benchmark>> list;
    return list;
}

// The return value carries nothing: BENCHMARK_AREA needs an expression to initialise a static int,
// and that initialisation is what makes the call before main.
int add(const std::string& name, Benchmark fn) {
    all().emplace_back(name, std::move(fn));
    return 0;
}

double peak_memory_mib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    return u.ru_maxrss / 1024.0;
}

}  // namespace bench

namespace {

void shell(bench::Report& r) {
    using clock = std::chrono::steady_clock;
    {
        platform::Headless h;
        entry::start(h.app());
        h.frames(1);
        h.app().canvas().renderer().draw(h.app().scenes());
        double ms = std::chrono::duration<double, std::milli>(clock::now() - bench::process_start).count();
        r.add("process start to first drawn frame", ms, "ms", "headless, software renderer, 1422x800");
    }
    {
        platform::Headless h;
        entry::start(h.app());
        h.advance(2000);  // splash, cross-fade, start menu on screen
        auto& canvas = h.app().canvas();
        canvas.renderer().draw(h.app().scenes());  // warm the caches
        // Read after the warming draw, so the difference in the note counts only textures built by
        // the 50 timed draws.
        std::size_t built = canvas.renderer().textures_built();
        double us = bench::time_us(50, [&] { canvas.renderer().draw(h.app().scenes()); });
        r.add("start menu frame drawn (software, 1422x800)", us / 1000.0, "ms",
              h.scene() + "; textures built during 50 frames: " +
                  std::to_string(canvas.renderer().textures_built() - built));
        r.add("start menu frame share of the 33.3 ms budget", us / 1000.0 / 33.333 * 100, "%");
    }
    {
        platform::Headless h;
        auto& store = h.app().store();
        int i = 0;
        double us = bench::time_us(200, [&] {
            // The middle value flips between 0 and 1, so no two writes in a row carry the same
            // data.
            store.write("nazwa_save", {{"s_sound_on", 1}, {"s_music_on", (i++) % 2}, {"s_gra_rodzaj", 0}});
        });
        r.add("one store write (load, set, atomic save)", us, "us");
    }
}

BENCHMARK_AREA("shell", shell);

}  // namespace

int main(int argc, char** argv) {
    std::string filter = argc > 1 ? argv[1] : "";
    bench::Report report;
    for (auto& [name, fn] : bench::all()) {
        // A plain, case-sensitive substring test; a filter that matches no area leaves only the
        // memory row in the table.
        if (!filter.empty() && name.find(filter) == std::string::npos) continue;
        fn(report);
    }
    // Added after the loop because the peak covers the process so far, and so takes in each area
    // that ran.
    report.add("peak memory", bench::peak_memory_mib(), "MiB");
    std::printf("%-60s %12s  %s\n", "measure", "value", "unit / note");
    for (auto& row : report.rows) {
        std::printf("%-60s %12.3f  %s%s%s\n", row.what.c_str(), row.value, row.unit.c_str(),
                    row.note.empty() ? "" : "  ", row.note.c_str());
    }
    return 0;
}
