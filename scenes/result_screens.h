#pragma once
// The result screens: one screen in two variants, the last screen of a match
// of Human vs Human or Human vs Computer. They show the nations and the final
// score, the winner's name green-yellow and the loser's red, and clear the
// finished match once shown (after the match's own save on its hide).
#include <array>
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/scene.h"
#include "scenes/score_row.h"

namespace scenes {

struct ResultVariant {
    const char* scene;     // "koniec"
    ScoreKeys keys;        // nations and goals of the match just played
    const char* flag_key;  // `save_odnowa`: set to 1 when shown
};

extern const std::array<ResultVariant, 2> kResultVariants;
const ResultVariant& result_variant(const std::string& scene);

inline constexpr platform::Color kWinnerColor{173, 255, 47, 255};
inline constexpr platform::Color kLoserColor{255, 64, 64, 255};

std::unique_ptr<platform::Scene> make_result(const ResultVariant& variant);

}  // namespace scenes
