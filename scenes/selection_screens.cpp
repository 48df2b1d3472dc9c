/*
 * Draws a grid of nations and records the one pressed, with one class serving five screens through
 * a table row. A nation's number ties everything together: less one it indexes kGrid for position,
 * button name and spacing, and it looks up the name and flag file in the nation table. Each press
 * runs through on_button, which updates the choice, writes it to the store and only then opens
 * another scene.
 */
#include "scenes/selection_screens.h"

#include "match/nations.h"
#include "platform/app.h"
#include "platform/buttons.h"
#include "scenes/kit.h"

namespace scenes {

// scene, heading, flag set to 1, nation key, default team, "   <   " opens, gold "   Play   ", forward opens,
// the computer's picture
const std::array<SelectionVariant, 5> kSelectionVariants = {{
    {"pvp_wyb", "Human 1 :", "s_odnowa", "nr_druzyny", 1, "start", false, "pvp_wyb2", false},
    {"pvp_wyb2", "Human 2 :", "s_odnowa", "nr_druzyny2", 2, "pvp_wyb", true, "game", false},
    {"pvc_wyb", "Human :", "s_odnowaS2", "nr_druzynyS2", 1, "start", false, "pvc_wyb2", false},
    {"pvc_wyb2", "Computer :", "s_odnowaS2", "nr_druzyny2S2", 2, "pvc_wyb", true, "game_comp", true},
    {"wc_wyb", "Human :", "s_odnowa_WC", "s_dr1_WC", 1, "start", false, "wc_grupa", false},
}};

const SelectionVariant& selection_variant(const std::string& scene) { return kit::variant_of(kSelectionVariants, scene); }

namespace {

// By nation number. Rows 1..4 read 1 2 3 4 / 5 8 9 10 / 6 11 12 13 / 7 14 15 16.
constexpr std::array<GridCell, match::kNationCount> kGrid = {{
    {"pol", 2, 40, 1, 1},
    {"ger", 0, 40, 1, 2},
    {"spa", 3, 40, 1, 3},
    {"fra", 2, 40, 1, 4},
    {"bra", 2, 40, 2, 1},
    {"arg", 0, 35, 3, 1},
    {"ita", 4, 40, 4, 1},
    {"por", 0, 40, 2, 2},
    {"usa", 4, 40, 2, 3},
    {"wal", 3, 40, 2, 4},
    {"eng", 3, 40, 3, 2},
    {"col", 3, 40, 3, 3},
    {"gha", 3, 40, 3, 4},
    {"kor", 2, 30, 4, 2},
    {"jap", 3, 40, 4, 3},
    {"aus", 1, 40, 4, 4},
}};

// Columns are 300 apart and rows 140; a cell's column and row count from 1, hence the "- 1" at
// each lookup. Nation 6, in row 3 and column 1, has its flag at W/2 - 450, H/2 + 40 and its button
// at H/2 + 100.
constexpr double kColumnX[] = {-450, -150, 150, 450};  // from W/2
constexpr double kFlagY[] = {-240, -100, 40, 180};     // from H/2; buttons 60 lower
constexpr double kButtonBelowFlag = 60;
constexpr double kTitleSize = 65;

// The variant's row holds the names of its two keys.
class Selection : public kit::Screen<> {
public:
    // Keeps a reference to the row, so the row must outlive the screen, as those of
    // kSelectionVariants do.
    explicit Selection(const SelectionVariant& v) : variant_(v), chosen_team_(v.default_team) {}

private:
    void draw() override {
        draw_selection();
        draw_team_buttons();
    }

    // Bottom up: background, the computer's picture, flags, the two texts (the buttons follow).
    void draw_selection() {
        background();
        if (variant_.computer) {
            platform::Image* pc = platform::new_image(view(), "images/komputer.png", W() / 2 - 450, 70);
            pc->name = "computer";
            pc->xscale = pc->yscale = 0.7;
        }
        for (int n = 1; n <= match::kNationCount; ++n) {
            const GridCell& g = kGrid[n - 1];
            platform::Image* flag =
                platform::new_image(view(), flag_file(n), W() / 2 + kColumnX[g.column - 1], H() / 2 + kFlagY[g.row - 1]);
            // The prefix keeps the flag's name apart from its button's: "flag_pol" beside "pol".
            flag->name = std::string("flag_") + g.button;
        }
        heading_text_ = text(variant_.heading, W() / 2 - 200, 70, kTitleSize);
        // Must start empty: on_button takes an empty name to mean that no nation has been pressed
        // yet.
        chosen_name_text_ = text("", W() / 2 + (variant_.computer ? 250 : 200), 70, kTitleSize);
        heading_text_->name = "heading_text";
        chosen_name_text_->name = "chosen_name_text";
    }

    void draw_team_buttons() {
        // The button's name is how on_button finds the nation number again, so the names in kGrid
        // must differ from one another and from "pre" and "nex".
        for (int n = 1; n <= match::kNationCount; ++n) {
            const GridCell& g = kGrid[n - 1];
            button({.name = g.button,
                    .label = grid_label(n),
                    .x = W() / 2 + kColumnX[g.column - 1],
                    .y = H() / 2 + kFlagY[g.row - 1] + kButtonBelowFlag,
                    .width = kit::kNarrowButton,
                    .label_size = double(g.label_size)});
        }
        button({.name = "pre", .label = "   <   ", .x = W() / 2 - 150, .y = H() - 60, .width = kit::kNarrowButton});
        button({.name = "nex",
                .label = variant_.play ? "   Play   " : "   >   ",
                .x = W() / 2 + 150,
                .y = H() - 60,
                .width = kit::kNarrowButton,
                .forward = variant_.play});
    }

    // `on_team_button`, after the kit's click. Every press records the choice
    // first, so it is on record however the screen is left.
    void on_button(const std::string& name) override {
        // "pre" and "nex" match no cell, so they leave the choice and the name shown as they were.
        for (int n = 1; n <= match::kNationCount; ++n) {
            if (name == kGrid[n - 1].button) {
                chosen_team_ = n;
                chosen_name_text_->set_text(match::nation_name_capitals(n));
            }
        }
        // Before the first nation is pressed this writes the default team, even when "nex" then
        // stays on the screen.
        save_team_choice();
        if (name == "pre") go_to(variant_.back);
        // Tests the name shown, not chosen_team: a nation must be pressed on this visit.
        if (name == "nex" && !chosen_name_text_->text().empty()) go_to(variant_.forward);
    }

    // The start menu offers a stored match only while its flag is 0, so the 1 written here
    // withdraws that offer, even if the user just goes back.
    void save_team_choice() {
        app().store().write(settings.nazwa_save, {{variant_.flag_key, 1}, {variant_.nation_key, chosen_team_}});
    }

    const SelectionVariant& variant_;
    int chosen_team_;
    platform::Text* heading_text_ = nullptr;
    // Null until draw_selection runs; on_button uses it unchecked, so presses may come only after
    // draw().
    platform::Text* chosen_name_text_ = nullptr;
};

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run.
const GridCell* grid_cell(int nation) {
    return nation >= 1 && nation <= match::kNationCount ? &kGrid[nation - 1] : nullptr;
}

// The blanks come from kGrid and the name from the nation table; a number that either one lacks
// gives an empty label.
std::string grid_label(int nation) {
    const GridCell* g = grid_cell(nation);
    const match::NationRow* row = match::nation_row(nation);
    if (!g || !row) return {};
    const std::string blanks(g->blanks, ' ');
    return blanks + row->nazwa_druz + blanks;
}

// Goes by the nation table's flag_code, which need not equal the button's name in kGrid. An
// unknown nation gives an empty path.
std::string flag_file(int nation) {
    const match::NationRow* row = match::nation_row(nation);
    return row ? std::string("images/") + row->flag_code + ".png" : std::string();
}

std::unique_ptr<platform::Scene> make_selection(const SelectionVariant& variant) {
    return std::make_unique<Selection>(variant);
}

}  // namespace scenes
