#pragma once
// `zmienne`: the match scene's constants, live match state and store key
// names, made with these defaults at every entry into a match.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/match_mode.h"
#include "platform/layout.h"

namespace match {

// Lists indexed by player number 1..11; index 0 is unused.
template <class T>
using PerPlayer = std::array<T, 12>;

struct Zmienne {
    // Geometry.
    double okrag_pilkarz = 20;      // player body radius
    double okrag_pilka = 20;        // ball body radius
    double skala_pilkarz = 1;       // player sprites and badges
    double skala_pilka = 0.35;      // ball image
    double pilka_od_pilkarza = 45;  // a held ball's distance in front of its holder's line

    // Rule state.
    int podanie = 0;
    int gol1 = 0, gol2 = 0;
    int aut = 0;
    int rog = 0;
    int jestgol = 0;
    int linialewa = 0, liniaprawa = 0;
    // Nation numbers, always 1..16: a side whose key names no nation plays
    // as its default, 1 for team 1 and 2 for team 2.
    int ktora_druzyna1 = 1, ktora_druzyna2 = 2;
    int ostatni_dot = 0;  // 0 nobody, 1..11 team 1's player, 21..31 team 2's player + 20
    int ile_krokow = 25;
    // The side whose kick-off is due after a goal (0: none). Saved, so a match
    // left in the 100 ms between a goal and its kick-off still gets it.
    int czeka_rozpoczecie = 0;
    // 1 from a touch-line crossing until its throw-in has been taken. Kept
    // apart from `aut`, which a kick command in the wait clears, so the
    // throw-in owed survives a save in that wait.
    int czeka_wrzut = 0;
    // The catch checks still due, as touch codes in the order of the touches
    // (each runs 50 ms after its touch). Saved, so a match left in those
    // 50 ms still gets them.
    std::vector<int> czeka_chwyt;

    double _W = 0, _H = 0, _CX = 0, _CY = 0;
    double czas_mag = 50;  // ms from a touch to its catch check

    int flag = 0;            // kick-button lock
    int autio_czy_stop = 0;  // 1 once the scene hides: the crowd stops for good
    double sound_on = 1;
    std::optional<double> poziom_trud = 1;  // computer modes: difficulty
    int stage = 1;                          // World Cup: tournament stage

    // Store names.
    std::string nazwa_save = "nazwa_save";
    std::string nazwa_save_wc = "nazwa_save_wc";
    std::string save_sound_on = "s_sound_on";
    std::string save_flag;  // the mode's saved-match flag
    std::string save_odnowa;  // the save marker (the flag itself for the plain modes)
    std::string save_podanie, save_aut, save_rog, save_jestgol, save_ostdot;
    std::string save_g1, save_g2, save_dr1, save_dr2;
    std::string save_lprawa, save_llewa, save_ilekrokow;
    std::string save_diff;  // empty in a mode without difficulty
    PerPlayer<std::string> save_1y, save_2y, save_czymag1_, save_czymag2_;
    std::string save_pilkaX, save_pilkaY, save_pilkaVx, save_pilkaVy;
    std::string save_rozpoczecie, save_wrzut, save_chwyt;
    // The stage the saved match was played in (World Cup only, else empty):
    // a finished match waiting for its result screen belongs to that stage alone.
    std::string save_stage;
};

// The defaults of a fresh match of `mode` in the content area `area`.
Zmienne make_zmienne(const MatchMode& mode, const platform::ContentArea& area);

}  // namespace match
