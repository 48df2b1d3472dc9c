#pragma once
// The constant record that binds the one match engine to one match scene.
// The three match scenes differ only here: the keys they save under, who
// plays team 2, their kick sounds, and the hooks through which the computer
// opponent and the tournament's end rule reach the engine.
#include <functional>
#include <string>
#include <vector>

namespace match {

class Match;

enum class SecondSide { Human, Computer };

struct MatchMode {
    std::string scene_name;            // full name, "scenes.game"
    std::string key_suffix;            // appended to every key of the saved-match family
    std::string saved_match_flag_key;  // 0 while a saved match waits to be restored
    std::string save_marker_key;       // written 0 first by every save
    std::string team1_key;             // team 1's nation number
    bool team1_saved = true;           // every save writes team 1's nation back
    std::string difficulty_key;        // empty: the mode has none
    std::string stage_key;             // empty: none; else a key of the tournament cabinet
    SecondSide second_side = SecondSide::Human;
    std::vector<std::string> kick_sounds;
    // Asked at every stop of play. True: ended, the result scene has been asked for.
    std::function<bool(Match&)> end_check;
    // Run once team 2 has been handed the ball; must return at once.
    std::function<void(Match&)> team2_given_ball;
    // The scene end_match asks for.
    std::function<std::string(const Match&)> result_scene;
    std::string pause_scene;
    // Runs right after the save of a suspend or an exit.
    std::function<void(Match&)> after_suspend_save;
};

// The plain rule: with no kicks left the match ends (end_match) and the answer is ended.
bool plain_end_check(Match& m);

}  // namespace match
