#pragma once
#include <cstdint>

namespace platform {

// Colours are given on the 0..255 scale the screens are designed in.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace platform
