#include "platform/log.h"

#include <errno.h>
#include <sys/mman.h>
#include <unistd.h>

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
    if (level == "notice") {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, msg.c_str());
    } else {
        std::fprintf(stderr, "[%s] %s\n", level.c_str(), msg.c_str());
    }
}

}  // namespace

void log_error(const std::string& msg) { emit("error", msg); }
void log_info(const std::string& msg) { emit("info", msg); }
void log_notice(const std::string& msg) { emit("notice", msg); }

void set_log_sink(std::function<void(const std::string& level, const std::string& msg)> s) {
    std::lock_guard<std::mutex> lock(sink_mutex());
    sink() = std::move(s);
}

std::string capture_stderr(const std::function<void()>& fn) {
    std::fflush(stderr);
    // A file in memory: no temporary folder needed (there may be none), and
    // unlike a pipe a long message cannot fill it and block the writer.
    const int held = ::memfd_create("held-stderr", MFD_CLOEXEC);
    const int saved = held >= 0 ? ::dup(STDERR_FILENO) : -1;
    if (saved < 0 || ::dup2(held, STDERR_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        if (held >= 0) ::close(held);
        fn();
        return {};
    }
    fn();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    for (off_t at = 0; (n = ::pread(held, buffer, sizeof buffer, at)) > 0; at += n) text.append(buffer, std::size_t(n));
    ::close(held);
    return text;
}

}  // namespace platform
