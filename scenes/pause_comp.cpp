// pause_comp: the back key's screen from a Human vs Computer match.
#include "scenes/pause_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_pause_comp() { return make_pause_screen(pause_variant("pause_comp")); }

}  // namespace scenes
