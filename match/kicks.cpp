// The kick buttons, their shared lock and the holder's kick.
#include "match/engine.h"

namespace match {

namespace {

struct KickButton {
    const char* name;
    bool right;   // the right-hand pair (team 2)
    bool bottom;  // the lower button of its pair
    Kick kind;
};

// In the order they are made; the computer modes make the first two only.
constexpr KickButton kButtons[] = {
    {"buttonLG_wcisniety", false, false, Kick::Pass},
    {"buttonLN_wcisniety", false, true, Kick::Shot},
    {"buttonPG_wcisniety", true, false, Kick::Pass},
    {"buttonPN_wcisniety", true, true, Kick::Shot},
};

constexpr double kButtonW = 200, kButtonH = 130;

}  // namespace

void Match::create_kick_buttons() {
    // Taking the first two entries works only because team 1's pair comes first in kButtons.
    const int count = mode_.second_side == SecondSide::Human ? 4 : 2;
    for (int b = 0; b < count; ++b) {
        const KickButton& k = kButtons[b];
        const int side = k.right ? 2 : 1;
        platform::ImageButtonOptions o;
        o.name = k.name;
        // Team 1 kicks to the right, so its buttons point that way.
        o.image = k.right ? "images/przyciskL.png" : "images/przyciskP.png";
        o.pressed_image = k.right ? "images/przyciskLwcis.png" : "images/przyciskPwcis.png";
        // Both pairs keep 35 from their screen edge: on the right, 235 less the width of 200. The
        // lower buttons end 25 above the bottom, 155 less 130.
        const double left = k.right ? z._W - 235 : 35;
        const double top = k.bottom ? z._H - 155 : 70;
        o.x = left + kButtonW / 2;
        o.y = top + kButtonH / 2;
        o.width = kButtonW;
        o.height = kButtonH;
        const Kick kind = k.kind;
        o.on_event = [this, side, kind](const platform::ButtonEvent& e) { on_kick_button(side, kind, e); };
        kick_buttons[b] = platform::new_image_button(view_, o);
    }
}

void Match::on_kick_button(int side, Kick kind, const platform::ButtonEvent& e) {
    // Only the release of a button kicks. The flag is shared by all the buttons, so one side's
    // press also blocks the other side's for half a second, even if nobody held the ball.
    if (!acting() || e.phase != platform::TouchPhase::Ended || z.flag == 1) return;
    z.flag = 1;
    later(500, [this] { clear_button_lock(); });
    holder_kick(side, kind);
}

// Kicks for the lowest-numbered holder of the side. The goal, throw-in and corner flags are
// cleared first, even when there turns out to be no holder; the kick is counted only once holder
// and ball are found.
void Match::holder_kick(int side, Kick kind) {
    z.jestgol = z.aut = z.rog = 0;
    int k = 0;
    for (int i = 1; i <= 11 && !k; ++i)
        if (holds(side)[i] == 1) k = i;
    if (!k || !ball || !ball->body()) return;
    z.ile_krokow -= 1;
    show_kicks_left();
    const SideLists l = lists(side);
    // The distance from his home line sets the slope, and the extra steepens it away from zero.
    // Standing 20 below the line with an extra of 50 gives 70, so the ball leaves at -70, upwards.
    // Exactly on the line it goes straight.
    double d = players(side)[k]->y - l.home_y[k];
    const double e = l.kick_vy_extra[k];
    if (d < 0)
        d -= e;
    else if (d > 0)
        d += e;
    kick_ball(side, k, l.silaX[k], -d);
    // Lets the next try_catch take the ball whatever its speed; that catch uses the mark up.
    if (kind == Kick::Pass) z.podanie = 1;
}

void Match::kick_ball(int side, int k, double vx, double vy) {
    if (!ball || !ball->body()) return;
    ball->body()->set_velocity(vx, vy);
    play_kick_sound();
    platform::Sprite* kicker = players(side)[k];
    kicker->set_sequence(side == 1 ? "kick_wprawo" : "kick_wlewo");
    kicker->play();
    // Gives the kicking frame 300 ms before the walk resumes.
    later(300, [this, k] { reset_walk(k); });
    spin_ball();
    holds(side)[k] = 0;
}

// Takes only a shirt number, so the players with that number on both sides go back to walking.
void Match::reset_walk(int i) {
    for (int side = 2; side >= 1; --side) {
        if (platform::Sprite* p = players(side)[i]) {
            p->set_sequence("walking");
            p->play();
        }
    }
}

}  // namespace match
