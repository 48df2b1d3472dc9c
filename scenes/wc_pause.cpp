// wc_pause: the back key's screen from a World Cup match; marks it for restore.
#include "scenes/pause_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_pause() { return make_pause_screen(pause_variant("wc_pause")); }

}  // namespace scenes
