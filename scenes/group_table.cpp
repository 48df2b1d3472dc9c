#include "scenes/group_table.h"

#include "platform/app.h"
#include "scenes/kit.h"
#include "scenes/tournament_look.h"

namespace scenes::group_table {

namespace {

constexpr double kTitleY = 50;
constexpr double kTitleSize = 55;
constexpr double kGroupWordSize = 45;
constexpr double kLetterSize = 35;

// The panel's top line and its four rows.
constexpr double kTopLineY = kPanelTop + 40;
constexpr double kFirstRowY = kPanelTop + 110;
constexpr double kRowStep = 65;
// Columns of a row, from the panel's left edge.
constexpr double kNumberLeft = 20;
constexpr double kFlagX = 110;
constexpr double kFlagScale = 0.7;  // 63 x 42: the rows are 65 apart
constexpr double kNameLeft = 155;
constexpr double kPointsX = 440;
// The goals: one digit stands centred at kPlusX and at kMinusX; more digits
// grow away from the dash, so that its spaces on both sides stay the same.
constexpr double kPlusX = 495;
constexpr double kDashX = 530;
constexpr double kMinusX = 565;
constexpr double kHalfDigit = 12;  // a digit is 23 to 26 wide at size 35

// The fixture list: three blocks of two lines.
constexpr double kFirstLineY = 140;
constexpr double kLineStep = 50;
// Counted from one block's first line to the next: lines at 140 and 190, then 265 and 315, then
// 390 and 440.
constexpr double kBlockStep = 125;
constexpr double kGoalsFromColon = 40;
constexpr double kNameFromColon = 75;
// A line with the longest name ("Korea Rep.", 208 wide at size 35) on both
// sides, and its margin from the panel and from the screen's edge.
constexpr double kLongestName = 210;
constexpr double kListWidth = 2 * (kNameFromColon + kLongestName);
constexpr double kListMargin = 15;

// Where the room right of the panel is narrower than a line (4:3 displays),
// the list's texts and spacing shrink together so that every line fits.
double fit_to_room(double content_w) {
    // A width of 1024 leaves 1024 - 630 - 30 = 364 for a line of 570, so the scale is about 0.64;
    // from 1230 up it is 1.
    const double room = content_w - (kPanelLeft + kPanelW) - 2 * kListMargin;
    return room >= kListWidth ? 1.0 : room / kListWidth;
}

std::string row_key(const char* what, int row) { return std::string(what) + std::to_string(row); }

// tx_r<matchday>_d<1-4>: d1 and d2 are the first fixture of the matchday, d3 and d4 the second.
std::string line_key(int fixture, bool left) {
    // Fixture 4, right side: matchday (4 + 1) / 2 = 2, side 3 + 1 = 4, giving tx_r2_d4.
    const int matchday = (fixture + 1) / 2;
    const int side = (fixture % 2 == 1 ? 1 : 3) + (left ? 0 : 1);
    return "tx_r" + std::to_string(matchday) + "_d" + std::to_string(side);
}

}  // namespace

View::View(platform::Group& view, const platform::App& app, const std::array<platform::Color, 4>& row_colours)
    : view_(view),
      fixtures_x_((kPanelLeft + kPanelW + app.content().width) / 2),
      list_fit_(fit_to_room(app.content().width)) {
    const kit::ui_colors colours = kit::menu_colors();
    kit::background(view, app, colours.back());
    text("tx_napis1", "Group stage", app.content().cx(), kTitleY, kTitleSize);

    platform::Rect* panel =
        platform::new_rect(view, kPanelLeft + kPanelW / 2, kPanelTop + kPanelH / 2, kPanelW, kPanelH);
    panel->name = "panel";
    panel->fill = kPanelFill;
    panel->stroke = kWhite;
    panel->stroke_width = kPanelBorder;

    text("tx_group", "Group", kPanelLeft + kPanelW / 2 + 20, kTopLineY, kGroupWordSize, 1);
    letter_ = text("tx_nr_grupy", "", kPanelLeft + kPanelW / 2 + 40, kTopLineY, kLetterSize, 0);

    for (int r = 1; r <= worldcup::kPlaces; ++r) {
        const double y = kFirstRowY + kRowStep * (r - 1);
        const double x0 = kPanelLeft;
        text(row_key("tx_nr_d", r), std::to_string(r) + ".", x0 + kNumberLeft, y, kTextSize, 0);
        Row& row = rows_[static_cast<std::size_t>(r - 1)];
        row.y = y;
        row.name = text(row_key("tx_druzyna", r), "", x0 + kNameLeft, y, kTextSize, 0);
        row.name->color = row_colours[static_cast<std::size_t>(r - 1)];
        row.points = text(row_key("tx_punkty_d", r), "", x0 + kPointsX, y, kTextSize);
        row.plus = text(row_key("tx_bramkiplus_d", r), "", x0 + kPlusX + kHalfDigit, y, kTextSize, 1);
        text(row_key("tx_kreska_d", r), "-", x0 + kDashX, y, kTextSize);
        row.minus = text(row_key("tx_bramkiminus_d", r), "", x0 + kMinusX - kHalfDigit, y, kTextSize, 0);
    }

    for (int f = 1; f <= worldcup::kFixtures; ++f) {
        const int block = (f - 1) / 2;
        const double y = kFirstLineY + kBlockStep * block + kLineStep * ((f - 1) % 2);
        const double cx = fixtures_x_, fit = list_fit_, size = list_size();
        Line& line = lines_[static_cast<std::size_t>(f - 1)];
        line.left = text(line_key(f, true), "", cx - kNameFromColon * fit, y, size, 1);
        line.left_goals = text(line_key(f, true) + "_b", "", cx - kGoalsFromColon * fit, y, size);
        text(row_key("tx_dw_f", f), ":", cx, y, size);
        line.right_goals = text(line_key(f, false) + "_b", "", cx + kGoalsFromColon * fit, y, size);
        line.right = text(line_key(f, false), "", cx + kNameFromColon * fit, y, size, 0);
    }
}

// The result is a plain pointer to a text placed in view_, so the rows and lines that keep it are
// usable only while that text exists.
platform::Text* View::text(const std::string& name, const std::string& s, double x, double y, double size,
                           double anchor_x) {
    platform::Text* t = kit::text(view_, s, x, y, size, kWhite);
    t->name = name;
    t->anchor_x = anchor_x;
    return t;
}

void View::show_letter(int group) { letter_->set_text(worldcup::group_letter(group)); }

// Meant for one call per view: texts are overwritten, but each call adds new flag images, and a
// name turned gold keeps that colour.
void View::show_table(const worldcup::group_table& table, int gold_nation) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const worldcup::standing_row& s = table[i];
        Row& row = rows_[i];
        row.name->set_text(tournament_look::nation_name(s.ix));
        if (gold_nation != 0 && s.ix == gold_nation) row.name->color = kit::kGold;
        row.points->set_text(std::to_string(s.punkty));
        row.plus->set_text(std::to_string(s.br_pl));
        row.minus->set_text(std::to_string(s.br_mi));
        const std::string flag = tournament_look::flag_image_path(s.ix);
        // Comes after the texts, so a nation with no flag path still gets the rest of its row.
        if (flag.empty()) continue;
        platform::Image* im = platform::new_image(view_, flag, kPanelLeft + kFlagX, row.y);
        im->xscale = im->yscale = kFlagScale;
        im->name = "flag_d" + std::to_string(i + 1);
    }
}

void View::show_fixtures(const worldcup::groups& g, int group, const worldcup::group_results& results) {
    for (int f = 1; f <= worldcup::kFixtures; ++f) {
        // The fixture holds places within the group; g.at() turns a place into the nation that has
        // it.
        const worldcup::fixture& places = worldcup::fixture_of(f);
        const auto i = static_cast<std::size_t>(f - 1);
        Line& line = lines_[i];
        line.left->set_text(tournament_look::nation_name(g.at(group, places.left)));
        line.right->set_text(tournament_look::nation_name(g.at(group, places.right)));
        // The names are set by now; the goals of an unplayed fixture keep the empty text from the
        // constructor, leaving the bare colon.
        if (!results.played(f)) continue;
        line.left_goals->set_text(std::to_string(results.bramki_lewe[i]));
        line.right_goals->set_text(std::to_string(results.bramki_prawe[i]));
    }
}

}  // namespace scenes::group_table
