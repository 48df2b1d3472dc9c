/*
 * Offers a saved match to resume or drop, with one screen class driven by a row of
 * kContinueVariants. Drawing reads the stored score through the row's keys, and the two buttons
 * lead to the row's match or set-up scene. The new-game path first sets the row's flag in the
 * store.
 */
#include "scenes/continue_screens.h"

#include "platform/app.h"
#include "platform/buttons.h"
#include "scenes/kit.h"

namespace scenes {

const std::array<ContinueVariant, 2> kContinueVariants = {{
    {"cont", "Human vs Human", {"nr_druzyny", "nr_druzyny2", "gole1", "gole2"}, "s_odnowa", "game", "pvp_wyb"},
    {"cont_comp", "Human vs Computer", {"nr_druzynyS2", "nr_druzyny2S2", "gole1S2", "gole2S2"}, "s_odnowaS2",
     "game_comp", "diff_comp"},
}};

const ContinueVariant& continue_variant(const std::string& scene) { return kit::variant_of(kContinueVariants, scene); }

namespace {

class Continue : public kit::Screen<> {
public:
    explicit Continue(const ContinueVariant& v) : variant_(v) {}

private:
    void draw() override {
        draw_continue();
        show_saved_match();
    }

    void draw_continue() {
        background();
        title("CONTINUE GAME");
        subtitle(variant_.subtitle);
        button({.name = "con", .label = "  Continue  ", .x = W() / 2, .y = H() / 2});
        button({.name = "ng", .label = "  New Game  ", .x = W() / 2, .y = H() / 2 + 100});
    }

    // Unlike the result screens, the whole row stays white.
    void show_saved_match() {
        const SavedScore score = read_saved_score(app().store(), settings.nazwa_save, variant_.keys);
        draw_score_row(view(), W(), H() / 2 - 130, score);
    }

    // `on_continue_button`, after the kit's click.
    void on_button(const std::string& name) override {
        if (name == "con") go_to(variant_.match);
        if (name == "ng") {
            // The flag goes to the store before the scene changes; write() reports no result, so
            // the move happens even if the save failed.
            app().store().write(settings.nazwa_save, {{variant_.flag_key, 1}});
            go_to(variant_.setup);
        }
    }

    // Held by reference, so the variant must outlive the screen; entries of the constant table do.
    const ContinueVariant& variant_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_continue(const ContinueVariant& variant) {
    return std::make_unique<Continue>(variant);
}

}  // namespace scenes
