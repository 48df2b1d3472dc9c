// wc_koniec_ft: the final and the third-place match settled; the podium; the tournament's end.
#include "scenes/stage_result_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_koniec_ft() { return make_stage_result(stage_result_member("wc_koniec_ft")); }

}  // namespace scenes
