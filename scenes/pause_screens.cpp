/*
 * Builds the pause screen shared by three match modes, each described by one table row. The row
 * supplies the subtitle, the scene that resumes play and, for the World Cup alone, a key to write
 * once the screen is shown. Button presses come back by name and either change scene or ask the
 * app to close.
 */
#include "scenes/pause_screens.h"

#include "platform/app.h"
#include "platform/buttons.h"
#include "scenes/kit.h"
#include "scenes/tournament_file.h"

namespace scenes {

const std::array<PauseVariant, 3> kPauseVariants = {{
    {"pause", "Human vs Human", "game", nullptr},
    {"pause_comp", "Human vs Computer", "game_comp", nullptr},
    {"wc_pause", "World Cup", "wc_game", tournament_file::s_mecz_pausa_WC},
}};

const PauseVariant& pause_variant(const std::string& scene) { return kit::variant_of(kPauseVariants, scene); }

namespace {

class Pause : public kit::Screen<> {
public:
    explicit Pause(const PauseVariant& v) : Screen({.holds_music = true}), variant_(v) {}

private:
    void draw() override { draw_pause(); }

    void draw_pause() {
        background();
        title("PAUSE GAME");
        subtitle(variant_.subtitle);
        button({.name = "res", .label = "  Resume  ", .x = W() / 2, .y = H() / 2 - 100});
        button({.name = "em", .label = "  Exit to Menu  ", .x = W() / 2, .y = H() / 2});
        button({.name = "eg", .label = "  Exit Game  ", .x = W() / 2, .y = H() / 2 + 100});
    }

    void shown() override {
        // Only `wc_pause` has a key: it writes s_mecz_pausa_WC = 0, which stands until a knockout
        // result screen settles its stage or the tournament flags are reset, both writing 1.
        if (variant_.mark_paused_key) mark_match_paused();
    }

    // `on_pause_button`, after the kit's click.
    void on_button(const std::string& name) override {
        // These names must match the ones given in draw_pause(); an unmatched name does nothing.
        if (name == "res") go_to(variant_.match);
        if (name == "em") go_to("start");
        if (name == "eg") app().request_close();
    }

    // The World Cup match's own save leaves its flag alone; arriving here is
    // what marks the saved match for restore.
    void mark_match_paused() { app().store().write(settings.nazwa_save, {{variant_.mark_paused_key, 0}}); }

    // Held by reference, so the variant must outlive the screen, as the rows of kPauseVariants do.
    const PauseVariant& variant_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_pause_screen(const PauseVariant& variant) {
    return std::make_unique<Pause>(variant);
}

}  // namespace scenes
