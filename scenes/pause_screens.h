#pragma once
// The pause screens: one screen in three variants, reached by the back key
// from a match, which saved itself when it was hidden. "  Resume  " builds
// the match again, "  Exit to Menu  " opens the start menu, "  Exit Game  "
// closes the app. `wc_pause` also marks the World Cup match for restore.
#include <array>
#include <memory>
#include <string>

#include "platform/scene.h"

namespace scenes {

struct PauseVariant {
    const char* scene;              // "pause"
    const char* subtitle;           // "Human vs Human"
    const char* match;              // "  Resume  " opens
    const char* mark_paused_key;    // set to 0 when shown; null: nothing is written
};

extern const std::array<PauseVariant, 3> kPauseVariants;
const PauseVariant& pause_variant(const std::string& scene);

std::unique_ptr<platform::Scene> make_pause_screen(const PauseVariant& variant);

}  // namespace scenes
