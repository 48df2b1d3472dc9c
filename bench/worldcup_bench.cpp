// The tournament's own logic and its file: a matchday settled, a knockout
// stage settled, the cabinet read and written, and a whole tournament run
// through the library with no screen.
#include <filesystem>

#include "bench/bench.h"
#include "platform/random.h"
#include "platform/store.h"
#include "scenes/tournament_file.h"
#include "worldcup/draw.h"
#include "worldcup/knockout.h"
#include "worldcup/matchday.h"

namespace {

namespace tf = scenes::tournament_file;

// Every settling and draw takes the next seed, so runs differ from each other, while the fixed
// starting values give the same sequence of seeds at each launch.
void worldcup_logic(bench::Report& r) {
    platform::Random random(7);
    tf::app_random source(random);
    std::uint32_t seed = 1;

    const double matchday = bench::time_us(2000, [&] {
        worldcup::tournament t;
        t.groups = worldcup::draw_groups(seed++, source);
        worldcup::settle_matchday(t, t.groups.gr[0][0], {2, 1}, seed++, source);
    });
    r.add("new draw and one matchday settled", matchday, "us", "library only");

    const double knockout = bench::time_us(2000, [&] {
        worldcup::tournament t;
        t.quarter_finals = {{{0, 0, 2, 13}, {0, 0, 5, 7}, {0, 0, 3, 15}, {0, 0, 1, 14}}};
        // The user is nation 5, who stands in the second pairing, against 7, and is given a 2:1
        // result.
        worldcup::decide_knockout_stage(t, worldcup::kQuarterStage, 0, 5, {2, 1}, seed++, source);
    });
    r.add("quarter-finals settled and semi-finals formed", knockout, "us", "library only");

    const double whole = bench::time_us(1000, [&] {
        worldcup::tournament t;
        t.groups = worldcup::draw_groups(seed++, source);
        // Picked out of the fresh draw, so the user is in a group whatever the seed gave.
        const int user = t.groups.gr[1][2];
        // The call does the work and its result says whether another matchday follows, hence the
        // empty body.
        while (worldcup::settle_matchday(t, user, {1, 0}, seed++, source)) {
        }
        // Stages go in ascending order, as settling one forms the pairings of the next; the final
        // is included.
        for (int stage = worldcup::kQuarterStage; stage <= worldcup::kFinalStage; ++stage)
            worldcup::decide_knockout_stage(t, stage, 0, user, {1, 0}, seed++, source);
    });
    r.add("whole tournament through the library", whole, "us", "draw, 3 matchdays, 3 knockout stages");

    const auto folder = std::filesystem::temp_directory_path() / "tf-bench-worldcup";
    std::filesystem::create_directories(folder);
    {
        // The inner block ends the store's life before the folder is deleted below.
        platform::Store store(folder);
        worldcup::tournament t;
        t.groups = worldcup::draw_groups(seed++, source);
        worldcup::settle_matchday(t, 1, {2, 1}, seed++, source);
        const double write = bench::time_us(200, [&] { tf::write_tournament(store, t); });
        r.add("tournament cabinet written (ten keys, one save)", write, "us", "temporary file and rename");
        const double read = bench::time_us(200, [&] {
            // A new store for each run, so the time includes opening the folder's file, and
            // nothing held in memory by the writing store can answer instead.
            platform::Store fresh(folder);
            worldcup::tournament back;
            tf::read_tournament(fresh, back);
        });
        r.add("tournament cabinet read and checked", read, "us", "fresh store, ten keys");
    }
    // Takes the folder with all its contents, so no cabinet is left for the next launch to find.
    std::filesystem::remove_all(folder);
}

BENCHMARK_AREA("worldcup", worldcup_logic);

}  // namespace
