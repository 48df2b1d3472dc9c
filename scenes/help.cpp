// The help screen: one picture that fills the screen but for its margins.
#include "scenes/info_screen.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

class Help final : public InfoScreen {
    void draw() override { draw_help(); }

    void draw_help() {
        background();
        platform::Image* im = platform::new_image_sized(view(), "images/help.png", W() - 50, H() - 75, 25, 25);
        im->name = "help";
        im->anchor_x = im->anchor_y = 0;  // placed by its top-left corner
        text("Tap anywhere", W() / 2, H() - 25, 30);
    }
};

}  // namespace

std::unique_ptr<platform::Scene> make_help() { return std::make_unique<Help>(); }

}  // namespace scenes
