#include "platform/app.h"
#include "platform/layout.h"

#include "config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Layout, ShortSideIs800AndTheAreaKeepsTheScreensShape) {
    struct Case {
        int w, h;
        double width, height;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 800.0 * 16 / 9, 800},  // 16:9
        {1280, 720, 800.0 * 16 / 9, 800},   // same shape, other size
        {2400, 1080, 800.0 * 20 / 9, 800},  // 20:9
        {1680, 1050, 800.0 * 16 / 10, 800}, // 16:10
        {1024, 768, 800.0 * 4 / 3, 800},    // 4:3
        {1422, 800, 1422, 800},
        {1080, 1920, 800, 800.0 * 16 / 9},  // portrait: the same rule by short and long side
        {0, 800, 0, 0},
        {1252, 704, 800.0 * 1252 / 704, 800},  // heights where short * (800 / short) misses 800
        {1080, 607, 800.0 * 1080 / 607, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto a = platform::content_area_for(c.w, c.h);
        EXPECT_DOUBLE_EQ(a.width, c.width);
        EXPECT_DOUBLE_EQ(a.height, c.height);
        // The short side is exactly 800, not a rounding away from it.
        if (c.w > 0) {
            EXPECT_EQ(std::min(a.width, a.height), 800.0);
        }
    }
}

}  // namespace

namespace {

// A window resized to another shape: the content keeps its shape, as large as
// fits and centred; a pixel maps back to the content point drawn there.
TEST(Layout, LetterboxCentresTheAreaInAWindowOfAnotherShape) {
    struct Case {
        int w, h;
        double scale, left, top;
    };
    const double W = 800.0 * 16 / 9;  // launched 16:9
    const std::vector<Case> cases = {
        {1422, 800, 1422 / W, 0, (800 - 800 * 1422 / W) / 2},  // barely narrower than 16:9
        {2844, 1600, 2844 / W, 0, (1600 - 800 * 2844 / W) / 2},
        {1000, 800, 1000 / W, 0, (800 - 800 * 1000 / W) / 2},  // narrower: bars above and below
        {2000, 800, 1, (2000 - W) / 2, 0},                     // wider: bars left and right
        {0, 800, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto b = platform::letterbox(c.w, c.h, W, 800);
        EXPECT_NEAR(b.scale, c.scale, 1e-12);
        EXPECT_NEAR(b.left, c.left, 1e-9);
        EXPECT_NEAR(b.top, c.top, 1e-9);
        if (c.w == 0) continue;
        // The content's corners and centre, drawn and mapped back.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {W, 800.0}, {W / 2, 400.0}, {W / 2 - 300, 700.0}}) {
            EXPECT_NEAR(b.content_x(b.left + x * b.scale), x, 1e-9);
            EXPECT_NEAR(b.content_y(b.top + y * b.scale), y, 1e-9);
        }
    }
}

}  // namespace

// Which drivers the game lets SDL try: only those of the displays that are
// named, so that it never lands on one that draws nowhere; none at all where
// no display is named, so that no driver speaks of a wrong cause first. A
// failed start is worth trying again only on a driver whose display is named,
// and is the display's to answer for (named in the line) only where every
// driver tried is that of a named display; otherwise the driver asked for is.
TEST(VideoPlan, OnlyTheNamedDisplaysAreTried) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* requested;  // SDL_VIDEODRIVER
        const char* drivers;
        const char* named;
        bool patient;
        bool blame_display;
    } cases[] = {
        {nullptr, nullptr, nullptr, "", "", false, false},  // no display at all
        {"", "", "", "", "", false, false},                 // set but empty counts as unset
        {":0", nullptr, nullptr, "x11", R"(":0")", true, true},
        {nullptr, "wayland-0", nullptr, "wayland", R"("wayland-0")", true, true},
        {":1", "wayland-0", nullptr, "x11,wayland", R"(":1" or "wayland-0")", true, true},
        {nullptr, nullptr, "kmsdrm", "kmsdrm", "", false, false},  // asked for: tried although no display is named
        {":0", nullptr, "dummy", "dummy", "", false, false},
        {":0", nullptr, "nonsense", "nonsense", "", false, false},  // no such driver: it will not come
        {":0", nullptr, "wayland", "wayland", "", false, false},    // no Wayland display named to wait for
        {":0", nullptr, "X11", "X11", R"(":0")", true, true},       // SDL's names are not case-sensitive
        {":0", nullptr, "x11", "x11", R"(":0")", true, true},       // the display's own driver, asked for
        {":1", "wayland-0", "wayland", "wayland", R"("wayland-0")", true, true},  // only the display it opens
        {":1", "wayland-0", "wayland,x11", "wayland,x11", R"(":1" or "wayland-0")", true, true},
        {nullptr, "wayland-0", "nonsense,wayland", "nonsense,wayland", R"("wayland-0")", true, false},
        {":0", nullptr, "x11,", "x11,", R"(":0")", true, true},  // an empty name, which SDL passes over
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                                 (c.requested ? c.requested : "-");
        const platform::VideoPlan plan = platform::plan_video(c.display, c.wayland, c.requested);
        EXPECT_EQ(plan.drivers, c.drivers) << what;
        EXPECT_EQ(plan.named, c.named) << what;
        EXPECT_EQ(plan.requested, c.requested ? c.requested : "") << what;
        EXPECT_EQ(plan.patient, c.patient) << what;
        EXPECT_EQ(plan.blame_display, c.blame_display) << what;
    }
}

// How long the game waits for a display, on a clock of its own: tries every
// 100 ms for about two seconds, so a display that is still starting is found,
// and no longer than that where there is none.
TEST(VideoStart, ANamedDisplayIsTriedEvery100MsForAboutTwoSeconds) {
    auto every_100_ms_to = [](double last) {
        std::vector<double> at;
        for (double t = 0; t <= last; t += 100) at.push_back(t);
        return at;
    };
    struct Case {
        const char* what;
        platform::VideoPlan plan;
        double answers_at;  // when the display takes the game; < 0: never
        double each_try_ms;  // how long one try takes
        std::vector<double> tries;
        bool ok;
    };
    const Case cases[] = {
        {"never there", platform::plan_video(":0", nullptr, nullptr), -1, 0, every_100_ms_to(2000), false},
        {"up after 1.2 s", platform::plan_video(":0", nullptr, nullptr), 1200, 0, every_100_ms_to(1200), true},
        {"there at once", platform::plan_video(nullptr, "wayland-0", nullptr), 0, 0, {0}, true},
        // A server that takes 700 ms to refuse: the wait is the clock's, not a count of tries.
        {"slow to refuse", platform::plan_video(":0", nullptr, nullptr), -1, 700, {0, 800, 1600}, false},
        // No display named: nothing to wait for.
        {"a driver of no display", platform::plan_video(nullptr, nullptr, "kmsdrm"), -1, 0, {0}, false},
        // A driver SDL does not have fails at once, and would every time.
        {"no such driver", platform::plan_video(":0", nullptr, "nonsense"), -1, 0, {0}, false},
        {"driver asked for by name", platform::plan_video(":0", nullptr, "x11"), -1, 0, every_100_ms_to(2000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double now = 0;
        std::vector<double> tried;
        std::vector<std::string> drivers;
        platform::VideoTries tries;
        tries.start = [&](const std::string& d) {
            tried.push_back(now);
            drivers.push_back(d);
            platform::VideoStart r;
            r.ok = c.answers_at >= 0 && now >= c.answers_at;
            if (!r.ok) r.reason = d + " not available";
            now += c.each_try_ms;
            return r;
        };
        tries.now_ms = [&] { return now; };
        tries.sleep_ms = [&](int ms) { now += ms; };
        const platform::VideoStart v =
            platform::start_video(c.plan, config::kDisplayPatienceMs, config::kDisplayRetryMs, tries);
        EXPECT_EQ(tried, c.tries);
        EXPECT_EQ(v.ok, c.ok);
        EXPECT_EQ(v.reason, c.ok ? "" : c.plan.drivers + " not available");
        for (const std::string& d : drivers) EXPECT_EQ(d, c.plan.drivers);
    }
}
