#include "match/formations.h"

namespace match {

SideLists Formations::side(int team) {
    if (team == 2)
        return {home_x_2, home_y_2, swing_range_2, ruch_2, goradol2, pred_mag_2, silaX_2, kick_vy_extra_2};
    return {home_x_1, home_y_1, swing_range_1, ruch_1, goradol1, pred_mag_1, silaX_1, kick_vy_extra_1};
}

void reset_formations(Formations&, double, double) {}
bool set_team1_formation(Formations&, int, double, double) { return false; }
bool set_team2_formation(Formations&, int, double, double) { return false; }

}  // namespace match
