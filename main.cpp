// Starts the game in a window.
//   --documents DIR   where the save files live (default: the per-user folder)
//   --assets DIR      the folder holding images/, fx/ and czcionka/
//   --simulator       run as in the simulator ("b" is the back key)
//   --window WxH      window size in pixels (default 1422x800)
//   --store-url URL   the app's page opened by the rate icon
//   --seed N          seeds every draw with N in place of the clock's seconds
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "config.h"
#include "entry.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

void print_usage() {
    std::fprintf(stderr,
                 "usage: table_football [--documents DIR] [--assets DIR] [--simulator] [--window WxH]\n"
                 "                      [--store-url URL] [--seed N]\n");
}

// What is wrong with the command line, then the usage.
int bad_command_line(const std::string& why) {
    platform::log_notice(why);
    print_usage();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Where stderr's reader has gone a line is lost, and the game goes on; what
    // is written there is never checked, so a failed write costs nothing more.
    std::signal(SIGPIPE, SIG_IGN);
    platform::AppOptions o;
    o.store_url = config::kDefaultStoreUrl;
    o.frames_per_second = config::kFramesPerSecond;
    o.image_suffix = config::kImageSuffix;
    o.image_suffix_scale = config::kImageSuffixScale;
    // The arguments that take a value.
    const std::vector<command_line::Valued> valued = {
        {"--documents", "a folder", [&](const std::string& v) { o.documents = v; return !v.empty(); }},
        {"--assets", "a folder", [&](const std::string& v) { o.assets = v; return !v.empty(); }},
        {"--store-url", "a URL", [&](const std::string& v) { o.store_url = v; return !v.empty(); }},
        command_line::window(o.window_w, o.window_h),
        command_line::seed([&](std::uint32_t seed) { o.seed = seed; }),
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--simulator") {
            o.environment = "simulator";
            continue;
        }
        std::string wrong;
        if (!command_line::take(valued, argc, argv, i, wrong))
            return bad_command_line("unknown argument \"" + a + "\"");
        if (!wrong.empty()) return bad_command_line(wrong);
    }
    // The display is settled first, so that nothing of a wrong cause is said before.
    const platform::VideoPlan plan =
        platform::plan_video(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"));
    if (plan.drivers.empty()) {
        platform::log_notice(
            "no display found. Start it from a desktop session, or with DISPLAY (X11) or WAYLAND_DISPLAY set to a "
            "running display.");
        return 1;
    }
    const platform::VideoStart video = platform::start_video(plan, config::kDisplayPatienceMs, config::kDisplayRetryMs);
    if (!video.ok) {
        if (plan.blame_display) {
            platform::log_notice("cannot open the display " + plan.named + " (" + video.reason + ")");
        } else {
            platform::log_notice("the video driver \"" + plan.requested +
                                 "\" requested by SDL_VIDEODRIVER cannot be started (" + video.reason + ")");
        }
        return 1;
    }
    if (o.assets.empty()) o.assets = platform::find_assets_folder(argv[0]);
    if (o.documents.empty()) {
        std::string why;
        o.documents = platform::default_documents_folder(config::kOrganisation, config::kApplication, why);
        if (o.documents.empty()) platform::log_notice("no documents folder (" + why + "); playing without saving");
    }
    platform::App app(o);
    if (app.audio().silent()) platform::log_notice("no sound device; playing without sound");
    entry::start(app);
    return app.run();
}
