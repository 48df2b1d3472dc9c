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

Letterbox letterbox(int pixel_w, int pixel_h, double content_w, double content_h) {
    if (pixel_w <= 0 || pixel_h <= 0 || !(content_w > 0) || !(content_h > 0)) return {};
    const double s = std::min(pixel_w / content_w, pixel_h / content_h);
    return {s, (pixel_w - content_w * s) / 2, (pixel_h - content_h * s) / 2};
}

}  // namespace platform
