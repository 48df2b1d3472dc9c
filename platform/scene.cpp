/*
 * Runs scene changes one at a time from a queue. go_to() only records and queues a request; pump()
 * takes requests off and begin_change() switches scenes, leaving finish_change() to run at once
 * or, for a timed effect, when advance_to() reaches its end. While a transition is active the
 * queue waits, and layers() turns its progress into scale and alpha for both views.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/log.h"

namespace platform {

SceneManager::SceneManager(App& app) : app_(app) {}

SceneManager::~SceneManager() {
    // Destroy scenes before the app's services they may hold handles into.
    for (auto& [name, scene] : held_) scene->destroy();
    // Freed only after every scene has had its destroy(), so none is deleted while another is
    // still cleaning up.
    held_.clear();
}

void SceneManager::register_scene(const std::string& full_name, SceneFactory factory) {
    factories_[full_name] = std::move(factory);
}

void SceneManager::go_to(const std::string& full_name, const std::string& effect, int time_ms) {
    // Unknown names go into the record as well, but only known ones reach the queue, so
    // begin_change() can rely on finding a factory.
    SceneRequest r{full_name, effect, std::max(0, time_ms), app_.now_ms(), registered(full_name)};
    requests_.push_back(r);
    if (!r.known) {
        log_error("no scene named \"" + full_name + "\": request ignored");
        return;
    }
    queue_.push_back(r);
}

std::string SceneManager::current_name() const { return current_; }
std::string SceneManager::previous_name() const { return previous_; }

Scene* SceneManager::current() const { return held(current_); }

Scene* SceneManager::held(const std::string& full_name) const {
    auto it = held_.find(full_name);
    return it == held_.end() ? nullptr : it->second.get();
}

void SceneManager::remove(const std::string& full_name) {
    // The leaving scene is still drawn by layers() and is due its hide "did", so it must stay held
    // until the transition ends.
    if (full_name == current_ || (transition_.active && full_name == transition_.from)) {
        log_error("cannot remove the scene on screen: " + full_name);
        return;
    }
    auto it = held_.find(full_name);
    if (it == held_.end()) return;
    // Taken out of the map first, so held() no longer finds the scene while its destroy() runs.
    std::unique_ptr<Scene> scene = std::move(it->second);
    held_.erase(it);
    scene->destroy();
}

void SceneManager::pump() {
    if (pumping_) return;  // a change asked for inside a phase runs once that phase returns
    pumping_ = true;
    // A change without a timed effect is finished on return, so the next request runs in the same
    // call; a timed one ends the loop.
    while (!queue_.empty() && !transition_.active) {
        SceneRequest r = queue_.front();
        queue_.erase(queue_.begin());
        // Checked here because earlier requests may have moved current_: with A shown and B, B
        // queued, the second B is dropped.
        if (r.name == current_) continue;  // already there
        begin_change(r);
    }
    pumping_ = false;
}

void SceneManager::begin_change(const SceneRequest& r) {
    const std::string from = current_;
    ready_ = false;
    if (Scene* a = held(from)) a->hide(Phase::Will);
    Scene* b = held(r.name);
    if (!b) {
        std::unique_ptr<Scene> made = factories_.at(r.name)();
        // App, name and view are filled in before create(), which may use all three.
        made->app_ = &app_;
        made->name_ = r.name;
        made->view_ = std::make_unique<Group>();
        b = made.get();
        held_[r.name] = std::move(made);
        b->create();
    }
    b->show(Phase::Will);
    // Until this point the callbacks above still see the old scene as current.
    current_ = r.name;
    transition_ = Transition{true, from, r.name, r.effect, app_.now_ms(), double(r.time_ms), app_.now_ms()};
    if (r.effect.empty() || r.time_ms <= 0) finish_change();
}

void SceneManager::finish_change() {
    const std::string from = transition_.from;
    // Cleared before the "did" callbacks, so in_transition() is already false inside them.
    transition_.active = false;
    previous_ = from;
    if (Scene* a = held(from)) a->hide(Phase::Did);
    if (Scene* b = held(current_)) b->show(Phase::Did);
    ready_ = true;
}

void SceneManager::advance_to(double now) {
    if (transition_.active) {
        transition_.now = now;
        if (now - transition_.start >= transition_.time - 1e-6) finish_change();
    }
    // Lets a request that waited for the transition start in the same step that ended it.
    pump();
}

std::vector<SceneManager::Layer> SceneManager::layers() const {
    std::vector<Layer> out;
    if (!transition_.active) {
        if (Scene* s = held(current_)) out.push_back({&s->view(), 1, 1});
        return out;
    }
    Scene* from = held(transition_.from);
    Scene* to = held(transition_.to);
    double p = transition_.time > 0 ? (transition_.now - transition_.start) / transition_.time : 1;
    // The clock can run past the end, which would otherwise give a negative alpha.
    p = std::clamp(p, 0.0, 1.0);
    if (transition_.effect == "crossFade") {
        if (from) out.push_back({&from->view(), 1, 1 - p});
        if (to) out.push_back({&to->view(), 1, p});
    } else {
        // zoomInOutFade: the old scene shrinks away, then the new one grows in.
        if (p < 0.5) {
            // At p = 0.25 the old scene has scale and alpha 0.5; at p = 0.75 the new one does. The
            // floor keeps the scale above zero at the midpoint.
            double k = 1 - 2 * p;
            if (from) out.push_back({&from->view(), std::max(0.001, k), k});
        } else {
            double k = 2 * p - 1;
            if (to) out.push_back({&to->view(), std::max(0.001, k), k});
        }
    }
    return out;
}

}  // namespace platform
