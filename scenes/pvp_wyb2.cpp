// pvp_wyb2: Human vs Human, the second team's nation; "   Play   " starts the match.
#include "scenes/selection_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_pvp_wyb2() { return make_selection(selection_variant("pvp_wyb2")); }

}  // namespace scenes
