// pvc_wyb2: Human vs Computer, the computer's nation; "   Play   " starts the match.
#include "scenes/selection_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_pvc_wyb2() { return make_selection(selection_variant("pvc_wyb2")); }

}  // namespace scenes
