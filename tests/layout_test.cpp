#include "platform/layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Layout, ShortSideIs800AndTheAreaKeepsTheScreensShape) {
    struct Case {
        int w, h;
        double width, height;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 800.0 * 16 / 9, 800},  // 16:9
        {1280, 720, 800.0 * 16 / 9, 800},   // same shape, other size
        {2400, 1080, 800.0 * 20 / 9, 800},  // 20:9
        {1680, 1050, 800.0 * 16 / 10, 800}, // 16:10
        {1024, 768, 800.0 * 4 / 3, 800},    // 4:3
        {1422, 800, 1422, 800},
        {1080, 1920, 800, 800.0 * 16 / 9},  // portrait: the same rule by short and long side
        {0, 800, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto a = platform::content_area_for(c.w, c.h);
        EXPECT_DOUBLE_EQ(a.width, c.width);
        EXPECT_DOUBLE_EQ(a.height, c.height);
    }
}

}  // namespace
