// Starts the game in a window.
//   --documents DIR   where the save files live (default: the per-user folder)
//   --assets DIR      the folder holding images/, fx/ and czcionka/
//   --simulator       run as in the simulator ("b" is the back key)
//   --window WxH      window size in pixels (default 1422x800)
//   --store-url URL   the app's page opened by the rate icon
//   --seed N          fixed random seed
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
    if (o.assets.empty()) o.assets = platform::find_assets_folder(argv[0]);
    if (o.documents.empty()) o.documents = platform::default_documents_folder(config::kOrganisation, config::kApplication);
    if (o.documents.empty()) {
        platform::log_error("no documents folder: saving is off for this run");
    }
    // Where there is no display SDL would fall back to a driver that draws
    // nowhere, and the game would run on unseen until killed.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (platform::shows_nothing(platform::pick_video_driver(), asked ? asked : "")) {
        std::fprintf(stderr,
                     "table_football: no display found. Start it from a desktop session, or with DISPLAY (X11) or "
                     "WAYLAND_DISPLAY set to a running display.\n");
        return 1;
    }
    platform::App app(o);
    if (app.audio().silent()) std::fprintf(stderr, "table_football: no sound device; playing without sound\n");
    entry::start(app);
    return app.run();
}
