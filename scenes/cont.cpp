// cont: an interrupted Human vs Human match, continued or given up.
#include "scenes/continue_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_cont() { return make_continue(continue_variant("cont")); }

}  // namespace scenes
