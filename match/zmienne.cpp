/*
 * Fills a fresh match state with the pitch's size and centre and the store key names of its mode.
 * The mode's suffix ends most names, so two modes with different suffixes keep apart in the same
 * cabinet, while the flag, marker, team 1 and difficulty keys come whole from the mode.
 */
#include "match/zmienne.h"

namespace match {

Zmienne make_zmienne(const MatchMode& mode, const platform::ContentArea& area) {
    Zmienne z;
    z._W = area.width;
    z._H = area.height;
    z._CX = area.cx();
    z._CY = area.cy();
    const std::string& s = mode.key_suffix;
    z.save_flag = mode.saved_match_flag_key;
    z.save_odnowa = mode.save_marker_key;
    z.save_podanie = "s_podanie" + s;
    z.save_aut = "s_aut" + s;
    z.save_rog = "s_rog" + s;
    z.save_jestgol = "s_jestgol" + s;
    z.save_ostdot = "s_ostatni_dot" + s;
    z.save_g1 = "gole1" + s;
    z.save_g2 = "gole2" + s;
    z.save_dr1 = mode.team1_key;
    z.save_dr2 = "nr_druzyny2" + s;
    z.save_lprawa = "s_lprawa" + s;
    z.save_llewa = "s_lewa" + s;
    z.save_ilekrokow = "s_ilekrokow" + s;
    z.save_diff = mode.difficulty_key;
    for (int i = 1; i <= 11; ++i) {
        const std::string n = std::to_string(i);
        z.save_1y[i] = "s1y" + n + s;
        z.save_2y[i] = "s2y" + n + s;
        z.save_czymag1_[i] = "s_czymag1_" + n + s;
        z.save_czymag2_[i] = "s_czymag2_" + n + s;
    }
    z.save_pilkaX = "pilkaX" + s;
    z.save_pilkaY = "pilkaY" + s;
    z.save_pilkaVx = "pilkaVx" + s;
    z.save_pilkaVy = "pilkaVy" + s;
    z.save_rozpoczecie = "s_rozpoczecie" + s;
    z.save_wrzut = "s_wrzut" + s;
    z.save_chwyt = "s_chwyt" + s;
    // Without a stage key the name stays empty, which tells the save to write no stage and the
    // restore to compare none.
    if (!mode.stage_key.empty()) z.save_stage = "s_stage" + s;
    return z;
}

}  // namespace match
