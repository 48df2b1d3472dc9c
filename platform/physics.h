#pragma once
// The physics world, in content units. Box2D does the work at 64 units per
// metre: the fastest ball stays far below Box2D's 2 m per step and unit
// conversions are exact. Bodies are bound to display objects: moving a
// static body means setting its object's x / y (never a velocity); a dynamic
// body's position is written back to its object after every step.
// Collision events are queued during a step and delivered after it, so
// handlers may change anything; within one step, events of bodies with a
// higher `priority` come first (a goal before the line behind it).
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.h"

class b2World;
class b2Body;

namespace platform {

class PhysicsWorld;

struct BodyMaterial {
    double density = 1;
    double friction = 0.3;
    double bounce = 0;
};

enum class CollisionPhase { Began, Ended };

struct Collision {
    CollisionPhase phase;
    PhysicsBody* self;
    PhysicsBody* other;
};

class PhysicsBody {
public:
    ~PhysicsBody();
    DisplayObject* object() const { return object_; }
    bool is_dynamic() const { return dynamic_; }
    bool is_sensor() const { return sensor_; }
    // Velocity in content units per second. Static bodies have none (they are
    // moved by their object); non-finite values are refused, as in set_position.
    void set_velocity(double vx, double vy);
    double vx() const;
    double vy() const;
    // Moves the body (and its object) at once.
    void set_position(double x, double y);

    // Called for self first, then for the other body, after the step. Once
    // either body of a pair has been removed, the rest of its events are dropped.
    std::function<void(const Collision&)> on_collision;
    int priority = 0;
    int tag = 0;  // free for the game (e.g. a wall's number)

    // Called by ~DisplayObject when the object has a body: the body goes with it.
    static void object_destroyed(DisplayObject& obj);

private:
    friend class PhysicsWorld;
    PhysicsBody() = default;
    static void bind(DisplayObject& obj, PhysicsBody* body) { obj.body_ = body; }
    // Offset from the object's x / y to the centre of its shape (its anchor).
    double centre_dx() const;
    double centre_dy() const;
    PhysicsWorld* world_ = nullptr;
    DisplayObject* object_ = nullptr;
    b2Body* body_ = nullptr;
    bool dynamic_ = false, sensor_ = false;
    double synced_x_ = 0, synced_y_ = 0;  // object position last pushed to / read from Box2D
    float box_x_ = 0, box_y_ = 0;         // Box2D position (metres) at that moment
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // expires with the body
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Started: steps on every frame. Paused: keeps bodies, does not step.
    void start();
    void pause();
    bool running() const { return running_; }
    void set_gravity(double gx, double gy);  // content units / s^2

    // Bodies take the shape and place of their object. Rectangles use the
    // object's width/height, centred on it (objects anchored at their centre).
    PhysicsBody* add_static_rect(DisplayObject& obj, const BodyMaterial& m, bool sensor);
    PhysicsBody* add_static_circle(DisplayObject& obj, double radius, const BodyMaterial& m);
    // Never sleeps, never rotates, no damping.
    PhysicsBody* add_dynamic_circle(DisplayObject& obj, double radius, const BodyMaterial& m);
    // Also done automatically when the bound object is destroyed.
    void remove_body(PhysicsBody* body);
    void clear();
    std::size_t body_count() const { return bodies_.size(); }

    // Two steps of 1/60 s (the frame at 30 per second), then the queued events.
    void frame();
    // Speeds below this (units/s) are snapped to exactly 0 after each step.
    double rest_speed = 1e-3;
    std::function<void()> after_each;  // after each delivered collision handler

    static constexpr double units_per_metre = 64.0;

private:
    friend class PhysicsBody;
    struct Listener;
    PhysicsBody* make(DisplayObject& obj, bool dynamic);
    void sync_objects_to_bodies();
    void sync_bodies_to_objects();
    void deliver();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    void place(PhysicsBody& b);  // object's position -> Box2D
    // Events wait here until both steps are done; a body removed meanwhile
    // expires its token and its events are dropped.
    struct Pending {
        CollisionPhase phase;
        PhysicsBody* a;
        PhysicsBody* b;
        std::weak_ptr<void> a_alive, b_alive;
        int step;      // steps keep their order; within one, higher priority first
        int priority;  // the higher of the pair's
    };
    std::vector<Pending> queue_;
    int step_ = 0;
    bool running_ = false;
    bool removing_ = false;  // Box2D reports an end when a body is destroyed: not a collision
};

}  // namespace platform
