// koniec: the end of a Human vs Human match.
#include "scenes/result_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_koniec() { return make_result(result_variant("koniec")); }

}  // namespace scenes
