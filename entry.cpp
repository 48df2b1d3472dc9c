#include "entry.h"

#include <iterator>
#include <memory>

#include "match/engine.h"
#include "platform/app.h"
#include "scenes/registry.h"

namespace entry {

namespace {

// One row per scene that the back key leaves: the scene and where it goes
// back to; no target closes the app.
struct BackRow {
    const char* scene;
    const char* target;
};

// A match scene goes to the pause scene that its mode record names: one
// source, so a match scene joins by its record alone.
constexpr const char* kPauseOfTheMatch = "(the match's pause scene)";

constexpr BackRow back_key_table[] = {
    {"start", nullptr},
    {"about", "start"},
    {"help", "start"},
    {"pvp_wyb", "start"},
    {"pvc_wyb", "start"},
    {"wc_wyb", "start"},
    {"pvp_wyb2", "pvp_wyb"},
    {"pvc_wyb2", "pvc_wyb"},
    {"diff_comp", "start"},
    {"wc_diff", "start"},
    {"cont", "start"},
    {"cont_comp", "start"},
    {"wc_cont", "start"},
    {"game", kPauseOfTheMatch},
    {"game_comp", kPauseOfTheMatch},
    {"wc_game", kPauseOfTheMatch},
    {"pause", "start"},
    {"pause_comp", "start"},
    {"wc_pause", "start"},
    {"koniec", "start"},
    {"koniec_comp", "start"},
    {"wc_grupa", "start"},
    {"wc_grupa_inna", "wc_grupa"},
    {"wc_koniec", "wc_grupa"},
    {"wc_jedczwa", "wc_grupa"},
    {"wc_koniec2", "wc_grupa"},
    {"wc_semi", "wc_grupa"},
    {"wc_koniec_smi", "wc_grupa"},
    {"wc_ft", "wc_grupa"},
    {"wc_koniec_ft", "wc_grupa"},
};
static_assert(std::size(back_key_table) == 30);

constexpr double kLockMs = 1000;
constexpr int kBackMoveMs = 400;

const BackRow* row_of(const std::string& full_name) {
    for (const BackRow& r : back_key_table) {
        if (scenes::full(r.scene) == full_name) return &r;
    }
    return nullptr;
}

// The back key's state for the whole run, shared by the listener and its
// unlock timer.
struct BackKey {
    platform::App& app;
    int back_key_lock = 0;

    void go_back_to(const std::string& full_name) { app.scenes().go_to(full_name, "zoomInOutFade", kBackMoveMs); }

    // The full name of the scene the row goes back to; empty when there is none.
    std::string target_of(const BackRow& row) const {
        if (row.target != kPauseOfTheMatch) return scenes::full(row.target);
        const auto* shown = dynamic_cast<const match::MatchScene*>(app.scenes().current());
        return shown ? shown->mode().pause_scene : std::string();
    }

    void unlock_back_key() { back_key_lock = 0; }

    bool on_key(const platform::KeyEvent& e, const std::shared_ptr<BackKey>& self) {
        // A press is a key going down, not one held down repeating itself.
        const bool back_press =
            e.down && !e.repeat && (e.name == "back" || (e.name == "b" && app.environment() == "simulator"));
        const BackRow* row = row_of(app.scenes().current_name());
        // During a move the player has not yet seen where he is going.
        if (!back_press || !row || back_key_lock != 0 || app.scenes().in_transition()) return false;
        const std::string target = row->target ? target_of(*row) : std::string();
        if (row->target && target.empty()) return false;  // a match scene without its record
        back_key_lock = 1;
        app.timers().after(kLockMs, [self] { self->unlock_back_key(); });
        if (row->target) {
            go_back_to(target);
        } else {
            app.request_close();
        }
        return true;
    }
};

void install_back_key(platform::App& app) {
    auto state = std::make_shared<BackKey>(BackKey{app});
    state->back_key_lock = 0;
    app.set_key_listener([state](const platform::KeyEvent& e) { return state->on_key(e, state); });
}

}  // namespace

void install(platform::App& app) {
    scenes::register_all(app.scenes());
    install_back_key(app);
}

void start(platform::App& app) {
    scenes::register_all(app.scenes());
    app.hide_status_bar();
    app.scenes().go_to(scenes::full("splash"));
    install_back_key(app);
    app.pump();
}

}  // namespace entry
