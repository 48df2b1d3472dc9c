#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace platform {

using TimerId = std::uint64_t;  // 0 is never a valid id

// One-shot and repeating timers on game time (ms). Due timers run in order of
// their due time, ties in the order they were started.
class Timers {
public:
    TimerId after(double delay_ms, std::function<void()> fn);
    TimerId every(double period_ms, std::function<void()> fn);
    // False when the id is unknown (already run or cancelled).
    bool cancel(TimerId id);
    bool pending(TimerId id) const { return timers_.count(id) != 0; }
    std::size_t count() const { return timers_.size(); }
    double now() const { return now_; }
    // Moves game time to `now` and runs everything due by then. Inside a
    // callback now() is that timer's due time, so a timer started there counts
    // from it (and runs in the same advance when it falls due by `now`).
    // A repeat falls due a whole period after its previous due time.
    void advance_to(double now);
    // Called after each due timer's callback (the app applies queued scene changes there).
    std::function<void()> after_each;

private:
    struct Entry {
        double due;
        double period;  // 0 for one-shot
        std::function<void()> fn;
    };
    std::map<TimerId, Entry> timers_;
    TimerId next_id_ = 1;
    double now_ = 0;
};

}  // namespace platform
