#pragma once
// The values the game and the step runner both take on their command lines,
// so that both read them alike and say alike what is wrong with one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace command_line {

// An argument that takes a value: what the value must be, and where it goes
// (false: it cannot be taken).
struct Valued {
    const char* name;
    std::string needs;
    std::function<bool(const std::string&)> take;
};

// --window WxH: each side from 1 to 16384 pixels.
Valued window(int& w, int& h);
// --seed N: a whole number from 0 to 4294967295.
Valued seed(std::function<void(std::uint32_t)> use);

// When argv[i] names one of `options`, takes the value after it (i then
// stands on the value) and says in `wrong` what is wrong with it ("" when it
// is taken). False when argv[i] names none of them.
bool take(const std::vector<Valued>& options, int argc, char** argv, int& i, std::string& wrong);

}  // namespace command_line
