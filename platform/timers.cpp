#include "platform/timers.h"

#include <cmath>

namespace platform {
namespace {

double clean_delay(double ms) { return std::isfinite(ms) && ms > 0 ? ms : 0; }
// A period of zero would run forever within one advance.
double clean_period(double ms) { return std::isfinite(ms) && ms >= 1 ? ms : 1; }
// Due times and frame times are sums of fractions of a millisecond; without a
// little slack a timer due "exactly" at a frame could slip to the next one.
constexpr double kSlackMs = 1e-7;

}  // namespace

TimerId Timers::after(double delay_ms, std::function<void()> fn) {
    const TimerId id = next_id_++;
    timers_[id] = Entry{now_ + clean_delay(delay_ms), 0, std::move(fn)};
    return id;
}

TimerId Timers::every(double period_ms, std::function<void()> fn) {
    const TimerId id = next_id_++;
    const double period = clean_period(period_ms);
    timers_[id] = Entry{now_ + period, period, std::move(fn)};
    return id;
}

bool Timers::cancel(TimerId id) { return timers_.erase(id) != 0; }

void Timers::advance_to(double now) {
    if (!(now > now_)) return;  // game time never goes back
    for (;;) {
        // The earliest due timer; ids grow in start order, so the map order breaks ties.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due <= now + kSlackMs && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        }
        if (next == timers_.end()) break;

        const TimerId id = next->first;
        Entry& e = next->second;
        now_ = e.due;  // a timer started inside the callback counts from here
        // The callback may cancel its own timer: never run it from inside the map.
        std::function<void()> fn = std::move(e.fn);
        if (e.period > 0) {
            e.due += e.period;
        } else {
            timers_.erase(next);
        }
        if (fn) fn();
        if (auto again = timers_.find(id); again != timers_.end()) again->second.fn = std::move(fn);
        if (after_each) after_each();
    }
    now_ = now;
}

}  // namespace platform
