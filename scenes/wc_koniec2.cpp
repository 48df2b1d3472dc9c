// wc_koniec2: the quarter-finals settled and shown; the semi-finals formed.
#include "scenes/stage_result_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_koniec2() { return make_stage_result(stage_result_member("wc_koniec2")); }

}  // namespace scenes
