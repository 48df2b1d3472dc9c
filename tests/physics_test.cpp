// The physics world on real Box2D, stepped frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/physics.h"

using namespace platform;

namespace {

const BodyMaterial kBall{0.1, 0, 0.5};
const BodyMaterial kPlayer{2, 0, 0};
const BodyMaterial kPost{1, 0.3, 0.1};

struct PhysicsTest : ::testing::Test {
    PhysicsWorld world;  // declared first: the objects go before the world
    Group view;
    std::vector<std::string> log;  // "<tag>:<B|E>" as the ball's handler sees them

    PhysicsTest() { world.start(); }

    PhysicsBody* ball(double x, double y, double vx, double vy) {
        Image* img = new_image_sized(view, "images/ball2.png", 40, 40, x, y);
        PhysicsBody* b = world.add_dynamic_circle(*img, 20, kBall);
        b->set_velocity(vx, vy);
        b->on_collision = [this](const Collision& c) {
            log.push_back(std::to_string(c.other->tag) + (c.phase == CollisionPhase::Began ? ":B" : ":E"));
        };
        return b;
    }
    PhysicsBody* wall(double cx, double cy, double w, double h, bool sensor, int tag, int priority = 0) {
        PhysicsBody* b = world.add_static_rect(*new_rect(view, cx, cy, w, h), kPost, sensor);
        b->tag = tag;
        b->priority = priority;
        return b;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame();
    }
};

TEST_F(PhysicsTest, FreeBallKeepsItsVelocityInContentUnits) {
    PhysicsBody* b = ball(100, 100, 308, 0);
    EXPECT_NEAR(b->vx(), 308, 1e-3);
    EXPECT_NEAR(b->vy(), 0, 1e-3);
    frames(300);  // 10 s: no gravity, no damping, no sleep
    EXPECT_NEAR(b->vx(), 308, 1e-3);
    EXPECT_EQ(b->vy(), 0);
    EXPECT_NEAR(b->object()->x, 100 + 3080, 0.5);
    EXPECT_EQ(b->object()->y, 100);
}

TEST_F(PhysicsTest, BallAtRestStaysExactlyWhereItIs) {
    PhysicsBody* b = ball(711.3, 402.7, 0, 0);
    frames(100);
    EXPECT_EQ(b->object()->x, 711.3);
    EXPECT_EQ(b->object()->y, 402.7);
}

TEST_F(PhysicsTest, SpeedBelowRestSpeedSnapsToZero) {
    struct Case {
        double vx, vy;
        bool snapped;
    } cases[] = {{5e-4, 0, true}, {6e-4, -6e-4, true}, {0, -9e-4, true}, {2e-3, 0, false}, {0, 0.5, false}};
    for (const Case& c : cases) {
        PhysicsBody* b = ball(300, 300, c.vx, c.vy);
        frames(1);
        if (c.snapped) {
            EXPECT_EQ(b->vx(), 0) << c.vx << "," << c.vy;
            EXPECT_EQ(b->vy(), 0) << c.vx << "," << c.vy;
        } else {
            EXPECT_NEAR(std::hypot(b->vx(), b->vy()), std::hypot(c.vx, c.vy), 1e-5);
        }
        world.remove_body(b);
    }
}

TEST_F(PhysicsTest, BounceHalfHoldsAtSlowAndFastSpeeds) {
    for (double speed : {30.0, 300.0}) {
        PhysicsBody* post = wall(200, 100, 20, 100, false, 7);
        PhysicsBody* b = ball(150, 100, speed, 0);
        frames(int(30 * 100 / speed) + 60);
        EXPECT_NEAR(b->vx(), -speed / 2, speed * 0.02) << speed;
        EXPECT_NEAR(b->vy(), 0, 1e-3) << speed;
        ASSERT_FALSE(log.empty()) << speed;
        EXPECT_EQ(log.front(), "7:B") << speed;
        world.remove_body(b);
        world.remove_body(post);
        log.clear();
    }
}

TEST_F(PhysicsTest, SensorReportsWithoutDeflecting) {
    wall(200, 100, 10, 200, true, 5);
    PhysicsBody* b = ball(100, 100, 300, 20);
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"5:B", "5:E"}));
    EXPECT_NEAR(b->vx(), 300, 1e-3);
    EXPECT_NEAR(b->vy(), 20, 1e-3);
}

TEST_F(PhysicsTest, PlayerMovedByItsObjectPushesRestingBall) {
    Rect* player = new_rect(view, 100, 100, 50, 70);
    PhysicsBody* p = world.add_static_circle(*player, 20, kPlayer);
    p->tag = 21;
    int touches = 0;
    p->on_collision = [&](const Collision& c) {
        if (c.phase == CollisionPhase::Began && c.other->is_dynamic()) ++touches;
    };
    PhysicsBody* b = ball(100, 280, 0, 0);  // rests for 0.8 s before the player arrives
    for (int i = 0; i < 40; ++i) {
        player->y += 5;  // as the swing does: position only, never a velocity
        world.frame();
    }
    EXPECT_EQ(player->x, 100);
    EXPECT_EQ(touches, 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "21:B");
    EXPECT_GT(b->object()->y, 300 + 36);  // pushed ahead of the player, not run through
}

TEST_F(PhysicsTest, GoalComesBeforeTheLineBehindIt) {
    // As at the left end of a pitch: goal line x 15..25, goal mouth x 25..35 in front of it.
    // Both orders of creation, so Box2D's own order of contacts cannot hide a fault.
    for (bool goal_first : {false, true}) {
        for (double speed : {700.0, 2000.0}) {
            PhysicsBody* goal = goal_first ? wall(30, 400, 10, 160, true, 1, 10) : nullptr;
            PhysicsBody* line = wall(20, 400, 10, 700, true, 3, 0);
            if (!goal) goal = wall(30, 400, 10, 160, true, 1, 10);
            // Just outside the mouth (polygons have a skin of 0.64 units): one step
            // takes the ball into both sensors at once.
            PhysicsBody* b = ball(56.5, 400, -speed, 0);
            frames(1);
            SCOPED_TRACE(testing::Message() << "speed " << speed << " goal first " << goal_first);
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[0], "1:B");
            EXPECT_EQ(log[1], "3:B");
            for (PhysicsBody* x : {b, goal, line}) world.remove_body(x);
            log.clear();
        }
    }
}

TEST_F(PhysicsTest, PriorityOrdersWithinAStepNotAcrossSteps) {
    wall(100, 100, 10, 100, true, 1, 0);   // the ball starts in it: met in step 1
    wall(135, 100, 10, 100, true, 2, 10);  // reached during step 1: met in step 2
    ball(100, 100, 600, 0);
    frames(1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "1:B");
    EXPECT_EQ(log[1], "2:B");
}

// A handler may remove bodies or objects, its own too; nothing removed is
// touched again (the sanitizer build checks this).
TEST_F(PhysicsTest, HandlerRemovingBodiesOrObjectsIsSafe) {
    enum Action { RemoveOtherBody, RemoveOtherObject, RemoveOwnObject, ClearWorld };
    struct Case {
        bool on_ball;  // the handler sits on the ball, or else on the two sensors
        Action action;
        int calls;
        std::size_t bodies_left;
    } cases[] = {
        {true, RemoveOtherBody, 2, 1},   {true, RemoveOtherObject, 2, 1}, {true, RemoveOwnObject, 1, 2},
        {true, ClearWorld, 1, 0},        {false, RemoveOtherObject, 1, 2}, {false, RemoveOwnObject, 2, 1},
    };
    for (const Case& c : cases) {
        PhysicsBody* s1 = wall(100, 100, 10, 100, true, 1);
        PhysicsBody* s2 = wall(110, 100, 10, 100, true, 2);
        PhysicsBody* b = ball(105, 100, 0, 0);  // in both sensors: two events in one step
        int calls = 0, after = 0;
        Action last{};
        world.after_each = [&] { ++after; };
        auto handler = [&](const Collision& col) {
            ++calls;
            switch (c.action) {
                case RemoveOtherBody: world.remove_body(col.other); break;
                case RemoveOtherObject: col.other->object()->remove_self(); break;
                case RemoveOwnObject: col.self->object()->remove_self(); break;
                case ClearWorld: world.clear(); break;
            }
            last = c.action;  // the handler's own captures still usable after removing itself
        };
        if (c.on_ball) {
            b->on_collision = handler;
        } else {
            b->on_collision = nullptr;
            s1->on_collision = s2->on_collision = handler;
        }
        frames(2);
        SCOPED_TRACE(testing::Message() << "on_ball " << c.on_ball << " action " << c.action);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(last, c.action);
        EXPECT_EQ(after, c.calls);
        EXPECT_EQ(world.body_count(), c.bodies_left);
        for (auto& child : view.children())
            if (child->body()) { EXPECT_EQ(child->body()->object(), child.get()); }
        world.after_each = nullptr;
        world.clear();
        view.clear();
    }
}

TEST_F(PhysicsTest, RemovalUnbindsAndDestroyedObjectsTakeTheirBodies) {
    PhysicsBody* b = ball(100, 100, 50, 0);
    Rect* post = new_rect(view, 300, 100, 20, 20);
    world.add_static_rect(*post, kPost, false);
    world.remove_body(b);
    EXPECT_EQ(view.children()[0]->body(), nullptr);
    post->remove_self();
    EXPECT_EQ(world.body_count(), 0u);
    ball(100, 100, 50, 0);
    world.clear();
    EXPECT_EQ(view.children().back()->body(), nullptr);
    frames(2);
}

TEST_F(PhysicsTest, SetPositionMovesBodyAndObjectAtOnce) {
    wall(500, 500, 40, 40, true, 4);
    PhysicsBody* b = ball(100, 100, 0, 0);
    b->set_position(500, 500);
    EXPECT_EQ(b->object()->x, 500);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"4:B"});
    EXPECT_EQ(b->object()->x, 500);
    b->set_position(NAN, 3);  // refused: Box2D never sees NaN
    EXPECT_EQ(b->object()->x, 500);
}

TEST_F(PhysicsTest, PauseStopsMotionAndStartResumes) {
    PhysicsBody* b = ball(100, 100, 300, 0);
    world.pause();
    frames(10);
    EXPECT_EQ(b->object()->x, 100);
    EXPECT_NEAR(b->vx(), 300, 1e-3);
    world.start();
    frames(3);
    EXPECT_NEAR(b->object()->x, 130, 1e-3);
}

TEST(PhysicsWorldLifetime, WorldGoingFirstLeavesObjectsUnbound) {
    Group view;
    {
        PhysicsWorld world;
        world.add_dynamic_circle(*new_rect(view, 0, 0, 40, 40), 20, kBall);
    }
    EXPECT_EQ(view.children()[0]->body(), nullptr);
}

}  // namespace
