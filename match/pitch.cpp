// The physical world of a match: pitch, walls, ball and the swinging players.
#include <string>

#include "match/engine.h"

namespace match {

namespace {

// Sensors notice the ball without stopping it, as lines and goal mouths must; posts are solid and
// bounce it back.
enum class WallBody { Sensor, Post };

// numer is the wall's identity in the rules and is not its position in the table: the first row is
// wall 3.
struct WallRow {
    int numer;
    double left, top, w, h;  // top-left corner and size
    WallBody body;
};

// The ten walls in drawing and body order.
std::array<WallRow, 10> wall_table(double W, double H) {
    // With H = 640 the goal mouth starts at 261 and is 128 high, ending at 389. The posts fill
    // 241..261 and 389..409, so they close it off exactly. Each goal lies on the pitch side of its
    // goal line, so the ball meets the goal first.
    return {{
        {3, 15, 50, 10, H - 55, WallBody::Sensor},                 // left goal line
        {4, W - 25, 50, 10, H - 55, WallBody::Sensor},             // right goal line
        {5, 25, 50, W - 50, 10, WallBody::Sensor},                 // top touch line
        {6, 25, H - 15, W - 50, 10, WallBody::Sensor},             // bottom touch line
        {1, 25, H / 2 - 59, 10, H / 5, WallBody::Sensor},          // left goal, team 1's
        {2, W - 35, H / 2 - 59, 10, H / 5, WallBody::Sensor},      // right goal, team 2's
        {7, 25, H / 2 - 79, 20, 20, WallBody::Post},               // posts of the left goal
        {8, 25, H / 2 - 59 + H / 5, 20, 20, WallBody::Post},
        {9, W - 45, H / 2 - 79, 20, 20, WallBody::Post},           // posts of the right goal
        {10, W - 45, H / 2 - 59 + H / 5, 20, 20, WallBody::Post},
    }};
}

// Goals are decided before the lines behind them when both are met in one step.
int wall_priority(int numer) {
    if (numer <= 2) return 2;
    if (numer <= 6) return 1;
    return 0;
}

const char* const kPitches[] = {"images/boisko2.png", "images/boisko3.jpg", "images/boisko4.jpg",
                                "images/boisko5.png", "images/boisko6.jpg"};

}  // namespace

void Match::draw_pitch() {
    platform::Rect* bg = platform::new_rect(view_, z._W / 2, z._H / 2, z._W, z._H);
    bg->fill = {47, 79, 79, 255};
    bg->name = "background";
    app_.seed_random_from_clock();
    // The upper bound must match the number of entries in kPitches.
    const int k = app_.random().range(1, 5);
    platform::Image* pitch = platform::new_image_sized(view_, kPitches[k - 1], z._W - 50, z._H - 75);
    // Anchoring at 0 makes x and y the top-left corner. The picture then spans 25 to W - 25 across
    // and 60 to H - 15 down, ending where the bottom touch line begins.
    pitch->anchor_x = pitch->anchor_y = 0;
    pitch->x = 25;
    pitch->y = 60;
    pitch->name = "pitch";
}

void Match::create_walls() {
    const auto rows = wall_table(z._W, z._H);
    for (int pos = 1; pos <= 10; ++pos) {
        const WallRow& r = rows[pos - 1];
        platform::Rect* w = platform::new_rect(view_, r.left + r.w / 2, r.top + r.h / 2, r.w, r.h);
        w->fill = {255, 255, 255, 255};
        w->name = "wall_" + std::to_string(r.numer);
        // Stored by table position, not by numer; add_physics_bodies pairs the shapes with the
        // same rows by that position.
        wall[pos] = w;
    }
}

void Match::create_ball(platform::Group& view) {
    // The generator is not seeded again: the ball is the draw after the pitch's.
    const int k = app_.random().range(1, 12);
    // Draws of 1..12 choose the files ball2.png to ball13.png.
    ball = platform::new_image(view, "images/ball" + std::to_string(k + 1) + ".png", z._W / 2, z._H / 2 + 18);
    ball->xscale = ball->yscale = z.skala_pilka;
    ball->name = "ball";
}

// Needs the sheets of both sides loaded first. Each player starts on his home spot, the middle of
// his later swing.
void Match::create_players() {
    for (int side = 1; side <= 2; ++side) {
        const SideLists l = lists(side);
        const SheetList& sheets = side == 1 ? data.sheets_1 : data.sheets_2;
        for (int i = 1; i <= 11; ++i) {
            platform::Sprite* p =
                platform::new_sprite(view_, sheets[i], player_sequences(), l.home_x[i], l.home_y[i]);
            p->xscale = p->yscale = z.skala_pilkarz;
            p->name = "pilkarz_" + std::to_string(side) + "_" + std::to_string(i);
            p->set_sequence("walking");
            p->play();
            players(side)[i] = p;
        }
    }
}

// Runs after the walls, players and ball have been created, since it uses them all without testing
// for null. Only the ball is dynamic; everything it can meet is static.
void Match::add_physics_bodies() {
    auto& physics = app_.physics();
    const auto rows = wall_table(z._W, z._H);
    for (int pos = 1; pos <= 10; ++pos) {
        const WallRow& r = rows[pos - 1];
        platform::BodyMaterial m;  // the world's defaults for the posts' density and friction
        platform::PhysicsBody* b = nullptr;
        if (r.body == WallBody::Sensor) {
            b = physics.add_static_rect(*wall[pos], m, true);
        } else {
            m.bounce = 0.1;
            b = physics.add_static_rect(*wall[pos], m, false);
        }
        // The tag carries the number that on_boundary_collision switches on.
        b->tag = r.numer;
        b->priority = wall_priority(r.numer);
    }
    const platform::BodyMaterial player_material{2, 0, 0};
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 11; ++i)
            physics.add_static_circle(*players(side)[i], z.okrag_pilkarz, player_material);
    physics.add_dynamic_circle(*ball, z.okrag_pilka, platform::BodyMaterial{0.1, 0, 0.5});
}

void Match::move_players() {
    for (int side = 1; side <= 2; ++side) {
        SideLists l = lists(side);
        for (int i = 1; i <= 11; ++i) {
            platform::Sprite* p = players(side)[i];
            if (!p) continue;
            p->y += l.goradol[i];
            // The turn comes after the limit has been passed: with home 300, range 40 and step 2,
            // a player at 340 goes on to 342 and then turns. The direction is set outright rather
            // than flipped, so a player still outside on the next call keeps heading back.
            if (p->y > l.home_y[i] + l.swing_range[i])
                l.goradol[i] = -l.ruch[i];
            else if (p->y < l.home_y[i] - l.swing_range[i])
                l.goradol[i] = l.ruch[i];
        }
    }
}

// Sends the ball left or right at 200..300 and always downwards at 50..70. One seeding serves all
// three draws, so changing their order changes the launch a given seed produces.
void Match::launch_ball() {
    auto& rnd = app_.random();
    app_.seed_random_from_clock();
    const int s = rnd.range(200, 300);
    const int d = rnd.range(0, 1);
    const int v = rnd.range(50, 70);
    if (ball && ball->body()) ball->body()->set_velocity(d == 0 ? -s : s, v);
    spin_ball();
}

void Match::spin_ball() {
    if (!ball) return;
    auto& tr = app_.transitions();
    // Cancelling first keeps a single spin running however often kicks restart it.
    if (spin_) tr.cancel(spin_);
    ball->rotation = 0;
    spin_ = tr.rotate(*ball, 360, 5000, [this] {
        // Cleared first because this turn is already over; otherwise the next spin_ball would
        // cancel a finished transition. Each full turn starts the next one for as long as the
        // match is live.
        spin_ = 0;
        if (live_) spin_ball();
    });
}

// An id of 0 means no spin is running, so calling this twice does no harm. The ball keeps the
// angle it had reached.
void Match::stop_spin() {
    if (spin_) app_.transitions().cancel(spin_);
    spin_ = 0;
}

}  // namespace match
