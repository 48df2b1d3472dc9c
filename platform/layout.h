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

// Where the content area sits in a window that no longer has its shape (the
// window was resized): as large as fits, centred, bars on the other axis. The
// renderer draws by it and the app maps mouse and fingers back by it, so the
// two always agree.
struct Letterbox {
    double scale = 1;          // pixels per content unit
    double left = 0, top = 0;  // pixels of the bars before the content
    double content_x(double px) const { return (px - left) / scale; }
    double content_y(double py) const { return (py - top) / scale; }
};
Letterbox letterbox(int pixel_w, int pixel_h, double content_w, double content_h);

}  // namespace platform
