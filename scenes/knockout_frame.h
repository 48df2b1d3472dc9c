#pragma once
// The knockout frame: the one layout of the six knockout screens (the three
// pairing screens and the three result screens). Background, the title
// "World CUP", the stage's subtitle, one row per tie (flag, name, and on the
// result screens the goals, either side of ":"), the user's nation in gold,
// and "   <   " with the forward button at the bottom.
#include <span>
#include <string>

#include "platform/color.h"
#include "scenes/kit.h"
#include "worldcup/records.h"

namespace scenes::knockout {

// How a screen lays its ties out: the subtitle (none on the final stage,
// which labels its two rows "Final" and "3 place" instead), and where the
// rows stand.
struct tie_layout {
    const char* subtitle;  // null: the final stage
    bool goals;            // result screens show each tie's goals
};

// The forward button: "   Play   " and "   End   " are gold, 215 wide, label
// 40; "   1/2   " and "   Finals   " white, 200 wide, label 35 like "   <   ".
struct forward_button {
    const char* label;
    bool gold;
};

// A knockout screen: the kit's menu screen with the frame's drawing.
class Frame : public kit::Screen<> {
public:
    explicit Frame(kit::look l) : Screen(l) {}

protected:
    // Background, title, subtitle (when any) and the two buttons.
    void draw_knockout_screen(const char* subtitle, const forward_button& forward);
    // The rows of `ties` (and the final stage's labels) at the layout's
    // places; every side whose name is the user's nation's is gold.
    void draw_ties(std::span<const worldcup::knockout_tie> ties, const tie_layout& layout, int user_nation);
    // The podium of a settled final stage, under its rows.
    void draw_podium(const worldcup::final_stage& finals);

    // `user_nation` as the tournament screens read it: s_dr1_WC when the main
    // cabinet loads (0, no nation, when it lacks a valid one); 1 when it does not.
    int read_user_nation();
};

}  // namespace scenes::knockout
