#include "match/opponent.h"

#include "match/engine.h"

namespace match {

namespace {

constexpr double kHardCheckMs = 500;

// Each of the computer's draws is the first after seeding from the clock, so
// turns within one second of the clock draw alike.
int fresh_draw(Match& m, int lo, int hi) {
    m.app().seed_random_from_clock();
    return m.app().random().range(lo, hi);
}

}  // namespace

bool plays_easy(const Match& m) { return m.z.poziom_trud && *m.z.poziom_trud == 1; }

void computer_turn(Match& m) {
    if (plays_easy(m)) {
        const int delay = fresh_draw(m, 500, 2000);
        const int c = fresh_draw(m, 1, 10);
        const bool pass = c >= 2 && c <= 5;
        m.later(delay, [&m, pass] { pass ? computer_pass(m) : computer_shot(m); }, TimerUse::Turn);
        return;
    }
    int h = 0;
    for (int i = 11; i >= 1 && !h; --i)
        if (m.data.holds_ball_2[i] == 1) h = i;
    if (!h || !m.pilkarz_2[h] || !m.pilkarz_1[1]) return;
    m.z.jestgol = m.z.aut = m.z.rog = 0;
    const bool lower = m.pilkarz_2[h]->y - m.pilkarz_1[1]->y > 0;
    computer_aimed_kick(m, lower ? Aim::Niz : Aim::Wyz, h);
}

void computer_aimed_kick(Match& m, Aim aim, int i) {
    if (m.data.holds_ball_2[i] != 1 || !m.pilkarz_2[i]) return;
    const SideLists l = m.lists(2);
    const double offset = m.pilkarz_2[i]->y - l.home_y[i];
    const double extra = l.kick_vy_extra[i];
    // Wait until he stands on the side of his line from which the kick goes that way.
    if (aim == Aim::Wyz ? offset > 0 : offset < 0) {
        m.later(kHardCheckMs, [&m, aim, i] { computer_aimed_kick(m, aim, i); }, TimerUse::Turn);
        return;
    }
    const double vy = aim == Aim::Wyz ? extra - offset : -(offset + extra);
    m.kick_ball(2, i, l.silaX[i], vy);
    m.z.ile_krokow -= 1;
    m.show_kicks_left();
    const int p = fresh_draw(m, 1, 10);
    m.z.podanie = p >= 2 && p <= 7 ? 1 : 0;
}

void computer_pass(Match& m) { m.holder_kick(2, Kick::Pass); }
void computer_shot(Match& m) { m.holder_kick(2, Kick::Shot); }

}  // namespace match
