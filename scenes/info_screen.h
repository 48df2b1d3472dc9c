#pragma once
// What the about and help screens share: the kit's look without its sounds
// or store, and a tap anywhere, once shown, goes back to the start menu.
#include "scenes/kit.h"

namespace scenes {

class InfoScreen : public kit::Screen<> {
public:
    InfoScreen() : kit::Screen<>(kit::look{kit::menu_colors(), false, false}) {}

    // show "did": the tap listener first, then the removal of the previous scene.
    void show(platform::Phase phase) override;
    // hide "will": no more taps.
    void hide(platform::Phase phase) override;

private:
    void add_tap_listener();
    bool tap_listener(const platform::TapEvent&);
};

}  // namespace scenes
