// wc_diff: the computer's level before a new World Cup.
#include "scenes/difficulty_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_diff() { return make_difficulty(difficulty_variant("wc_diff")); }

}  // namespace scenes
