/*
 * Maps a tournament stage and the stored flags to the name of the scene a button opens. Knockout
 * scenes come from one table read through knockout_row, and the forward functions choose between a
 * stage's pairing and results scenes by its decided flag. Nothing here changes state, so callers
 * do any storing or resetting themselves.
 */
#include "worldcup/routes.h"

namespace worldcup {

namespace {
// One row per knockout stage 4, 5, 6.
struct knockout_screens {
    const char* pairing;
    const char* results;
    const char* back;
};
// Rows must stay in stage order, since knockout_row indexes by stage minus kQuarterStage: stage 5
// reads row 1, wc_semi. From the second row on, back repeats the results scene of the row above.
constexpr knockout_screens kKnockout[] = {
    {"wc_jedczwa", "wc_koniec2", "wc_grupa"},
    {"wc_semi", "wc_koniec_smi", "wc_koniec2"},
    {"wc_ft", "wc_koniec_ft", "wc_koniec_smi"},
};
const knockout_screens* knockout_row(int stage) {
    return is_knockout_stage(stage) ? &kKnockout[stage - kQuarterStage] : nullptr;
}
}  // namespace

int decided_flags::of_stage(int stage) const {
    switch (stage) {
        case kQuarterStage: return quarter;
        case kSemiStage: return semi;
        case kFinalStage: return final;
        default: return 0;
    }
}

const char* pairing_scene(int stage) {
    const knockout_screens* row = knockout_row(stage);
    return row ? row->pairing : "";
}

const char* results_scene(int stage) {
    if (is_group_stage(stage)) return "wc_koniec";
    const knockout_screens* row = knockout_row(stage);
    return row ? row->results : "";
}

const char* group_forward_scene(int stage, int quarter_decided) {
    if (stage <= kLastGroupStage) return "wc_game";
    // Only the value 1 counts as decided; any other value leads to the pairing scene.
    return quarter_decided == 1 ? results_scene(kQuarterStage) : pairing_scene(kQuarterStage);
}

const char* matchday_return_scene() { return "wc_grupa"; }

const char* pairing_forward_scene(int stage, const advance_flags& flags) {
    if (!is_knockout_stage(stage)) return "";
    return flags.at(stage - kQuarterStage + 1) == 1 ? "wc_game" : results_scene(stage);
}

const char* results_forward_scene(int stage, const decided_flags& flags) {
    // Tested before the knockout check because the final is itself a knockout stage, and stage + 1
    // would have no row.
    if (stage == kFinalStage) return "start";
    if (!is_knockout_stage(stage)) return "";
    const int next = stage + 1;
    return flags.of_stage(next) == 1 ? results_scene(next) : pairing_scene(next);
}

const char* knockout_back_scene(int stage) {
    const knockout_screens* row = knockout_row(stage);
    return row ? row->back : "";
}

const char* continue_scene(int stage, const decided_flags& flags) {
    // Falls back to a real scene here, not to an empty name.
    if (!is_knockout_stage(stage)) return "wc_grupa";
    return flags.of_stage(stage) == 1 ? results_scene(stage) : pairing_scene(stage);
}

}  // namespace worldcup
