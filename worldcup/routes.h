#pragma once
// Where the tournament's forward buttons lead, by the stage and the flags
// read from the store. Scene names are the short ones ("wc_grupa").
#include <array>

#include "worldcup/records.h"

namespace worldcup {

// The three knockout decided flags as read (s_czy_losowano_quarter, _semi,
// _final; absent 0).
struct decided_flags {
    int quarter = 0;
    int semi = 0;
    int final = 0;
    // The flag of knockout stage 4, 5, 6; 0 for any other stage.
    int of_stage(int stage) const;
};

// The pairing screen and the result screen of knockout stage 4, 5, 6
// (wc_jedczwa / wc_koniec2, wc_semi / wc_koniec_smi, wc_ft / wc_koniec_ft);
// the result screen of stages 1-3 is wc_koniec (where the World Cup match
// leads by its stage). Empty for any other stage.
const char* pairing_scene(int stage);
const char* results_scene(int stage);

// Group screen's forward button: "   Play   " at stages 1-3 opens wc_game
// (after storing the opponent); "   1/4   " from stage 4 on opens wc_koniec2
// when the quarter-finals are decided (flag 1), else wc_jedczwa.
const char* group_forward_scene(int stage, int quarter_decided);

// The matchday results screen's "   RETURN   ": always wc_grupa.
const char* matchday_return_scene();

// Pairing screen of stage 4-6, "   Play   ": wc_game when the user's advance
// flag of the stage is 1 (after storing the opponent), else the stage's
// result screen.
const char* pairing_forward_scene(int stage, const advance_flags& flags);

// Result screen of stage 4-6, forward: 4 "   1/2   " -> wc_koniec_smi when
// the semi-finals are decided, else wc_semi; 5 "   Finals   " ->
// wc_koniec_ft / wc_ft by the final flag; 6 "   End   " -> start (after
// reset_tournament_flags).
const char* results_forward_scene(int stage, const decided_flags& flags);

// "   <   " of the pairing and result screens of stage 4-6: wc_grupa,
// wc_koniec2, wc_koniec_smi.
const char* knockout_back_scene(int stage);

// wc_cont's "  Continue  " by the stage read when it was built: 4-6 the
// stage's result screen when its flag is 1, else its pairing screen; any
// other stage wc_grupa.
const char* continue_scene(int stage, const decided_flags& flags);

}  // namespace worldcup
