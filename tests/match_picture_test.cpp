// One drawn frame of a match: the pitch, both elevens and the head-up display.
#include <cstdlib>

#include "platform/renderer.h"
#include "tests/match_fixture.h"

namespace match_test {
namespace {

TEST_F(MatchTest, DrawnFrameShowsPitchPlayersAndHud) {
    match::Match& g = start();
    h.frames(5);
    const std::string png = (h.documents() / "match.png").string();
    ASSERT_TRUE(h.picture(png));
    if (const char* keep = std::getenv("TF_KEEP_PICTURE")) h.picture(keep);
    const platform::OffscreenCanvas& c = app().canvas();
    auto count = [&](double cx, double cy, double half_w, double half_h, auto pred) {
        int n = 0;
        for (int y = int(cy - half_h); y <= int(cy + half_h); ++y)
            for (int x = int(cx - half_w); x <= int(cx + half_w); ++x) n += pred(c.pixel(x, y));
        return n;
    };
    auto grass = [](platform::Color p) { return p.g > p.r + 20 && p.g > p.b + 20; };
    auto red = [](platform::Color p) { return p.r > 180 && p.g < 90 && p.b < 110; };     // Poland's red
    auto dark = [](platform::Color p) { return p.r < 60 && p.g < 60 && p.b < 60; };      // Germany's black
    auto white = [](platform::Color p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    auto score_grey = [](platform::Color p) { return p.r == 120 && p.g == 120 && p.b == 120; };
    // Content units are pixels at 1422 x 800.
    EXPECT_GT(count(g.z._W / 2, 600, 40, 40, grass), 3000);
    for (int i : {6, 7, 9}) {  // outfield players clear of the buttons (keepers wear their own colours)
        EXPECT_GT(count(g.pilkarz_1[i]->x, g.pilkarz_1[i]->y, 25, 35, red), 30) << "team 1 player " << i;
        EXPECT_GT(count(g.pilkarz_2[i]->x, g.pilkarz_2[i]->y, 25, 35, dark), 30) << "team 2 player " << i;
    }
    EXPECT_GT(count(g.z._W / 2 - 80, 25, 10, 15, score_grey), 200);        // the score box
    EXPECT_GT(count(g.z._W / 2 - 50, 25, 15, 20, white), 20);             // team 1's goals
    EXPECT_GT(count(g.z._W / 2 - 400, 25, 80, 20, white), 100);           // "Poland"
    EXPECT_GT(count(g.z._W / 2 - 150, 25, 15, 15, [](platform::Color p) {  // the kick counter
                  return p.r == p.g && p.r > 150 && p.r < 200;
              }),
              5);
    EXPECT_GT(count(135, 135, 90, 55, [](platform::Color p) { return !(p.g > p.r + 20 && p.g > p.b + 20); }),
              1000);  // a kick button over the pitch
}

}  // namespace
}  // namespace match_test
