#pragma once
// The knockout result screens: one screen in three members, for the
// quarter-finals, the semi-finals and the final stage with the podium. Each
// settles its stage the first time it opens, forms the next stage's ties,
// shows the goals, and leads on: "   1/2   ", "   Finals   ", and "   End   ",
// which closes the tournament.
#include <array>
#include <memory>
#include <string>

#include "platform/scene.h"

namespace scenes {

struct StageResultMember {
    const char* scene;     // "wc_koniec2"
    int stage;             // 4, 5, 6
    const char* subtitle;  // null: the final stage, labelled "Final" and "3 place"
    const char* forward;   // the forward button's label
    bool last;             // gold "   End   " and the podium
};

extern const std::array<StageResultMember, 3> kStageResultMembers;
const StageResultMember& stage_result_member(const std::string& scene);

std::unique_ptr<platform::Scene> make_stage_result(const StageResultMember& member);

}  // namespace scenes
