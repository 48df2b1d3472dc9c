// `wc_game`: a World Cup fixture of the user's nation against the computer,
// the match engine bound to this mode record. The stage comes from the
// tournament; a knockout match never ends level.
#include "match/opponent.h"
#include "scenes/match_screen.h"
#include "scenes/registry.h"
#include "scenes/screens.h"
#include "scenes/tournament_file.h"
#include "worldcup/routes.h"

namespace scenes {

namespace {

// The result screen of the fixture's stage (the stage read is always 1 to 6).
std::string result_scene(const match::Match& m) {
    const std::string short_name = worldcup::results_scene(m.z.stage);
    return scenes::full(short_name.empty() ? "wc_koniec" : short_name);
}

// A level knockout match plays on one kick at a time; the counter on screen
// keeps what the last kick showed.
void extend_level_knockout(match::Match& m) {
    if (m.z.stage >= 4) m.z.ile_krokow = 1;
}

// Tested for 0 or less: two kicks can fall between two stops of play.
bool world_cup_end_rule(match::Match& m) {
    if (m.z.ile_krokow > 0) return false;
    if (m.z.stage <= 3 || m.z.gol1 != m.z.gol2) {
        m.end_match();
        return true;
    }
    extend_level_knockout(m);
    return false;
}

// The match's own save writes its marker, not the resume flag; the flag
// marks the fixture to be continued after a suspend or an exit (here), on the
// pause screen, and from the final whistle until the result screen has taken
// the score (end_match).
void mark_match_paused(match::Match& m) {
    m.app().store().write(m.z.nazwa_save, {{tournament_file::s_mecz_pausa_WC, 0}});
}

const match::MatchMode& wc_game_mode() {
    static const match::MatchMode mode{
        .scene_name = "scenes.wc_game",
        .key_suffix = "WC",
        .saved_match_flag_key = tournament_file::s_mecz_pausa_WC,
        .save_marker_key = tournament_file::s_odnowa_mecz_WC,
        .team1_key = "s_dr1_WC",
        .team1_saved = false,
        .difficulty_key = "s_diff_levelWC",
        .stage_key = "s_stage",
        .second_side = match::SecondSide::Computer,
        .kick_sounds = {"fx/kop1.wav", "fx/kop3.wav"},
        .end_check = world_cup_end_rule,
        .team2_given_ball = match::computer_turn,
        .result_scene = result_scene,
        .pause_scene = "scenes.wc_pause",
        .after_suspend_save = mark_match_paused,
    };
    return mode;
}

}  // namespace

std::unique_ptr<platform::Scene> make_wc_game() { return std::make_unique<MatchScreen>(wc_game_mode()); }

}  // namespace scenes
