/*
 * Turns display objects by linear interpolation over game time. rotate() stores the starting
 * angle, target, start time and duration under a new id, and advance_to() works out the angle from
 * those stored values instead of adding steps, so uneven frames build up no error. An item leaves
 * the map when it completes, is cancelled or loses its object.
 */
#include "platform/transitions.h"

#include <cmath>
#include <vector>

namespace platform {

TransitionId Transitions::rotate(DisplayObject& obj, double to_degrees, double time_ms,
                                 std::function<void()> on_complete) {
    const TransitionId id = next_++;
    if (clock && clock() > now_) now_ = clock();
    // A zero, negative or non-finite time becomes 0, which finishes at the next advance.
    const double time = std::isfinite(time_ms) && time_ms > 0 ? time_ms : 0;
    items_[id] = Item{Handle<DisplayObject>(&obj), obj.rotation, to_degrees, now_, time, std::move(on_complete)};
    return id;
}

bool Transitions::cancel(TransitionId id) { return items_.erase(id) != 0; }

void Transitions::cancel_all() { items_.clear(); }

void Transitions::advance_to(double now) {
    if (now > now_) now_ = now;
    // Completions may start or cancel transitions: walk a snapshot of the ids.
    std::vector<TransitionId> ids;
    ids.reserve(items_.size());
    for (const auto& [id, item] : items_) ids.push_back(id);

    for (TransitionId id : ids) {
        auto it = items_.find(id);
        if (it == items_.end()) continue;
        Item& item = it->second;
        DisplayObject* obj = item.obj.get();
        if (!obj) {  // destroyed meanwhile: nothing to turn, nobody to tell
            items_.erase(it);
            continue;
        }
        // From 0 to 90 over 200 ms, 50 ms in gives t = 0.25 and 22.5 degrees.
        const double t = item.time > 0 ? (now_ - item.start) / item.time : 1;
        if (t < 1) {
            obj->rotation = item.from + (item.to - item.from) * (t > 0 ? t : 0);
            continue;
        }
        obj->rotation = item.to;
        // Moved out and erased first, since the completion may call cancel_all() or start another
        // turn.
        std::function<void()> done = std::move(item.done);
        items_.erase(it);
        if (done) {
            done();
            if (after_each) after_each();
        }
    }
}

}  // namespace platform
