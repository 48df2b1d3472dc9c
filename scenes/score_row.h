#pragma once
// The row "NATION  g1 : g2  NATION" of a stored match, shared by the continue
// and the result screens, which read it from the main cabinet the same way.
#include <string>

#include "platform/color.h"

namespace platform {
class Group;
class Store;
class Text;
}  // namespace platform

namespace scenes {

// The four keys of a mode's match in the main cabinet.
struct ScoreKeys {
    const char* team1;   // `save_dr1`
    const char* team2;   // `save_dr2`
    const char* goals1;  // `save_g1`
    const char* goals2;  // `save_g2`
};

struct SavedScore {
    int team1 = 1, team2 = 2;  // 0: none (shown as "POLAND")
    long long goals1 = 0, goals2 = 0;
};

// Read protocol. When the cabinet loads, the four keys replace the defaults:
// a team that is missing or not a whole number 1..16 becomes 0 (none), goals
// that are missing or not a whole number >= 0 become 0. When it does not
// load, the defaults stay (1 and 2, 0 and 0).
SavedScore read_saved_score(platform::Store& store, const std::string& cabinet, const ScoreKeys& keys);

struct ScoreRow {
    platform::Text* name1;
    platform::Text* goals1;
    platform::Text* colon;
    platform::Text* goals2;
    platform::Text* name2;
};

// Names at size 40, goals and colon at 50, all centred on the line y, white.
ScoreRow draw_score_row(platform::Group& view, double W, double y, const SavedScore& score);

}  // namespace scenes
