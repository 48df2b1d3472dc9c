// pause: the back key's screen from a Human vs Human match.
#include "scenes/pause_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_pause() { return make_pause_screen(pause_variant("pause")); }

}  // namespace scenes
