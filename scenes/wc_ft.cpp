// wc_ft: the final and the third-place match, before they are played.
#include "scenes/pairing_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_ft() { return make_pairing(pairing_member("wc_ft")); }

}  // namespace scenes
