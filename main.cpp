// Starts the game in a window.
//   --documents DIR   where the save files live (default: the per-user folder)
//   --assets DIR      the folder holding images/, fx/ and czcionka/
//   --simulator       run as in the simulator ("b" is the back key)
//   --window WxH      window size in pixels (default 1422x800)
//   --store-url URL   the app's page opened by the rate icon
//   --seed N          seeds every draw with N in place of the clock's seconds
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "config.h"
#include "entry.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

constexpr int kLargestWindow = 16384;  // SDL refuses a wider or taller window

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

// In digits alone, from `lo` to `hi`: strtoul would take " 5", "5x" and "-1" (as 4294967295).
template <class T>
bool whole_number(std::string_view text, T lo, T hi, T& out) {
    T n{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (error != std::errc{} || stop != end || n < lo || n > hi) return false;
    out = n;
    return true;
}

bool window_size(std::string_view text, int& w, int& h) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && whole_number(text.substr(0, x), 1, kLargestWindow, w) &&
           whole_number(text.substr(x + 1), 1, kLargestWindow, h);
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
    // The arguments that take a value: what it must be, and where it goes (false: it cannot be taken).
    struct Valued {
        const char* name;
        std::string needs;
        std::function<bool(const std::string&)> take;
    };
    const Valued valued[] = {
        {"--documents", "a folder", [&](const std::string& v) { o.documents = v; return !v.empty(); }},
        {"--assets", "a folder", [&](const std::string& v) { o.assets = v; return !v.empty(); }},
        {"--store-url", "a URL", [&](const std::string& v) { o.store_url = v; return !v.empty(); }},
        {"--window", "WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kLargestWindow) + ", such as 1280x720",
         [&](const std::string& v) { return window_size(v, o.window_w, o.window_h); }},
        {"--seed", "a whole number from 0 to " + std::to_string(UINT32_MAX),
         [&](const std::string& v) {
             std::uint32_t seed = 0;
             if (!whole_number<std::uint32_t>(v, 0, UINT32_MAX, seed)) return false;
             o.seed = seed;
             return true;
         }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--simulator") {
            o.environment = "simulator";
            continue;
        }
        const Valued* option = nullptr;
        for (const Valued& v : valued)
            if (a == v.name) option = &v;
        if (!option) return bad_command_line("unknown argument \"" + a + "\"");
        if (i + 1 == argc) return bad_command_line(a + " needs " + option->needs);
        const std::string value = argv[++i];
        if (!option->take(value)) return bad_command_line(a + " needs " + option->needs + ", not \"" + value + "\"");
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
