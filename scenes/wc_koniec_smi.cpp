// wc_koniec_smi: the semi-finals settled and shown; the final stage formed.
#include "scenes/stage_result_screens.h"
#include "scenes/screens.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_wc_koniec_smi() { return make_stage_result(stage_result_member("wc_koniec_smi")); }

}  // namespace scenes
