// cont_comp: an interrupted Human vs Computer match, continued or given up.
#include "scenes/continue_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_cont_comp() { return make_continue(continue_variant("cont_comp")); }

}  // namespace scenes
