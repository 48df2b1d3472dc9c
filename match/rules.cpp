// Rules of play: touches and catches, goals and line crossings, restarts,
// the resting ball and the end of a match.
#include <cmath>
#include <limits>

#include "match/engine.h"

namespace match {

namespace {

bool team1_touched_last(int ostatni_dot) { return ostatni_dot >= 1 && ostatni_dot <= 11; }
int touch_code(int side, int i) { return side == 1 ? i : 20 + i; }

}  // namespace

bool plain_end_check(Match& m) {
    if (m.z.ile_krokow > 0) return false;
    m.end_match();
    return true;
}

void Match::team2_given_ball() {
    if (restoring_) return;  // the restore starts the one turn once it is done
    if (mode_.team2_given_ball) mode_.team2_given_ball(*this);
}

void Match::hand_ball(int side, int i) {
    if (!ball || !ball->body()) return;
    const SideLists l = lists(side);
    const double dx = side == 1 ? z.pilka_od_pilkarza : -z.pilka_od_pilkarza;
    ball->body()->set_position(l.home_x[i] + dx, l.home_y[i]);
    ball->body()->set_velocity(0, 0);
    stop_spin();
    holds(side)[i] = 1;
}

int Match::nearest_player(int side) {
    int best = 1;
    double best_d = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= 11; ++i) {
        const platform::Sprite* p = players(side)[i];
        if (!p) continue;
        const double d = distance(ball->x, ball->y, p->x, p->y);
        if (d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

void Match::touch(int side, int i) {
    z.ostatni_dot = touch_code(side, i);
    z.czeka_chwyt.push_back(z.ostatni_dot);
    // Checks are due in the order of their touches, so each takes the oldest.
    timers.after(
        z.czas_mag,
        [this, side, i] {
            if (!z.czeka_chwyt.empty()) z.czeka_chwyt.erase(z.czeka_chwyt.begin());
            if (acting()) try_catch(side, i);
        },
        TimerUse::Catch);
}

void Match::try_catch(int side, int i) {
    if (!ball || !ball->body()) return;
    const double s = (std::abs(ball->body()->vx()) + std::abs(ball->body()->vy())) / 2;
    if (z.podanie == 1) {
        z.podanie = 0;
    } else if (!(s < lists(side).pred_mag[i])) {
        play_kick_sound();
        return;
    }
    hand_ball(side, i);
    if (end_check()) return;
    if (side == 2) team2_given_ball();
}

void Match::goal(int conceding_side) {
    play_goal_sounds();
    (conceding_side == 1 ? z.gol2 : z.gol1) += 1;
    z.czeka_rozpoczecie = conceding_side;
    later(100, [this, conceding_side] { kick_off(conceding_side); }, TimerUse::Restart);
    put_up_message(1);
    show_score();
    z.jestgol = 1;
}

// A goal or a throw-in owed bars the goal lines until its restart is taken:
// a kick command in its wait clears `jestgol` or `aut`, but the ball that
// goes on behind the goal or out near a corner is still the same stop.
bool Match::goal_line_barred() const {
    return z.jestgol != 0 || z.aut != 0 || z.czeka_rozpoczecie != 0 || z.czeka_wrzut != 0;
}

void Match::on_boundary_collision(int numer) {
    switch (numer) {
        case 1:
        case 2:
            goal(numer);
            break;
        case 3:
        case 4: {
            if (goal_line_barred()) break;
            play_whistle();
            const bool left = numer == 3;
            z.rog = 1;
            (left ? z.linialewa : z.liniaprawa) = 1;
            // Corner or goal kick by the last touch now, at the crossing.
            later(500, [this, left, dot = z.ostatni_dot] { goal_line_restart(left, dot); }, TimerUse::Restart);
            break;
        }
        case 5:
        case 6:
            if (z.rog != 0) break;
            play_whistle();
            z.aut = z.czeka_wrzut = 1;
            later(500, [this] { throw_in(); }, TimerUse::Restart);
            break;
        default:
            if (numer >= 7 && numer <= 10) play_post_sound();
            break;
    }
}

// Over the left line team 1 touching last gives team 2 a corner, else team 1
// a goal kick; over the right line the same the other way round.
void Match::goal_line_restart(bool left, int last_touch) {
    if (left) {
        if (team1_touched_last(last_touch))
            corner_team2();
        else
            goal_kick_team1();
    } else {
        if (last_touch > 12)
            corner_team1();
        else
            goal_kick_team2();
    }
}

void Match::kick_off(int side) {
    // A kick-off that ends the match keeps its mark, so the save of the hide
    // that follows replays it (and ends the match again) rather than leaving
    // the ball beyond the line to score once more.
    if (end_check()) return;
    z.czeka_rozpoczecie = 0;
    hand_ball(side, 6);
    z.ostatni_dot = touch_code(side, 6);
    z.podanie = 0;
    if (side == 2) team2_given_ball();
}

// Goal kicks (taker 1) and corners (taker 11). A goal kick leaves only its
// taker holding; a corner shows its message and leaves other holders be.
// Either clears the flag of the goal line the ball crossed: the conceding
// side's own line for a goal kick, the other one for a corner.
void Match::restart_with_taker(int side, int player) {
    if (end_check()) return;
    const bool corner = player == 11;
    if (corner) put_up_message(2);
    hand_ball(side, player);
    z.ostatni_dot = touch_code(side, player);
    z.podanie = 0;
    const bool left_line = (side == 1) != corner;  // goal kick 1 or corner 2: the left line
    (left_line ? z.linialewa : z.liniaprawa) = 0;
    if (!corner) {
        for (int s = 1; s <= 2; ++s)
            for (int i = 1; i <= 11; ++i)
                if (s != side || i != player) holds(s)[i] = 0;
    }
    if (side == 2) team2_given_ball();
}

void Match::give_to_nearest(int side) {
    const int k = nearest_player(side);
    hand_ball(side, k);
    z.ostatni_dot = touch_code(side, k);
    if (side == 2) team2_given_ball();
}

void Match::throw_in() {
    // One that ends the match stays owed: its restore ends the match again.
    if (end_check()) return;
    put_up_message(3);
    z.podanie = 0;
    give_to_nearest(team1_touched_last(z.ostatni_dot) ? 2 : 1);
    z.aut = z.czeka_wrzut = 0;
}

bool Match::ball_at_rest() const {
    return ball && ball->body() && ball->body()->vx() == 0 && ball->body()->vy() == 0;
}

void Match::check_stopped_ball() {
    if (!ball_at_rest()) return;
    if (end_check()) return;
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 11; ++i)
            if (holds(side)[i] == 1) return;
    give_to_nearest(team1_touched_last(z.ostatni_dot) ? 2 : 1);
}

void Match::end_match() {
    if (ended_) return;  // once per entry, whatever asks again
    ended_ = true;
    // The score goes with the whole finished match, marked to be continued:
    // a stop before the result screen has taken the score brings the match
    // back, and its restore ends it again with that score.
    platform::KeyValues kv = saved_state();
    if (z.save_flag != z.save_odnowa) kv.emplace_back(z.save_flag, 0);
    app_.store().write(z.nazwa_save, kv);
    const std::string scene = mode_.result_scene ? mode_.result_scene(*this) : std::string("scenes.koniec");
    app_.scenes().go_to(scene, "zoomInOutFade", 300);
}

}  // namespace match
