/*
 * Takes a match from scene entry to exit and keeps its timers in one register. MatchScene makes a
 * Match, and show_will builds the world, attaches the handlers and then restores the save;
 * hide_will undoes this in the opposite direction. In between, frame listeners, collision handlers
 * and timers drive play, each first testing live_ or acting(). Handlers hold raw pointers to
 * bodies, so they must be detached before the display objects are removed.
 */
#include "match/engine.h"

#include <cmath>
#include <memory>

namespace match {

// ---- timers ----

platform::TimerId MatchTimers::after(double ms, std::function<void()> fn, TimerUse use) {
    // The id exists only once the inner call returns, yet the callback needs it; both share this
    // cell, filled in afterwards.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = timers_.after(ms, [this, id, fn = std::move(fn)] {
        // The entry goes before fn runs, so a callback that counts or cancels timers of its own
        // use does not find itself, and one it schedules is counted afresh.
        entries_.erase(*id);
        fn();
    });
    entries_[*id] = use;
    return *id;
}

platform::TimerId MatchTimers::every(double ms, std::function<void()> fn) {
    platform::TimerId id = timers_.every(ms, std::move(fn));
    // A repeating timer never drops its own entry; it stays pending until a cancel.
    entries_[id] = TimerUse::Other;
    return id;
}

void MatchTimers::cancel(TimerUse use) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second == use) {
            timers_.cancel(it->first);
            // erase hands back the next valid iterator, so only the other branch advances.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MatchTimers::cancel_all() {
    for (const auto& [id, use] : entries_) timers_.cancel(id);
    entries_.clear();
}

std::size_t MatchTimers::pending(TimerUse use) const {
    std::size_t n = 0;
    // The comparison adds 0 or 1: entries Restart, Other, Restart give 2 for Restart.
    for (const auto& e : entries_) n += e.second == use;
    return n;
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// ---- the scene ----

Match::Match(platform::App& app, platform::Group& view, const MatchMode& mode)
    : z(make_zmienne(mode, app.content())), timers(app.timers()), app_(app), view_(view), mode_(mode) {
    load_match_sounds();
}

// The app may go while a match is shown: the view takes the objects (and
// their bodies) with it, and `timers` cancels what is pending.
Match::~Match() = default;

void Match::create() {
    reset_formations(data.f, z._W, z._H);
    reset_badges(data.badge_paths_1);
    reset_badges(data.badge_paths_2);
    data.holds_ball_1.fill(0);
    data.holds_ball_2.fill(0);
}

// The order matters: the sound setting is loaded before reset_match_state starts the crowd loop,
// and bodies are added before add_listeners, which skips anything without one. The restore comes
// last, when everything it may change exists.
void Match::show_will() {
    live_ = true;
    shown_ = true;
    app_.physics().set_gravity(0, 0);
    app_.physics().start();
    load_sound_setting();
    reset_match_state();
    draw_pitch();
    create_walls();
    create_ball(view_);
    load_team_numbers();
    load_team1_sprites();
    load_team2_sprites();
    set_team1_formation();
    set_team2_formation();
    create_hud();
    set_team_names();
    create_kick_counter(view_);
    create_players();
    create_kick_buttons();
    add_physics_bodies();
    add_listeners();
    launch_ball();
    restore_match();
}

void Match::hide_will() {
    if (!shown_) return;
    live_ = false;  // from here on no handler, timer or button acts
    app_.physics().pause();
    // Saved while the ball, players and walls are still there; remove_objects nulls those
    // pointers.
    save_match();
    remove_listeners();
    remove_objects();
    shown_ = false;
}

void Match::reset_match_state() {
    z.gol1 = z.gol2 = z.podanie = z.aut = z.rog = z.jestgol = z.ostatni_dot = 0;
    auto& audio = app_.audio();
    audio.set_volume(8, 0.5);
    audio.set_volume(5, 0.15);
    audio.set_volume(4, 0.15);
    audio.set_volume(1, 0.15);
    audio.set_volume(3, 0.25);
    audio.set_volume(2, 1);
    audio.stop(7);
    play_crowd_loop();
}

void Match::add_listeners() {
    move_listener_ = app_.add_frame_listener([this] {
        if (live_) move_players();
    });
    system_listener_ = app_.add_system_listener([this](platform::SystemEvent e) { on_match_system_event(e); });
    for (int side = 1; side <= 2; ++side) {
        for (int i = 1; i <= 11; ++i) {
            platform::PhysicsBody* body = players(side)[i] ? players(side)[i]->body() : nullptr;
            if (!body) continue;
            body->tag = i;  // `numer`
            body->on_collision = [this, side, i](const platform::Collision& c) {
                // Only the start of a contact counts, so one contact gives one touch.
                if (c.phase == platform::CollisionPhase::Began && acting()) touch(side, i);
            };
        }
    }
    for (int pos = 1; pos <= 10; ++pos) {
        platform::PhysicsBody* body = wall[pos] ? wall[pos]->body() : nullptr;
        if (!body) continue;
        // The tag is read at the moment of impact, not when the handler is attached.
        body->on_collision = [this, body](const platform::Collision& c) {
            if (c.phase == platform::CollisionPhase::Began && acting()) on_boundary_collision(body->tag);
        };
    }
    badge_listener_ = app_.add_frame_listener([this] {
        if (live_) show_last_touch_badge();
    });
    timers.every(2000, [this] {
        if (acting()) check_stopped_ball();
    });
}

void Match::remove_listeners() {
    app_.remove_system_listener(system_listener_);
    for (int side = 1; side <= 2; ++side)
        for (platform::Sprite* p : players(side))
            if (p && p->body()) p->body()->on_collision = nullptr;
    app_.remove_frame_listener(badge_listener_);
    for (platform::Rect* w : wall)
        if (w && w->body()) w->body()->on_collision = nullptr;
    timers.cancel_all();
    app_.remove_frame_listener(move_listener_);
    stop_spin();
    app_.audio().stop_all();
    z.autio_czy_stop = 1;
}

void Match::remove_objects() {
    for (int side = 1; side <= 2; ++side) {
        // Taken by reference so that the array slot itself becomes null; a second call then finds
        // nothing to remove.
        for (platform::Sprite*& p : players(side)) {
            if (p) p->remove_self();
            p = nullptr;
        }
    }
    if (ball) ball->remove_self();
    ball = nullptr;
    for (platform::Rect*& w : wall) {
        if (w) w->remove_self();
        w = nullptr;
    }
}

void Match::on_match_system_event(platform::SystemEvent e) {
    // Tests live_, not acting(): a suspend after the match has ended but before the hide still
    // saves.
    if (!live_) return;
    switch (e) {
        case platform::SystemEvent::Exit:
        case platform::SystemEvent::Suspend:
            save_match();
            if (mode_.after_suspend_save) mode_.after_suspend_save(*this);
            break;
        case platform::SystemEvent::Resume:
            restore_match();
            break;
        case platform::SystemEvent::Other:
            break;
    }
}

platform::TimerId Match::later(double ms, std::function<void()> fn, TimerUse use) {
    return timers.after(
        ms,
        [this, fn = std::move(fn)] {
            // Checked when the timer fires, not when it is set, so a restart scheduled just before
            // the end of the match lapses quietly.
            if (acting()) fn();
        },
        use);
}

// ---- the scene object ----

void MatchScene::create() {
    match_ = std::make_unique<Match>(app(), view(), mode_);
    match_->create();
}

void MatchScene::show(platform::Phase p) {
    if (p != platform::Phase::Will) return;
    // Every entry starts from the defaults, also when the manager still held this scene.
    if (!match_ || entered_) {
        // The old match goes before the view is cleared, so its timers are cancelled while its
        // objects still exist.
        match_.reset();
        view().clear();
        create();
    }
    // Never reset, so the first show uses the match from create() and each later one builds a new
    // match.
    entered_ = true;
    match_->show_will();
}

void MatchScene::hide(platform::Phase p) {
    if (match_ && p == platform::Phase::Will) match_->hide_will();
}

}  // namespace match
