/*
 * Records a level and moves on, with one screen class serving both rows of kDifficultyVariants.
 * The row supplies the subtitle, the store key for the level and the scene that follows. A press
 * on either button does both steps at once, so there is no separate confirmation.
 */
#include "scenes/difficulty_screens.h"

#include "platform/app.h"
#include "platform/buttons.h"
#include "scenes/kit.h"

namespace scenes {

const std::array<DifficultyVariant, 2> kDifficultyVariants = {{
    {"diff_comp", "Human vs Computer", "s_diff_level", "pvc_wyb"},
    {"wc_diff", "World Cup", "s_diff_levelWC", "wc_wyb"},
}};

const DifficultyVariant& difficulty_variant(const std::string& scene) { return kit::variant_of(kDifficultyVariants, scene); }

namespace {

class Difficulty : public kit::Screen<> {
public:
    explicit Difficulty(const DifficultyVariant& v) : variant_(v) {}

private:
    void draw() override { draw_difficulty(); }

    void draw_difficulty() {
        background();
        title("Difficulty level");
        subtitle(variant_.subtitle);
        button({.name = "easy", .label = "  Easy  ", .x = W() / 2, .y = H() / 2 - 100});
        button({.name = "hard", .label = "  Hard  ", .x = W() / 2, .y = H() / 2});
    }

    // `on_difficulty_button`, after the kit's click: the write comes before the move.
    void on_button(const std::string& name) override {
        // Two buttons exist, so a name other than "easy" counts as hard; a third button would need
        // its own case.
        save_difficulty(name == "easy" ? kEasy : kHard);
        go_to(variant_.next);
    }

    void save_difficulty(int level) { app().store().write(settings.nazwa_save, {{variant_.diff_key, level}}); }

    // Refers to a row that must live as long as the screen.
    const DifficultyVariant& variant_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_difficulty(const DifficultyVariant& variant) {
    return std::make_unique<Difficulty>(variant);
}

}  // namespace scenes
