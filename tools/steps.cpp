// Follows a list of steps on the headless game and writes pictures of the
// screen, so anyone can look at any screen without a window.
//
//   steps [--window WxH] [--seed N] [--documents DIR] [--simulator] FILE   ("-" reads stdin)
//
// One step per line ('#' starts a comment):
//   start NAME            begin at scene NAME instead of the splash (first step only)
//   file CABINET JSON     write a save file before anything runs (first steps only)
//   wait MS               let MS of game time pass
//   tap X Y               tap at a point in content units
//   press NAME            tap the visible button of that name
//   key NAME [up]         a key event ("back", "b", ...)
//   suspend | resume | exit
//   picture FILE.png      draw the screen into a PNG
//   scene                 print the current scene's name
//
// A step that cannot be done is reported on stderr and the run goes on; the
// exit status is then 1, so a script that drives the runner notices.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "entry.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "scenes/registry.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: steps [--window WxH] [--seed N] [--documents DIR] [--simulator] FILE|-\n");
    return 2;
}

// As the game says it: what is wrong with the command line, then the usage.
int bad_command_line(const std::string& why) {
    platform::log_notice(why);
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    platform::HeadlessOptions o;
    std::string path;
    const std::vector<command_line::Valued> valued = {
        command_line::window(o.window_w, o.window_h),
        command_line::seed([&](std::uint32_t seed) { o.seed = seed; }),
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string wrong;
        if (command_line::take(valued, argc, argv, i, wrong)) {
            if (!wrong.empty()) return bad_command_line(wrong);
        } else if (a == "--documents" && i + 1 < argc) {
            o.documents = argv[++i];
        } else if (a == "--simulator") {
            o.environment = "simulator";
        } else if (path.empty()) {
            path = a;
        } else {
            return usage();
        }
    }
    if (path.empty()) return usage();
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::fprintf(stderr, "steps: cannot read %s\n", path.c_str());
            return 1;
        }
    }
    std::istream& in = path == "-" ? std::cin : file;

    platform::Headless h(o);
    bool started = false;
    auto begin = [&](const std::string& scene) {
        if (started) return;
        started = true;
        if (scene.empty()) {
            entry::start(h.app());
        } else {
            entry::install(h.app());
            h.app().scenes().go_to(scenes::full(scene));
            h.app().pump();
        }
    };

    std::string line;
    int number = 0;
    bool failed = false;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string cmd;
        if (!(words >> cmd)) continue;
        auto fail = [&](const std::string& why) {
            std::fprintf(stderr, "steps: line %d: %s\n", number, why.c_str());
            failed = true;
        };
        if (cmd == "start") {
            std::string name;
            if (started || !(words >> name)) {
                fail("start NAME must come first");
            } else {
                begin(name);
            }
            continue;
        }
        if (cmd == "file") {
            std::string cabinet, json;
            if (started || !(words >> cabinet)) {
                fail("file CABINET JSON must come before the other steps");
            } else {
                std::getline(words, json);
                h.write_save_file(cabinet, json);
            }
            continue;
        }
        begin("");
        if (cmd == "wait") {
            double ms = 0;
            if (!(words >> ms) || ms < 0) {
                fail("wait MS");
            } else {
                h.advance(ms);
            }
        } else if (cmd == "tap") {
            double x = 0, y = 0;
            if (!(words >> x >> y)) {
                fail("tap X Y");
            } else {
                h.tap(x, y);
            }
        } else if (cmd == "press") {
            std::string name;
            if (!(words >> name)) {
                fail("press NAME");
            } else if (!h.press(name)) {
                fail("no visible button " + name);
            }
        } else if (cmd == "key") {
            std::string name, phase;
            if (!(words >> name)) {
                fail("key NAME [up]");
            } else {
                words >> phase;
                bool handled = h.key(name, phase != "up");
                std::printf("key %s: %s\n", name.c_str(), handled ? "handled" : "not handled");
            }
        } else if (cmd == "suspend") {
            h.suspend();
        } else if (cmd == "resume") {
            h.resume();
        } else if (cmd == "exit") {
            h.exit();
        } else if (cmd == "picture") {
            std::string out;
            if (!(words >> out)) {
                fail("picture FILE.png");
            } else if (!h.picture(out)) {
                fail("cannot write the picture " + out);
            } else {
                std::printf("picture %s (%s)\n", out.c_str(), h.scene().c_str());
            }
        } else if (cmd == "scene") {
            std::printf("scene %s\n", h.scene().c_str());
        } else {
            fail("unknown step " + cmd);
        }
    }
    begin("");
    return failed ? 1 : 0;
}
