// pvc_wyb: Human vs Computer, the user's nation.
#include "scenes/selection_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_pvc_wyb() { return make_selection(selection_variant("pvc_wyb")); }

}  // namespace scenes
