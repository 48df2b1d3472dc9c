#pragma once
// Transitions of an object's rotation over game time, with completion.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/display.h"

namespace platform {

using TransitionId = std::uint64_t;  // 0 is never valid

class Transitions {
public:
    // Turns `obj` from its present rotation to `to_degrees` at a constant rate.
    // The completion runs once the end is reached (not when cancelled, nor when
    // the object is destroyed first).
    TransitionId rotate(DisplayObject& obj, double to_degrees, double time_ms, std::function<void()> on_complete = {});
    // Stops it where it is; false when unknown.
    bool cancel(TransitionId id);
    void cancel_all();
    bool running(TransitionId id) const { return items_.count(id) != 0; }
    std::size_t count() const { return items_.size(); }
    // Moves every running transition to game time `now`.
    void advance_to(double now);
    std::function<void()> after_each;  // after each completion callback
    // The game time a new transition starts from, when it is ahead of the last
    // advance (the app's frame time: a turn started by a timer or a frame
    // listener counts from its own frame, not from the one before).
    std::function<double()> clock;

private:
    struct Item {
        Handle<DisplayObject> obj;
        double from, to, start, time;
        std::function<void()> done;
    };
    std::map<TransitionId, Item> items_;
    TransitionId next_ = 1;
    double now_ = 0;
};

}  // namespace platform
