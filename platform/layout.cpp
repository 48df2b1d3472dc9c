#include "platform/layout.h"

#include <algorithm>

namespace platform {

ContentArea content_area_for(int pixel_w, int pixel_h) {
    if (pixel_w <= 0 || pixel_h <= 0) return {};
    // The scale is max(800 / short, 480 / long); the 480 bound never wins
    // (long >= short), so the short side is 800 units. It is set to exactly
    // 800: short * (800 / short) is one rounding off for some sizes.
    if (pixel_w >= pixel_h) return {800.0 * pixel_w / pixel_h, 800};
    return {800, 800.0 * pixel_h / pixel_w};
}

Letterbox letterbox(int pixel_w, int pixel_h, double content_w, double content_h) {
    if (pixel_w <= 0 || pixel_h <= 0 || !(content_w > 0) || !(content_h > 0)) return {};
    const double s = std::min(pixel_w / content_w, pixel_h / content_h);
    return {s, (pixel_w - content_w * s) / 2, (pixel_h - content_h * s) / 2};
}

}  // namespace platform
