/*
 * Matches an argument against a table of options and hands the value after it to that option's
 * callback, which parses and stores it. Both number options share one strict digit reader, and a
 * callback's false becomes an error text built from the option's `needs`.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

namespace command_line {

namespace {

constexpr int kLargestWindow = 16384;  // SDL refuses a wider or taller window

// In digits alone, from `lo` to `hi`: strtoul would take " 5", "5x" and "-1" (as 4294967295).
template <class T>
bool whole_number(std::string_view text, T lo, T hi, T& out) {
    T n{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    // An empty text or a number too large for T sets `error`; `out` is written only on success.
    if (error != std::errc{} || stop != end || n < lo || n > hi) return false;
    out = n;
    return true;
}

bool window_size(std::string_view text, int& w, int& h) {
    // Splits at the first x, so "1x2x3" leaves "2x3" as the height and is refused.
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && whole_number(text.substr(0, x), 1, kLargestWindow, w) &&
           whole_number(text.substr(x + 1), 1, kLargestWindow, h);
}

}  // namespace

Valued window(int& w, int& h) {
    // The callback holds references, so w and h must outlive the returned option.
    return {"--window",
            "WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kLargestWindow) + ", such as 1280x720",
            [&w, &h](const std::string& v) { return window_size(v, w, h); }};
}

Valued seed(std::function<void(std::uint32_t)> use) {
    return {"--seed", "a whole number from 0 to " + std::to_string(UINT32_MAX), [use](const std::string& v) {
                std::uint32_t n = 0;
                if (!whole_number<std::uint32_t>(v, 0, UINT32_MAX, n)) return false;
                use(n);
                return true;
            }};
}

bool take(const std::vector<Valued>& options, int argc, char** argv, int& i, std::string& wrong) {
    const std::string a = argv[i];
    const Valued* option = nullptr;
    for (const Valued& v : options)
        if (a == v.name) option = &v;
    if (!option) return false;
    wrong.clear();
    // A missing value still returns true, since the name was recognised; `wrong` alone reports the
    // failure.
    if (i + 1 == argc) {
        wrong = a + " needs " + option->needs;
    } else if (const std::string value = argv[++i]; !option->take(value)) {
        wrong = a + " needs " + option->needs + ", not \"" + value + "\"";
    }
    return true;
}

}  // namespace command_line
