// `game_comp`: the match against the computer, the match engine bound to
// this mode record; the computer plays team 2.
#include "match/opponent.h"
#include "scenes/match_screen.h"
#include "scenes/screens.h"

namespace scenes {

namespace {

const match::MatchMode& game_comp_mode() {
    static const match::MatchMode mode{
        .scene_name = "scenes.game_comp",
        .key_suffix = "S2",
        .saved_match_flag_key = "s_odnowaS2",
        .save_marker_key = "s_odnowaS2",
        .team1_key = "nr_druzynyS2",
        .team1_saved = true,
        .difficulty_key = "s_diff_level",
        .stage_key = "",
        .second_side = match::SecondSide::Computer,
        .kick_sounds = {"fx/kop1.wav", "fx/kop3.wav", "fx/kop2.wav"},
        .end_check = match::plain_end_check,
        .team2_given_ball = match::computer_turn,
        .result_scene = [](const match::Match&) { return std::string("scenes.koniec_comp"); },
        .pause_scene = "scenes.pause_comp",
        .after_suspend_save = {},
    };
    return mode;
}

}  // namespace

std::unique_ptr<platform::Scene> make_game_comp() { return std::make_unique<MatchScreen>(game_comp_mode()); }

}  // namespace scenes
