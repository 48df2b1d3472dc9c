// The about screen: a title and a few words about the game.
#include "scenes/info_screen.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

const char* const about_text = "I create this game in order to \n   play football with my sons :)\n   ";

class About final : public InfoScreen {
    void draw() override { draw_about(); }

    void draw_about() {
        background();
        text("About", W() / 2, H() / 2 - 180, 65);
        text(about_text, W() / 2, H() / 2 + 100, 30, W() - 100, 400);
        text("Tap anywhere", W() / 2, H() / 2 + 250, 30);
    }
};

}  // namespace

std::unique_ptr<platform::Scene> make_about() { return std::make_unique<About>(); }

}  // namespace scenes
