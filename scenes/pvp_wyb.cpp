// pvp_wyb: Human vs Human, the first team's nation.
#include "scenes/selection_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_pvp_wyb() { return make_selection(selection_variant("pvp_wyb")); }

}  // namespace scenes
