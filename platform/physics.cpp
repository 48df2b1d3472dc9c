/*
 * Ties display objects to Box2D bodies, converting between content units and metres and between an
 * object's anchor point and its body's centre. Each running frame takes two steps; before a step,
 * objects moved by other code push their position to their bodies, and after it, moved dynamic
 * bodies push theirs back. Contacts reported during a step are only queued, and handlers run once
 * both steps are done, when bodies may be created or removed. The world owns the bodies; objects
 * hold plain pointers that are cleared on removal.
 */
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace platform {

namespace {

constexpr double kScale = PhysicsWorld::units_per_metre;
// frame() takes two of these, so one frame advances the world by 1/30 s.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D's default (1 m/s, 64 units/s here) would make slow balls stick to
// what they hit; we want "bounce 0.5" at any speed.
constexpr float kRestitutionThreshold = 0.01f;
// Degenerate shapes are grown to this (metres) instead of upsetting Box2D.
constexpr double kMinExtent = 0.01;

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Reads back the pointer that make() stored in the body's user data.
PhysicsBody* owner(b2Fixture* f) {
    return reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer);
}

}  // namespace

// ---- PhysicsBody ----

PhysicsBody::~PhysicsBody() = default;

// Going through the world destroys the body as well, so no later step writes a position to this
// object.
void PhysicsBody::object_destroyed(DisplayObject& obj) {
    PhysicsBody* b = obj.body_;
    if (!b) return;
    if (b->world_) {
        b->world_->remove_body(b);
    } else {
        obj.body_ = nullptr;
    }
}

// Distance from the object's x to its centre, where Box2D has the body's origin. With anchor_x 0,
// width 100 and xscale 2 it is 0.5 * 100 * 2 = 100 units; with a centred anchor it is 0.
double PhysicsBody::centre_dx() const {
    return object_ ? (0.5 - object_->anchor_x) * object_->width() * object_->xscale : 0;
}
double PhysicsBody::centre_dy() const {
    return object_ ? (0.5 - object_->anchor_y) * object_->height() * object_->yscale : 0;
}

// Units per second. Static bodies and non-finite values are ignored.
void PhysicsBody::set_velocity(double vx, double vy) {
    if (!body_ || !dynamic_ || !finite(vx, vy)) return;
    body_->SetLinearVelocity(b2Vec2(float(vx / kScale), float(vy / kScale)));
}

double PhysicsBody::vx() const { return body_ ? body_->GetLinearVelocity().x * kScale : 0; }
double PhysicsBody::vy() const { return body_ ? body_->GetLinearVelocity().y * kScale : 0; }

// Works for static bodies too. The body moves at once instead of waiting for the next frame; a
// non-finite coordinate leaves both object and body where they were.
void PhysicsBody::set_position(double x, double y) {
    if (!finite(x, y)) return;
    if (object_) {
        object_->x = x;
        object_->y = y;
    }
    if (world_) world_->place(*this);
}

// ---- the contact listener: only queues ----

struct PhysicsWorld::Listener : b2ContactListener {
    explicit Listener(PhysicsWorld& w) : world(w) {}
    void BeginContact(b2Contact* c) override { queue(CollisionPhase::Began, c); }
    void EndContact(b2Contact* c) override { queue(CollisionPhase::Ended, c); }
    void queue(CollisionPhase phase, b2Contact* c) {
        // Destroying a body makes Box2D end its contacts; those reports are dropped, since the
        // body is on its way out.
        if (world.removing_) return;
        PhysicsBody* a = owner(c->GetFixtureA());
        PhysicsBody* b = owner(c->GetFixtureB());
        if (!a || !b) return;
        // The tokens let deliver() see that a body is gone without touching its pointer. The
        // higher of the two priorities ranks the whole contact.
        world.queue_.push_back({phase, a, b, a->alive_, b->alive_, world.step_, std::max(a->priority, b->priority)});
    }
    PhysicsWorld& world;
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Objects that outlive the world must not point at its bodies.
    removing_ = true;
    for (auto& b : bodies_)
        if (b->object_) PhysicsBody::bind(*b->object_, nullptr);
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::start() { running_ = true; }
void PhysicsWorld::pause() { running_ = false; }

void PhysicsWorld::set_gravity(double gx, double gy) {
    if (!finite(gx, gy)) return;
    world_->SetGravity(b2Vec2(float(gx / kScale), float(gy / kScale)));
}

// Makes a body with no shape yet; the add_ methods attach the fixture afterwards.
PhysicsBody* PhysicsWorld::make(DisplayObject& obj, bool dynamic) {
    if (obj.body()) remove_body(obj.body());  // one body per object
    std::unique_ptr<PhysicsBody> body(new PhysicsBody());
    PhysicsBody* b = body.get();
    b->world_ = this;
    b->object_ = &obj;
    b->dynamic_ = dynamic;

    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    // One non-finite coordinate puts both at 0, so Box2D never gets NaN.
    double x = finite(obj.x, obj.y) ? obj.x : 0, y = finite(obj.x, obj.y) ? obj.y : 0;
    def.position.Set(float((x + b->centre_dx()) / kScale), float((y + b->centre_dy()) / kScale));
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    if (dynamic) {
        // A resting ball must still feel a player swinging into it; its spin is the image's.
        def.allowSleep = false;
        def.fixedRotation = true;
        // Also sweeps the ball against other moving bodies, so a fast one doesn't pass through
        // them between steps.
        def.bullet = true;
        def.linearDamping = 0;
        def.angularDamping = 0;
    }
    b->body_ = world_->CreateBody(&def);
    // Two records of the last agreed position: the object's in content units and the body's in
    // metres. Each side is later compared with its own record, so rounding in the conversion can't
    // look like a move.
    b->synced_x_ = obj.x;
    b->synced_y_ = obj.y;
    b->box_x_ = b->body_->GetPosition().x;
    b->box_y_ = b->body_->GetPosition().y;
    PhysicsBody::bind(obj, b);
    bodies_.push_back(std::move(body));
    return b;
}

namespace {
void add_fixture(b2Body* body, const b2Shape& shape, const BodyMaterial& m, bool sensor) {
    b2FixtureDef fd;
    fd.shape = &shape;
    // Negative values become 0; non-finite ones fall back to density 1 and no friction or bounce.
    fd.density = std::isfinite(m.density) ? float(std::max(0.0, m.density)) : 1.0f;
    fd.friction = std::isfinite(m.friction) ? float(std::max(0.0, m.friction)) : 0.0f;
    fd.restitution = std::isfinite(m.bounce) ? float(std::max(0.0, m.bounce)) : 0.0f;
    fd.restitutionThreshold = kRestitutionThreshold;
    fd.isSensor = sensor;
    body->CreateFixture(&fd);
}

// A zero, negative or non-finite radius becomes kMinExtent.
float radius_m(double radius) {
    return float(std::isfinite(radius) ? std::max(kMinExtent, radius / kScale) : kMinExtent);
}
}  // namespace

PhysicsBody* PhysicsWorld::add_static_rect(DisplayObject& obj, const BodyMaterial& m, bool sensor) {
    PhysicsBody* b = make(obj, false);
    b->sensor_ = sensor;
    // SetAsBox takes half sizes. abs is for mirrored objects: width 128 at xscale -1 gives 128 / 2
    // / 64 = 1 metre.
    double hw = std::abs(obj.width() * obj.xscale) / 2 / kScale;
    double hh = std::abs(obj.height() * obj.yscale) / 2 / kScale;
    if (!std::isfinite(hw)) hw = 0;
    if (!std::isfinite(hh)) hh = 0;
    b2PolygonShape box;
    box.SetAsBox(float(std::max(kMinExtent, hw)), float(std::max(kMinExtent, hh)));
    add_fixture(b->body_, box, m, sensor);
    return b;
}

// The radius is used as given; the object's scale doesn't change it.
PhysicsBody* PhysicsWorld::add_static_circle(DisplayObject& obj, double radius, const BodyMaterial& m) {
    PhysicsBody* b = make(obj, false);
    b2CircleShape circle;
    circle.m_radius = radius_m(radius);
    add_fixture(b->body_, circle, m, false);
    return b;
}

PhysicsBody* PhysicsWorld::add_dynamic_circle(DisplayObject& obj, double radius, const BodyMaterial& m) {
    PhysicsBody* b = make(obj, true);
    b2CircleShape circle;
    circle.m_radius = radius_m(radius);
    add_fixture(b->body_, circle, m, false);
    return b;
}

void PhysicsWorld::remove_body(PhysicsBody* body) {
    // A pointer this world doesn't own is ignored, so nothing is destroyed twice.
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == body; });
    if (it == bodies_.end()) return;
    // Only ever called outside a step (events are delivered after it), so
    // Box2D lets us destroy the body here.
    removing_ = true;
    world_->DestroyBody(body->body_);
    removing_ = false;
    if (body->object_) PhysicsBody::bind(*body->object_, nullptr);
    bodies_.erase(it);  // expires the body's token: its queued events are dropped
}

void PhysicsWorld::clear() {
    while (!bodies_.empty()) remove_body(bodies_.back().get());
    queue_.clear();
}

void PhysicsWorld::place(PhysicsBody& b) {
    DisplayObject& obj = *b.object_;
    if (!finite(obj.x, obj.y)) return;  // never hand NaN to Box2D
    b2Vec2 p(float((obj.x + b.centre_dx()) / kScale), float((obj.y + b.centre_dy()) / kScale));
    // A jump, not a motion: angle and velocity stay as they were.
    b.body_->SetTransform(p, b.body_->GetAngle());
    b.synced_x_ = obj.x;
    b.synced_y_ = obj.y;
    b.box_x_ = b.body_->GetPosition().x;
    b.box_y_ = b.body_->GetPosition().y;
}

// Runs before each step, so a position set by other code wins over the body's. The comparison is
// exact: an untouched object still holds the very value recorded.
void PhysicsWorld::sync_objects_to_bodies() {
    for (auto& b : bodies_)
        if (b->object_ && (b->object_->x != b->synced_x_ || b->object_->y != b->synced_y_)) place(*b);
}

void PhysicsWorld::sync_bodies_to_objects() {
    for (auto& b : bodies_) {
        if (!b->dynamic_) continue;
        b2Body* body = b->body_;
        b2Vec2 v = body->GetLinearVelocity();
        // Below rest_speed a body is stopped outright, so it comes to rest instead of creeping on.
        if (std::hypot(double(v.x), double(v.y)) * kScale < rest_speed) body->SetLinearVelocity(b2Vec2(0, 0));
        b2Vec2 p = body->GetPosition();
        // A body that did not move leaves its object's position exactly as it was.
        if (p.x == b->box_x_ && p.y == b->box_y_) continue;
        b->box_x_ = p.x;
        b->box_y_ = p.y;
        if (b->object_) {
            // The reverse of place(): the centre offset is taken off again to get back to the
            // anchor point.
            b->object_->x = p.x * kScale - b->centre_dx();
            b->object_->y = p.y * kScale - b->centre_dy();
            // Without this record the next sync would take the change for a move by other code and
            // place the body again.
            b->synced_x_ = b->object_->x;
            b->synced_y_ = b->object_->y;
        }
    }
}

void PhysicsWorld::frame() {
    // While paused, nothing moves and queued events stay queued.
    if (!running_) return;
    // Each queued contact notes step_, which lets deliver() keep the two steps in order.
    for (step_ = 0; step_ < 2; ++step_) {
        sync_objects_to_bodies();
        world_->Step(kStep, kVelocityIterations, kPositionIterations);
        sync_bodies_to_objects();
    }
    deliver();
}

void PhysicsWorld::deliver() {
    std::vector<Pending> events;
    // Handlers may cause new events; those go into the emptied queue, not into the list being
    // walked.
    events.swap(queue_);
    // Step comes first, then higher priority: step 0 with priority 1 goes before step 1 with
    // priority 5, but within one step 5 goes before 1. Ties keep the order Box2D reported them in.
    std::stable_sort(events.begin(), events.end(), [](const Pending& l, const Pending& r) {
        return l.step != r.step ? l.step < r.step : l.priority > r.priority;
    });
    auto call = [&](const Pending& e, bool first) {
        if (e.a_alive.expired() || e.b_alive.expired()) return;  // removed by an earlier handler
        PhysicsBody* self = first ? e.a : e.b;
        PhysicsBody* other = first ? e.b : e.a;
        if (!self->on_collision) return;
        // A copy: the handler may remove its own body (and the function with it).
        auto fn = self->on_collision;
        fn(Collision{e.phase, self, other});
        if (after_each) after_each();
    };
    // Both sides hear of each contact, A first. The tokens are checked again for B, so if A's
    // handler removes either body, B's isn't called.
    for (const Pending& e : events) {
        call(e, true);
        call(e, false);
    }
}

}  // namespace platform
