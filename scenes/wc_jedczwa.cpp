// wc_jedczwa: the quarter-finals' pairings; the user's match or straight to the results.
#include "scenes/pairing_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_jedczwa() { return make_pairing(pairing_member("wc_jedczwa")); }

}  // namespace scenes
