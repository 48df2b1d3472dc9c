#include "scenes/info_screen.h"

namespace scenes {

void InfoScreen::show(platform::Phase phase) {
    if (phase != platform::Phase::Did) return;
    add_tap_listener();
    kit::remove_previous(app());
}

void InfoScreen::hide(platform::Phase phase) {
    if (phase == platform::Phase::Will) view().on_tap = nullptr;
}

// The view is a group whose background covers the screen, so the tap lands
// on it from anywhere: title, text, image and "Tap anywhere" included.
void InfoScreen::add_tap_listener() {
    view().on_tap = [this](const platform::TapEvent& e) { return tap_listener(e); };
}

bool InfoScreen::tap_listener(const platform::TapEvent&) {
    go_to("start", kit::kBackMoveMs);
    return true;
}

}  // namespace scenes
