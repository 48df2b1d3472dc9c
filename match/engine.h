#pragma once
// The one match engine behind every match scene: the scene's phases, the
// physical world, the rules, the kicks, the head-up display and the saved
// match. A match scene is this engine bound to its `match_mode` record.
// Everything runs on the app's one thread; every timer of a match lives in
// `timers` and dies with the hide, and nothing acts once the hide has begun.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/formations.h"
#include "match/match_mode.h"
#include "match/nations.h"
#include "match/zmienne.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace match {

// What a pending timer is for: the restore cancels the catch checks, the
// restarts and the computer's turn that were pending before it replays them.
enum class TimerUse { Other, Catch, Restart, Turn };

// `timers`: every pending timer of a match, one entry each.
class MatchTimers {
public:
    explicit MatchTimers(platform::Timers& timers) : timers_(timers) {}
    ~MatchTimers() { cancel_all(); }
    MatchTimers(const MatchTimers&) = delete;
    MatchTimers& operator=(const MatchTimers&) = delete;

    platform::TimerId after(double ms, std::function<void()> fn, TimerUse use = TimerUse::Other);
    platform::TimerId every(double ms, std::function<void()> fn);
    void cancel(TimerUse use);
    void cancel_all();
    std::size_t pending() const { return entries_.size(); }
    std::size_t pending(TimerUse use) const;

private:
    platform::Timers& timers_;
    std::map<platform::TimerId, TimerUse> entries_;
};

enum class Kick { Pass, Shot };

// `match_data`: the static per-match record beside `zmienne`.
struct MatchData {
    Formations f;  // the per-player lists of both sides
    PerPlayer<int> holds_ball_1{}, holds_ball_2{};
    SheetList sheets_1{}, sheets_2{};
    BadgeList badge_paths_1{}, badge_paths_2{};
    // Message slots 1 goal, 2 corner, 3 throw-in: "gol" / "rog" / "aut" while
    // put up, "brak" after; empty before the first.
    std::array<std::string, 4> condition{};
    std::vector<platform::SoundPtr> sound_kibice, sound_kop, sound_gwizdek, sound_gol, sound_bar, sound_aplauz;
};

// The head-up display's objects.
struct Hud {
    PerPlayer<platform::Image*> badges_1{}, badges_2{};
    platform::Text* name_1 = nullptr;
    platform::Text* name_2 = nullptr;
    platform::Group* score = nullptr;
    platform::Text* goals_1 = nullptr;
    platform::Text* goals_2 = nullptr;
    platform::Group* message = nullptr;
    platform::Text* message_text = nullptr;
    platform::Text* kick_counter = nullptr;
};

double distance(double x1, double y1, double x2, double y2);

// The nation number under `key`, or the side's `fallback` when the key names no nation.
int side_nation(const platform::Store& store, const std::string& cabinet, const std::string& key, int fallback);

class Match {
public:
    Match(platform::App& app, platform::Group& view, const MatchMode& mode);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // ---- scene phases ----
    void create();
    void show_will();
    void hide_will();
    // True from show "will" until hide "will" begins: handlers act only then.
    bool live() const { return live_; }
    bool ended() const { return ended_; }
    // Rules, timers and buttons act only while this holds: once end_match has
    // asked for the result scene nothing may change the score it stored, also
    // while an arrival transition delays the hide.
    bool acting() const { return live_ && !ended_; }

    // ---- state ----
    platform::App& app() { return app_; }
    const MatchMode& mode() const { return mode_; }
    Zmienne z;
    MatchData data;
    MatchTimers timers;
    Hud hud;
    platform::Image* ball = nullptr;
    PerPlayer<platform::Sprite*> pilkarz_1{}, pilkarz_2{};
    std::array<platform::Rect*, 11> wall{};  // positions 1..10
    std::array<platform::ImageButton*, 4> kick_buttons{};

    // One side's lists and objects, for code that treats both sides alike.
    SideLists lists(int side) { return data.f.side(side); }
    PerPlayer<int>& holds(int side) { return side == 2 ? data.holds_ball_2 : data.holds_ball_1; }
    PerPlayer<platform::Sprite*>& players(int side) { return side == 2 ? pilkarz_2 : pilkarz_1; }

    // ---- the scene (engine.cpp) ----
    void reset_match_state();
    void add_listeners();
    void remove_listeners();
    void remove_objects();
    void on_match_system_event(platform::SystemEvent e);
    // A one-shot timer in `timers` that does nothing once the match has ended or the hide has begun.
    platform::TimerId later(double ms, std::function<void()> fn, TimerUse use = TimerUse::Other);

    // ---- nations and formations (teams.cpp) ----
    void load_team_numbers();
    void load_team1_sprites();
    void load_team2_sprites();
    void set_team1_formation();
    void set_team2_formation();

    // ---- pitch, walls, ball, players (pitch.cpp) ----
    void draw_pitch();
    void create_walls();
    void create_ball(platform::Group& view);
    void create_players();
    void add_physics_bodies();
    void move_players();
    void launch_ball();
    void spin_ball();
    void stop_spin();

    // ---- rules (rules.cpp) ----
    void on_player1_collision(int i) { touch(1, i); }
    void on_player2_collision(int i) { touch(2, i); }
    void try_catch_1(int i) { try_catch(1, i); }
    void try_catch_2(int i) { try_catch(2, i); }
    void on_boundary_collision(int numer);
    void kick_off(int side);
    void goal_kick_team1() { restart_with_taker(1, 1); }
    void goal_kick_team2() { restart_with_taker(2, 1); }
    void corner_team1() { restart_with_taker(1, 11); }
    void corner_team2() { restart_with_taker(2, 11); }
    void throw_in();
    // The restart a goal line's crossing owes: a corner or a goal kick, by
    // `last_touch` at the crossing (`ostatni_dot`'s form).
    void goal_line_restart(bool left, int last_touch);
    void check_stopped_ball();
    // The ball's velocity is exactly (0, 0), as a catch or a restart leaves it.
    bool ball_at_rest() const;
    void end_match();
    // The ball to player i of `side`: on his spot, at rest, without spin, his flag 1.
    void hand_ball(int side, int i);
    // Player of `side` nearest the ball by his present place; ties to the lowest number.
    int nearest_player(int side);
    bool end_check() { return mode_.end_check ? mode_.end_check(*this) : plain_end_check(*this); }
    void team2_given_ball();

    // ---- kicks (kicks.cpp) ----
    void create_kick_buttons();
    void on_kick_button(int side, Kick kind, const platform::ButtonEvent& e);
    void holder_kick(int side, Kick kind);
    // Player k of `side` sends the ball off: sound, kick pose, walk again
    // 300 ms later, spin, his hold released. Counts nothing.
    void kick_ball(int side, int k, double vx, double vy);
    void clear_button_lock() { z.flag = 0; }
    void reset_walk(int i);

    // ---- head-up display and sounds (hud.cpp) ----
    void load_match_sounds();
    void load_sound_setting();
    void create_hud();
    void set_team_names();
    void create_kick_counter(platform::Group& view);
    void show_last_touch_badge();
    void show_goal_message() { show_message(1); }
    void show_corner_message() { show_message(2); }
    void show_throw_in_message() { show_message(3); }
    void show_message(int slot);
    // Puts a message up for 1000 ms (slot 1 goal, 2 corner, 3 throw-in).
    void put_up_message(int slot);
    void show_score();
    void show_kicks_left();
    void play_whistle();
    void play_kick_sound();
    void play_crowd_loop();
    void play_goal_sounds();
    void play_post_sound();

    // ---- saved match (save.cpp) ----
    // The whole running state under the mode's keys, as every save writes it.
    platform::KeyValues saved_state();
    void save_match();
    void restore_match();
    void replay_pending_catches();
    void replay_pending_restarts();

private:
    void touch(int side, int i);
    bool goal_line_barred() const;
    void try_catch(int side, int i);
    void restart_with_taker(int side, int player);
    void give_to_nearest(int side);
    void goal(int conceding_side);
    bool play_pick(int channel, const std::vector<platform::SoundPtr>& list, platform::SoundDone done = {});

    platform::App& app_;
    platform::Group& view_;
    const MatchMode& mode_;
    bool live_ = false;
    bool shown_ = false;
    bool ended_ = false;
    // While the restore replays, team 2's turn waits for its end: one turn at most.
    bool restoring_ = false;
    platform::ListenerId move_listener_ = 0, badge_listener_ = 0, system_listener_ = 0;
    platform::TransitionId spin_ = 0;
    // Expires with the match: callbacks the audio may still hold check it.
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

// A match scene: the engine bound to one mode record. The scene that binds
// it adds the screens' common show "did" (removal of the scene left).
class MatchScene : public platform::Scene {
public:
    explicit MatchScene(const MatchMode& mode) : mode_(mode) {}
    void create() override;
    void show(platform::Phase p) override;
    void hide(platform::Phase p) override;
    Match* match() { return match_.get(); }
    const MatchMode& mode() const { return mode_; }

private:
    const MatchMode& mode_;
    std::unique_ptr<Match> match_;
    bool entered_ = false;
};

}  // namespace match
