// The saved match: the whole running state under the mode's key family,
// written at every hide, suspend and exit, read back at every show and resume.
#include <algorithm>
#include <cmath>

#include "match/engine.h"

namespace match {

namespace {

// What a restore reads is checked: a damaged file must not crash the match
// or hand Box2D a non-finite number.
class SavedMatch {
public:
    SavedMatch(const platform::Store& store, const std::string& cabinet) : store_(store), cabinet_(cabinet) {}

    // A number, or `fresh` when the key is missing or holds no number; a non-finite number reads 0.
    double number(const std::string& key, double fresh) const {
        auto v = store_.get(cabinet_, key);
        if (!v || !v->is_number()) return fresh;
        const double d = v->get<double>();
        return std::isfinite(d) ? d : 0;
    }
    // A flag acts only at 1, so anything else reads 0.
    int flag(const std::string& key, int fresh) const { return number(key, fresh) == 1 ? 1 : 0; }
    int whole(const std::string& key, int fresh, int lo, int hi) const {
        const double d = std::clamp(number(key, fresh), double(lo), double(hi));
        return static_cast<int>(std::lround(d));
    }
    double clamped(const std::string& key, double fresh, double lo, double hi) const {
        return std::clamp(number(key, fresh), lo, hi);
    }

private:
    const platform::Store& store_;
    const std::string& cabinet_;
};

bool valid_touch(double d) {
    if (d != std::floor(d)) return false;
    return d == 0 || (d >= 1 && d <= 11) || (d >= 21 && d <= 31);
}

constexpr double kMaxBallSpeed = 1000;  // units/s; the fastest kick is about 310

// The main cabinet holds numbers only, so the catch checks due are kept as
// one: two digits a touch code, in the order of the touches (426: team 1's
// player 4, then team 2's player 6). Seven fit a double exactly; in 50 ms
// the ball meets two or three players at most.
constexpr std::size_t kMaxSavedCatches = 7;

double catches_number(const std::vector<int>& codes) {
    double n = 0;
    for (std::size_t k = 0; k < codes.size() && k < kMaxSavedCatches; ++k) n = n * 100 + codes[k];
    return n;
}

// None for a number that is not such a list.
std::vector<int> catches_of(double n) {
    std::vector<int> codes;
    if (n < 0 || n != std::floor(n) || n >= 1e14) return codes;
    for (; n > 0; n = std::floor(n / 100)) {
        const double code = std::fmod(n, 100);
        if (code == 0 || !valid_touch(code)) return {};
        codes.insert(codes.begin(), static_cast<int>(code));
    }
    return codes;
}

}  // namespace

platform::KeyValues Match::saved_state() {
    platform::KeyValues kv;
    kv.emplace_back(z.save_odnowa, 0);
    kv.emplace_back(z.save_podanie, z.podanie);
    kv.emplace_back(z.save_aut, z.aut);
    kv.emplace_back(z.save_rog, z.rog);
    kv.emplace_back(z.save_jestgol, z.jestgol);
    kv.emplace_back(z.save_ostdot, z.ostatni_dot);
    kv.emplace_back(z.save_g1, z.gol1);
    kv.emplace_back(z.save_g2, z.gol2);
    if (mode_.team1_saved) kv.emplace_back(z.save_dr1, z.ktora_druzyna1);
    kv.emplace_back(z.save_dr2, z.ktora_druzyna2);
    kv.emplace_back(z.save_lprawa, z.liniaprawa);
    kv.emplace_back(z.save_llewa, z.linialewa);
    kv.emplace_back(z.save_ilekrokow, z.ile_krokow);
    if (!z.save_diff.empty() && z.poziom_trud) kv.emplace_back(z.save_diff, *z.poziom_trud);
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 11; ++i)
            if (platform::Sprite* p = players(side)[i]) kv.emplace_back((side == 1 ? z.save_1y : z.save_2y)[i], p->y);
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 11; ++i)
            kv.emplace_back((side == 1 ? z.save_czymag1_ : z.save_czymag2_)[i], holds(side)[i]);
    if (ball && ball->body()) {
        const double vx = ball->body()->vx(), vy = ball->body()->vy();
        kv.emplace_back(z.save_pilkaX, ball->x);
        kv.emplace_back(z.save_pilkaY, ball->y);
        kv.emplace_back(z.save_pilkaVx, vx);
        kv.emplace_back(z.save_pilkaVy, vy);
    }
    kv.emplace_back(z.save_rozpoczecie, z.czeka_rozpoczecie);
    kv.emplace_back(z.save_wrzut, z.czeka_wrzut);
    kv.emplace_back(z.save_chwyt, catches_number(z.czeka_chwyt));
    if (!z.save_stage.empty()) kv.emplace_back(z.save_stage, z.stage);
    return kv;
}

void Match::save_match() { app_.store().write(z.nazwa_save, saved_state()); }

void Match::restore_match() {
    if (ended_) return;  // a resume while the finished match is still leaving: it has ended for good
    auto& store = app_.store();
    if (!mode_.stage_key.empty() && store.read(z.nazwa_save_wc)) {
        if (auto s = store.get_int(z.nazwa_save_wc, mode_.stage_key, 1, 6)) z.stage = static_cast<int>(*s);
    }
    if (!store.read(z.nazwa_save)) return;
    if (!z.save_diff.empty()) z.poziom_trud = store.get_number(z.nazwa_save, z.save_diff);
    const auto flag = store.get_number(z.nazwa_save, z.save_flag);
    if (!flag || *flag != 0) return;
    // A finished match of a stage settled since: its result screen took the
    // score before the flag could be turned, so there is nothing to continue.
    if (!z.save_stage.empty()) {
        const auto played_in = store.get_number(z.nazwa_save, z.save_stage);
        if (played_in && *played_in != z.stage) {
            store.write(z.nazwa_save, {{z.save_flag, 1}});
            return;
        }
    }

    // A resume in place finds the catch checks, restarts (and the computer's
    // turn) of the suspended match still pending; the replay below takes
    // their place.
    timers.cancel(TimerUse::Catch);
    timers.cancel(TimerUse::Restart);
    timers.cancel(TimerUse::Turn);

    const SavedMatch s(store, z.nazwa_save);
    z.podanie = s.flag(z.save_podanie, z.podanie);
    z.aut = s.flag(z.save_aut, z.aut);
    z.rog = s.flag(z.save_rog, z.rog);
    z.jestgol = s.flag(z.save_jestgol, z.jestgol);
    const double dot = s.number(z.save_ostdot, z.ostatni_dot);
    z.ostatni_dot = valid_touch(dot) ? static_cast<int>(dot) : 0;
    z.gol1 = s.whole(z.save_g1, z.gol1, 0, 999);
    z.gol2 = s.whole(z.save_g2, z.gol2, 0, 999);
    z.ktora_druzyna1 = side_nation(store, z.nazwa_save, mode_.team1_key, 1);
    z.ktora_druzyna2 = side_nation(store, z.nazwa_save, z.save_dr2, 2);
    z.liniaprawa = s.flag(z.save_lprawa, z.liniaprawa);
    z.linialewa = s.flag(z.save_llewa, z.linialewa);
    z.ile_krokow = s.whole(z.save_ilekrokow, z.ile_krokow, -999, 999);
    // Files from before the pending kick-off was saved read as none.
    z.czeka_rozpoczecie = s.whole(z.save_rozpoczecie, 0, 0, 2);
    // A throw-in is owed while `aut` is 1 too (as older files hold it); a
    // kick command in the wait clears `aut` alone.
    z.czeka_wrzut = z.aut == 1 ? 1 : s.flag(z.save_wrzut, 0);
    z.czeka_chwyt = catches_of(s.number(z.save_chwyt, 0));
    // A goal after the last kick is owed the kick-off that ends the match;
    // older saves of a finished match lost its mark.
    if (z.czeka_rozpoczecie == 0 && z.jestgol == 1 && z.ile_krokow <= 0) {
        const double x = s.number(z.save_pilkaX, z._W / 2);
        z.czeka_rozpoczecie = x < z._W / 2 ? 1 : 2;
    }

    show_score();
    show_kicks_left();
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 11; ++i)
            if (platform::Sprite* p = players(side)[i])
                p->y = s.clamped((side == 1 ? z.save_1y : z.save_2y)[i], p->y, 0, z._H);
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 11; ++i)
            holds(side)[i] = s.flag((side == 1 ? z.save_czymag1_ : z.save_czymag2_)[i], holds(side)[i]);

    if (ball && ball->body()) {
        platform::PhysicsBody& b = *ball->body();
        // A ball beyond a line is about to be replayed onto a spot; any other
        // stays inside the lines, clear of their sensors.
        const bool restart_due = z.czeka_wrzut || z.linialewa || z.liniaprawa || z.czeka_rozpoczecie;
        const double margin = restart_due ? -200 : z.okrag_pilka + 25;
        const double top_margin = restart_due ? -200 : z.okrag_pilka + 60;
        const double bottom_margin = restart_due ? -200 : z.okrag_pilka + 15;
        const double x = s.clamped(z.save_pilkaX, ball->x, margin, z._W - margin);
        const double y = s.clamped(z.save_pilkaY, ball->y, top_margin, z._H - bottom_margin);
        double vx = s.number(z.save_pilkaVx, b.vx());
        double vy = s.number(z.save_pilkaVy, b.vy());
        const double speed = std::hypot(vx, vy);
        if (speed > kMaxBallSpeed) {
            vx *= kMaxBallSpeed / speed;
            vy *= kMaxBallSpeed / speed;
        }
        b.set_position(x, y);
        b.set_velocity(vx, vy);
        play_kick_sound();
        if (vx == 0 && vy == 0) stop_spin();
    }

    // The replayed restarts may hand team 2 the ball more than once; the
    // computer takes one turn, from the state they leave.
    restoring_ = true;
    replay_pending_catches();
    if (!ended_) replay_pending_restarts();
    // Kicks spent, no restart to replay and the ball at rest: the match was
    // stopped between its final whistle and its result screen, and the end
    // rule judges it before any turn, press or kick. A ball still rolling
    // from the last kick plays on to its catch, line or goal, as in play.
    if (!ended_ && z.ile_krokow <= 0 && ball_at_rest()) end_check();
    restoring_ = false;
    // A match that ended here was stored again by its end, still to be
    // continued until its result screen has read the score.
    if (ended_) return;
    store.write(z.nazwa_save, {{z.save_flag, 1}});
    for (int i = 1; i <= 11; ++i) {
        if (data.holds_ball_2[i] == 1) {
            team2_given_ball();
            break;
        }
    }
}

// Due within 50 ms of the save, before any restart.
void Match::replay_pending_catches() {
    while (!z.czeka_chwyt.empty() && !ended_) {
        const int code = z.czeka_chwyt.front();
        z.czeka_chwyt.erase(z.czeka_chwyt.begin());
        if (code > 20)
            try_catch_2(code - 20);
        else
            try_catch_1(code);
    }
}

// In the order play takes them: a kick-off 100 ms after its goal, then a
// goal line's restart, then a throw-in (one owed bars the goal lines, so
// where both are owed the goal line was crossed first). A goal line gives a
// corner or a goal kick by the last touch at its crossing, which is the
// saved one: the kick-off replayed before it must not decide it.
void Match::replay_pending_restarts() {
    const int last_touch = z.ostatni_dot;
    if (z.czeka_rozpoczecie != 0) {
        kick_off(z.czeka_rozpoczecie);
        if (ended_) return;
    }
    for (const bool left : {true, false}) {
        if ((left ? z.linialewa : z.liniaprawa) != 1) continue;
        goal_line_restart(left, last_touch);
        if (ended_) return;
    }
    if (z.czeka_wrzut == 1) throw_in();
}

}  // namespace match
