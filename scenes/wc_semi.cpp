// wc_semi: the semi-finals' pairings.
#include "scenes/pairing_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_semi() { return make_pairing(pairing_member("wc_semi")); }

}  // namespace scenes
