// koniec_comp: the end of a Human vs Computer match.
#include "scenes/result_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_koniec_comp() { return make_result(result_variant("koniec_comp")); }

}  // namespace scenes
