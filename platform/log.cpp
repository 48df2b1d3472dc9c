#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

// The audio thread never logs, but keep the sink safe to swap anyway.
std::mutex& sink_mutex() {
    static std::mutex m;
    return m;
}

std::function<void(const std::string&, const std::string&)>& sink() {
    static std::function<void(const std::string&, const std::string&)> s;
    return s;
}

void emit(const std::string& level, const std::string& msg) {
    std::lock_guard<std::mutex> lock(sink_mutex());
    if (sink()) {
        sink()(level, msg);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", level.c_str(), msg.c_str());
}

}  // namespace

void log_error(const std::string& msg) { emit("error", msg); }
void log_info(const std::string& msg) { emit("info", msg); }

void set_log_sink(std::function<void(const std::string& level, const std::string& msg)> s) {
    std::lock_guard<std::mutex> lock(sink_mutex());
    sink() = std::move(s);
}

}  // namespace platform
