#include "scenes/knockout_frame.h"

#include <array>

#include "platform/app.h"
#include "platform/display.h"
#include "scenes/tournament_file.h"
#include "scenes/tournament_look.h"

namespace scenes::knockout {

namespace {

constexpr double kNameSize = 40;
constexpr double kButtonsY = 40;         // from the bottom edge
constexpr double kButtonsApart = 150;    // each button's centre from W/2
constexpr double kFlagInset = 75;        // a flag's centre from its edge of the screen
constexpr double kFlagHalfWidth = 45;    // the flags are 90 x 60
constexpr double kGoalsFromCentre = 80;  // a side's goals from the ":"
constexpr double kNameInner = 140;       // a name ends this far from the ":" at most

// The pairing screens' one column of places; the quarter- and semi-final
// result screens use it too.
constexpr double kFirstRowY = 270;
constexpr double kRowStep = 90;
// The final-stage result screen sets its lines closer, "Final" in the
// subtitle's place, to leave room for the podium.
constexpr double kLabelY = 150;
constexpr double kCloseStep = 66;

// The podium's columns, from W/2: the place texts' left edge, the names' left edge.
constexpr double kPlaceLeft = -280;
constexpr double kNameLeft = -60;

}  // namespace

using tournament_look::flag_image_path;
using tournament_look::nation_name;

void Frame::draw_knockout_screen(const char* subtitle_text, const forward_button& forward) {
    background();
    title("World CUP")->name = "title";
    if (subtitle_text) subtitle(subtitle_text)->name = "subtitle";
    const double y = H() - kButtonsY;
    button({.name = "pre", .label = "   <   ", .x = W() / 2 - kButtonsApart, .y = y, .width = 200, .label_size = 35});
    button({.name = "nex",
            .label = forward.label,
            .x = W() / 2 + kButtonsApart,
            .y = y,
            .width = forward.gold ? kit::kNarrowButton : 200,
            .forward = forward.gold,
            .label_size = forward.gold ? kit::kLabelSize : 35});
}

void Frame::draw_ties(std::span<const worldcup::knockout_tie> ties, const tie_layout& layout, int user_nation) {
    const bool final_stage = layout.subtitle == nullptr;
    // Places of the rows and of the final stage's two labels.
    std::array<double, worldcup::kQuarterFinals> row_y{};
    double final_label_y = 0, third_label_y = 0;
    if (!final_stage) {
        for (std::size_t i = 0; i < row_y.size(); ++i) row_y[i] = kFirstRowY + kRowStep * double(i);
    } else if (!layout.goals) {
        final_label_y = kFirstRowY;
        row_y[0] = kFirstRowY + kRowStep;
        third_label_y = kFirstRowY + 3 * kRowStep;
        row_y[1] = kFirstRowY + 4 * kRowStep;
    } else {
        final_label_y = kLabelY;
        row_y[0] = kLabelY + kCloseStep;
        third_label_y = kLabelY + 2 * kCloseStep;
        row_y[1] = kLabelY + 3 * kCloseStep;
    }
    if (final_stage) {
        text("Final", W() / 2, final_label_y, kNameSize)->name = "label_final";
        text("3 place", W() / 2, third_label_y, kNameSize)->name = "label_third";
    }

    // An unknown user's nation has an empty name, and so has every side
    // with no nation: neither is gold.
    const std::string user_name = nation_name(user_nation);
    const double cx = W() / 2;
    const double name_offset = (cx - kFlagInset - kFlagHalfWidth + kNameInner) / 2;  // from the ":"
    for (std::size_t i = 0; i < ties.size() && i < row_y.size(); ++i) {
        const worldcup::knockout_tie& tie = ties[i];
        const double y = row_y[i];
        const std::string row = "tie" + std::to_string(i + 1);
        text(":", cx, y, kNameSize)->name = row + "_colon";
        const struct {
            const char* side;
            int nation;
            int goals;
            double sign;  // -1 left of the ":", +1 right of it
        } sides[] = {{"left", tie.nation_left, tie.goals_left, -1}, {"right", tie.nation_right, tie.goals_right, 1}};
        for (const auto& s : sides) {
            const std::string prefix = row + "_" + s.side;
            const std::string name = nation_name(s.nation);
            platform::Text* t = text(name, cx + s.sign * name_offset, y, kNameSize);
            t->name = prefix + "_name";
            if (!name.empty() && name == user_name) t->color = kit::kGold;
            if (layout.goals) text(std::to_string(s.goals), cx + s.sign * kGoalsFromCentre, y, kNameSize)->name =
                prefix + "_goals";
            const std::string flag = flag_image_path(s.nation);
            if (!flag.empty()) {
                const double x = s.sign < 0 ? kFlagInset : W() - kFlagInset;
                platform::new_image(view(), flag, x, y)->name = prefix + "_flag";
            }
        }
    }
}

void Frame::draw_podium(const worldcup::final_stage& finals) {
    const worldcup::podium p = worldcup::podium_of(finals);
    const int places[] = {p.first, p.second, p.third};
    const double top = kLabelY + 6 * kCloseStep;  // three steps under the third-place row
    const double cx = W() / 2;
    for (int i = 0; i < 3; ++i) {
        const double y = top + kCloseStep * i;
        const std::string row = "podium" + std::to_string(i + 1);
        platform::Text* place = text(std::to_string(i + 1) + ".", cx + kPlaceLeft, y, kNameSize);
        place->anchor_x = 0;
        place->name = row + "_place";
        const std::string flag = flag_image_path(places[i]);
        if (!flag.empty()) platform::new_image(view(), flag, cx + (kPlaceLeft + kNameLeft) / 2, y)->name = row + "_flag";
        platform::Text* name = text(nation_name(places[i]), cx + kNameLeft, y, kNameSize);
        name->anchor_x = 0;
        name->name = row + "_name";
    }
}

int Frame::read_user_nation() {
    platform::Store& store = app().store();
    if (!store.read(tournament_file::nazwa_save)) return 1;
    return tournament_file::read_nation(store, tournament_file::s_dr1_WC).value_or(0);
}

}  // namespace scenes::knockout
