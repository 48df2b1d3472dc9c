#pragma once
// The knockout pairing screens: one screen in three members, opening the
// quarter-finals, the semi-finals and the final stage. Each shows its ties,
// records its stage once shown, and "   Play   " leads to the user's match
// when the user's nation plays in the stage, else straight to the stage's
// results.
#include <array>
#include <memory>
#include <string>

#include "platform/scene.h"

namespace scenes {

struct PairingMember {
    const char* scene;     // "wc_jedczwa"
    int stage;             // 4, 5, 6: written to s_stage once shown
    const char* subtitle;  // null: the final stage, labelled "Final" and "3 place"
};

extern const std::array<PairingMember, 3> kPairingMembers;
const PairingMember& pairing_member(const std::string& scene);

std::unique_ptr<platform::Scene> make_pairing(const PairingMember& member);

}  // namespace scenes
