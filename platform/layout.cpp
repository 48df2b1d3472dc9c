#include "platform/layout.h"

#include <algorithm>

namespace platform {

ContentArea content_area_for(int pixel_w, int pixel_h) {
    if (pixel_w <= 0 || pixel_h <= 0) return {};
    const double a = std::min(pixel_w, pixel_h);  // short side
    const double b = std::max(pixel_w, pixel_h);  // long side
    // The 480 bound never wins (b >= a), so the short side is always 800.
    const double s = std::max(800.0 / a, 480.0 / b);
    return {pixel_w * s, pixel_h * s};
}

}  // namespace platform
