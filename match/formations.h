#pragma once
// Where each nation's players stand and how they swing and kick. All lists are
// indexed by player number 1..11 (index 0 unused); positions are content units
// of an area w wide and h high, so a formation follows the window's width.
#include <array>

namespace match {

using PlayerList = std::array<double, 12>;
using StepList = std::array<int, 12>;

// One side's eight lists. Only `goradol` changes during play (the swing flips it).
struct SideLists {
    PlayerList& home_x;         // x of the player's line
    PlayerList& home_y;         // middle of his swing and height of his ball spot
    PlayerList& swing_range;    // half the height of his swing
    StepList& ruch;             // step per frame, positive
    StepList& goradol;          // current signed step: +ruch moving down, -ruch moving up
    PlayerList& pred_mag;       // catch threshold, units/s
    PlayerList& silaX;          // horizontal kick velocity, units/s
    PlayerList& kick_vy_extra;  // extra vertical kick speed, units/s
};

// Both sides' lists under the names the rest of the match uses.
struct Formations {
    PlayerList home_x_1{}, home_x_2{};
    PlayerList home_y_1{}, home_y_2{};
    PlayerList swing_range_1{}, swing_range_2{};
    StepList ruch_1{}, ruch_2{};
    StepList goradol1{}, goradol2{};
    PlayerList pred_mag_1{}, pred_mag_2{};
    PlayerList silaX_1{}, silaX_2{};
    PlayerList kick_vy_extra_1{}, kick_vy_extra_2{};

    // Team 1 or 2's lists, so code that treats both sides alike is written once.
    // Any team other than 2 gives team 1.
    SideLists side(int team);
};

// The generic values both sides take when the match scene is created; they stay
// for a side whose nation is missing or outside 1..16.
void reset_formations(Formations& f, double w, double h);

// `set_team1_formation` / `set_team2_formation`: a nation 1..16 replaces that
// side's eight lists (team 2 the mirror of team 1 about x = w/2) and returns
// true; any other number changes nothing and returns false.
bool set_team1_formation(Formations& f, int nation, double w, double h);
bool set_team2_formation(Formations& f, int nation, double w, double h);

}  // namespace match
