#pragma once
// One group on screen, as the group screen and the other-group screen both
// show it: the title "Group stage", the orange panel with the group letter
// and the table (flag, name, points, goals scored "-" conceded), and to its
// right the six fixtures in three matchdays with the goals of those played.
#include <array>
#include <string>

#include "platform/color.h"
#include "platform/display.h"
#include "worldcup/records.h"
#include "worldcup/standings.h"

namespace platform {
class App;
}

namespace scenes::group_table {

inline constexpr platform::Color kWhite{255, 255, 255, 255};
inline constexpr platform::Color kPaleGreen{152, 251, 152, 255};  // the two places that go through
// The orange panel behind a group's nations, with its white border.
inline constexpr platform::Color kPanelFill{205, 133, 0, 255};
inline constexpr double kPanelBorder = 4;

// Where the panel, the fixture list and the buttons under the panel stand.
inline constexpr double kPanelLeft = 30;
inline constexpr double kPanelTop = 105;
inline constexpr double kPanelW = 600;
inline constexpr double kPanelH = 350;
inline constexpr double kTextSize = 35;

class View {
public:
    // Draws the fixed parts: background, title, panel, row numbers and the
    // empty texts of the table and the fixture list. Row names take
    // `row_colours` (1 to 4 from the top).
    View(platform::Group& view, const platform::App& app, const std::array<platform::Color, 4>& row_colours);

    // The letter beside "Group".
    void show_letter(int group);
    // Rows 1-4 from `table` in standings order; the row holding `gold_nation`
    // (0: none) gets its name in gold.
    void show_table(const worldcup::group_table& table, int gold_nation = 0);
    // Fixture f of `group` on line f: the names of its two nations, and its
    // goals only once it has been played.
    void show_fixtures(const worldcup::groups& g, int group, const worldcup::group_results& results);

    // The centre of the fixture list, and the text size and scale of the
    // list, for what a screen puts under it.
    double fixtures_x() const { return fixtures_x_; }
    double list_size() const { return kTextSize * list_fit_; }
    double list_fit() const { return list_fit_; }

private:
    struct Row {
        platform::Text* name;
        platform::Text* points;
        platform::Text* plus;
        platform::Text* minus;
        double y;
    };
    struct Line {
        platform::Text* left;
        platform::Text* left_goals;
        platform::Text* right_goals;
        platform::Text* right;
    };

    platform::Text* text(const std::string& name, const std::string& s, double x, double y, double size,
                         double anchor_x = 0.5);

    platform::Group& view_;
    double fixtures_x_;
    double list_fit_;  // 1, or less where the room right of the panel is too narrow
    platform::Text* letter_ = nullptr;
    std::array<Row, worldcup::kPlaces> rows_{};
    std::array<Line, worldcup::kFixtures> lines_{};
};

}  // namespace scenes::group_table
