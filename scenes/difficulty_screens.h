#pragma once
// The difficulty screens: one screen in two variants, before a new match
// against the computer and before a new World Cup. "  Easy  " records 1 and
// "  Hard  " records 3 under the variant's key, then the mode's first
// selection screen opens.
#include <array>
#include <memory>
#include <string>

#include "platform/scene.h"

namespace scenes {

struct DifficultyVariant {
    const char* scene;     // "diff_comp"
    const char* subtitle;  // "Human vs Computer"
    const char* diff_key;  // `save_diff_level`
    const char* next;      // the mode's first selection screen
};

extern const std::array<DifficultyVariant, 2> kDifficultyVariants;
const DifficultyVariant& difficulty_variant(const std::string& scene);

inline constexpr int kEasy = 1;
inline constexpr int kHard = 3;

std::unique_ptr<platform::Scene> make_difficulty(const DifficultyVariant& variant);

}  // namespace scenes
