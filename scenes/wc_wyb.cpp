// wc_wyb: the World Cup, the user's nation; "   >   " opens the group screen.
#include "scenes/selection_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_wyb() { return make_selection(selection_variant("wc_wyb")); }

}  // namespace scenes
