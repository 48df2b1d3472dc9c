// `game`: the two-human match, the match engine bound to this mode record.
#include "scenes/match_screen.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

// Built on the first call and shared by every match after it, as a function-local static. With a
// human as second side, team2_given_ball does nothing, where game_comp passes computer_turn. The
// flag and team keys lack the S2 ending of game_comp's, which keeps the two saved matches apart.
const match::MatchMode& game_mode() {
    static const match::MatchMode mode{
        .scene_name = "scenes.game",
        .key_suffix = "",
        .saved_match_flag_key = "s_odnowa",
        .save_marker_key = "s_odnowa",
        .team1_key = "nr_druzyny",
        .team1_saved = true,
        .difficulty_key = "",
        .stage_key = "",
        .second_side = match::SecondSide::Human,
        .kick_sounds = {"fx/kop1.wav", "fx/kop3.wav"},
        .end_check = match::plain_end_check,
        .team2_given_ball = [](match::Match&) {},
        .result_scene = [](const match::Match&) { return std::string("scenes.koniec"); },
        .pause_scene = "scenes.pause",
        .after_suspend_save = {},
    };
    return mode;
}

}  // namespace

std::unique_ptr<platform::Scene> make_game() { return std::make_unique<MatchScreen>(game_mode()); }

}  // namespace scenes
