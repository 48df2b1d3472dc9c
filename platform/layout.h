#pragma once

namespace platform {

// The logical screen all positions are given in. The short side is always
// 800 units; the long side follows the window's proportions and is not rounded.
struct ContentArea {
    double width = 0, height = 0;
    double cx() const { return width / 2; }
    double cy() const { return height / 2; }
};

// Content area for a window of the given pixel size (landscape or not): the
// short side becomes 800 units, the long side 800 * long / short, each along
// the window's own axis.
ContentArea content_area_for(int pixel_w, int pixel_h);

}  // namespace platform
