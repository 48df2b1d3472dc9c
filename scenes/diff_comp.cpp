// diff_comp: the computer's level before a new Human vs Computer match.
#include "scenes/difficulty_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_diff_comp() { return make_difficulty(difficulty_variant("diff_comp")); }

}  // namespace scenes
