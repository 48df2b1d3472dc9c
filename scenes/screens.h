#pragma once
// The screens of the app shell, one file each, made by the scene table.
#include <memory>

#include "platform/scene.h"

namespace scenes {

std::unique_ptr<platform::Scene> make_splash();
std::unique_ptr<platform::Scene> make_start();
std::unique_ptr<platform::Scene> make_about();
std::unique_ptr<platform::Scene> make_help();
// The two-human match (game.cpp: the match engine and its mode record)
std::unique_ptr<platform::Scene> make_game();
// The computer modes' matches (game_comp.cpp, wc_game.cpp)
std::unique_ptr<platform::Scene> make_game_comp();
std::unique_ptr<platform::Scene> make_wc_game();

// Nation selection (selection_screens.h)
std::unique_ptr<platform::Scene> make_pvp_wyb();
std::unique_ptr<platform::Scene> make_pvp_wyb2();
std::unique_ptr<platform::Scene> make_pvc_wyb();
std::unique_ptr<platform::Scene> make_pvc_wyb2();
std::unique_ptr<platform::Scene> make_wc_wyb();
// Difficulty (difficulty_screens.h)
std::unique_ptr<platform::Scene> make_diff_comp();
std::unique_ptr<platform::Scene> make_wc_diff();
// Continue (continue_screens.h)
std::unique_ptr<platform::Scene> make_cont();
std::unique_ptr<platform::Scene> make_cont_comp();
// Pause (pause_screens.h)
std::unique_ptr<platform::Scene> make_pause();
std::unique_ptr<platform::Scene> make_pause_comp();
std::unique_ptr<platform::Scene> make_wc_pause();
// Result (result_screens.h)
std::unique_ptr<platform::Scene> make_koniec();
std::unique_ptr<platform::Scene> make_koniec_comp();
// The tournament's group stage and its resume screen
std::unique_ptr<platform::Scene> make_wc_cont();
std::unique_ptr<platform::Scene> make_wc_grupa();
std::unique_ptr<platform::Scene> make_wc_grupa_inna();
std::unique_ptr<platform::Scene> make_wc_koniec();
// Knockout pairings (pairing_screens.h)
std::unique_ptr<platform::Scene> make_wc_jedczwa();
std::unique_ptr<platform::Scene> make_wc_semi();
std::unique_ptr<platform::Scene> make_wc_ft();
// Knockout results and the podium (stage_result_screens.h)
std::unique_ptr<platform::Scene> make_wc_koniec2();
std::unique_ptr<platform::Scene> make_wc_koniec_smi();
std::unique_ptr<platform::Scene> make_wc_koniec_ft();

}  // namespace scenes
