// Starts the game in a window.
//   --documents DIR   where the save files live (default: the per-user folder)
//   --assets DIR      the folder holding images/, fx/ and czcionka/
//   --simulator       run as in the simulator ("b" is the back key)
//   --window WxH      window size in pixels (default 1422x800)
//   --store-url URL   the app's page opened by the rate icon
//   --seed N          fixed random seed
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config.h"
#include "entry.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: table_football [--documents DIR] [--assets DIR] [--simulator] [--window WxH]\n"
                 "                      [--store-url URL] [--seed N]\n");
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
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--simulator") {
            o.environment = "simulator";
        } else if (a == "--documents" || a == "--assets" || a == "--store-url" || a == "--window" || a == "--seed") {
            const char* v = value();
            if (!v) return usage();
            if (a == "--documents") o.documents = v;
            if (a == "--assets") o.assets = v;
            if (a == "--store-url") o.store_url = v;
            if (a == "--window" && std::sscanf(v, "%dx%d", &o.window_w, &o.window_h) != 2) return usage();
            if (a == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        } else {
            return usage();
        }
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
        // A driver asked for by name is the cause, not the display.
        if (!plan.requested.empty()) {
            platform::log_notice("the video driver \"" + plan.requested +
                                 "\" requested by SDL_VIDEODRIVER cannot be started (" + video.reason + ")");
        } else {
            platform::log_notice("cannot open the display " + plan.named + " (" + video.reason + ")");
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
