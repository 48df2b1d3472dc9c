#pragma once
// Errors and notes go to stderr; tests may capture them.
#include <functional>
#include <string>

namespace platform {

void log_error(const std::string& msg);
void log_info(const std::string& msg);
// A line for the player, in the form start-up messages take: "<program>: msg".
void log_notice(const std::string& msg);
// Replaces the sink (tests); an empty function restores stderr.
void set_log_sink(std::function<void(const std::string& level, const std::string& msg)> sink);

// Runs `fn` with the process's stderr going elsewhere and returns what was
// written to it. The display and sound libraries print their own errors
// straight to stderr; this keeps them out of the player's terminal.
std::string capture_stderr(const std::function<void()>& fn);

}  // namespace platform
