#pragma once
// The continue screens: one screen in two variants, offering an interrupted
// match of Human vs Human or Human vs Computer. "  Continue  " re-enters the
// match (which restores itself); "  New Game  " gives it up and opens the
// mode's set-up.
#include <array>
#include <memory>
#include <string>

#include "platform/scene.h"
#include "scenes/score_row.h"

namespace scenes {

struct ContinueVariant {
    const char* scene;     // "cont"
    const char* subtitle;  // "Human vs Human"
    ScoreKeys keys;        // the stored match's nations and goals
    const char* flag_key;  // `save_odnowa`: set to 1 by "  New Game  "
    const char* match;     // "  Continue  " opens
    const char* setup;     // "  New Game  " opens
};

extern const std::array<ContinueVariant, 2> kContinueVariants;
const ContinueVariant& continue_variant(const std::string& scene);

std::unique_ptr<platform::Scene> make_continue(const ContinueVariant& variant);

}  // namespace scenes
