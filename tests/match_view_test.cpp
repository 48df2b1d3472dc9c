// What the shown match looks like: the order in which its objects are drawn,
// the pitch image inside the lines and the message box over the score.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/match_fixture.h"

namespace match_test {
namespace {

// The place of `o` among the match view's objects, from the back.
long index_in(const platform::Group& view, const platform::DisplayObject* o) {
    const auto& c = view.children();
    const auto it = std::find_if(c.begin(), c.end(), [o](const auto& p) { return p.get() == o; });
    return it == c.end() ? -1 : static_cast<long>(it - c.begin());
}

// From the back: background, pitch, the ten walls, the ball, the badges, the
// names, the score, the message, the kick counter, team 1's players, team 2's,
// the kick buttons. So the ball runs beneath the players and the head-up display.
TEST_F(MatchTest, ObjectsAreDrawnInTheOrderTheMatchBuildsThem) {
    struct Case {
        const char* scene;
        int buttons;
    } cases[] = {{"scenes.game", 4}, {"scenes.game_comp", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        scene = c.scene;
        match::Match& g = start(Json{{"nr_druzyny", 1}, {"nr_druzyny2", 2}, {"nr_druzyny2S2", 2}});
        const platform::Group& view = *g.ball->parent();
        std::vector<std::pair<std::string, const platform::DisplayObject*>> order = {
            {"background", h.find("background")}, {"pitch", h.find("pitch")}};
        for (int pos = 1; pos <= 10; ++pos) order.push_back({"wall position " + std::to_string(pos), g.wall[pos]});
        order.push_back({"ball", g.ball});
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 11; ++i)
                order.push_back({"badge " + std::to_string(side) + "/" + std::to_string(i),
                                 (side == 1 ? g.hud.badges_1 : g.hud.badges_2)[i]});
        order.push_back({"team 1 name", g.hud.name_1});
        order.push_back({"team 2 name", g.hud.name_2});
        order.push_back({"score", g.hud.score});
        order.push_back({"message", g.hud.message});
        order.push_back({"kick counter", g.hud.kick_counter});
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 11; ++i)
                order.push_back({"player " + std::to_string(side) + "/" + std::to_string(i), g.players(side)[i]});
        for (int b = 0; b < c.buttons; ++b) order.push_back({"kick button " + std::to_string(b), g.kick_buttons[b]});

        EXPECT_EQ(view.children().size(), order.size()) << "nothing else is drawn";
        long last = -1;
        std::string before = "nothing";
        for (const auto& [what, o] : order) {
            const long at = index_in(view, o);
            ASSERT_GE(at, 0) << what << " is not in the match view";
            EXPECT_GT(at, last) << what << " is drawn under " << before;
            last = at;
            before = what;
        }
        go("scenes.test_away");
    }
}

// The background fills the screen; the pitch image is stretched to W - 50 by
// H - 75 with its top-left corner at (25, 60), inside the four lines.
TEST_F(MatchTest, PitchImageFillsTheFieldInsideTheLines) {
    match::Match& g = start();
    const double W = g.z._W, H = g.z._H;
    auto* bg = dynamic_cast<platform::Rect*>(h.find("background"));
    ASSERT_NE(bg, nullptr);
    const platform::Bounds b = bg->stage_bounds();
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.top, 0);
    EXPECT_DOUBLE_EQ(b.right, W);
    EXPECT_DOUBLE_EQ(b.bottom, H);
    EXPECT_EQ(bg->fill, (platform::Color{47, 79, 79, 255}));

    auto* pitch = dynamic_cast<platform::Image*>(h.find("pitch"));
    ASSERT_NE(pitch, nullptr);
    const std::vector<std::string> files = {"images/boisko2.png", "images/boisko3.jpg", "images/boisko4.jpg",
                                            "images/boisko5.png", "images/boisko6.jpg"};
    EXPECT_NE(std::find(files.begin(), files.end(), pitch->path), files.end()) << pitch->path;
    const platform::Bounds p = pitch->stage_bounds();
    EXPECT_DOUBLE_EQ(p.left, 25);
    EXPECT_DOUBLE_EQ(p.top, 60);
    EXPECT_DOUBLE_EQ(p.width(), W - 50);
    EXPECT_DOUBLE_EQ(p.height(), H - 75);
    // The goal lines and touch lines frame it exactly.
    EXPECT_DOUBLE_EQ(p.left, g.wall[1]->stage_bounds().right);
    EXPECT_DOUBLE_EQ(p.right, g.wall[2]->stage_bounds().left);
    EXPECT_DOUBLE_EQ(p.top, g.wall[3]->stage_bounds().bottom);
    EXPECT_DOUBLE_EQ(p.bottom, g.wall[4]->stage_bounds().top);
}

// The message box: 400 x 50 at (W/2, 25), twice the score box's width and
// drawn like it, covering the score and the kick counter's place; its text
// white, size 50, at its centre.
TEST_F(MatchTest, MessageBoxCoversTheScoreAndTheKickCounter) {
    match::Match& g = start();
    const double W = g.z._W;
    struct Box {
        const char* what;
        platform::Group* group;
        double w;
    } boxes[] = {{"score", g.hud.score, 200}, {"message", g.hud.message, 400}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.what);
        auto* r = dynamic_cast<platform::Rect*>(box.group->children().front().get());
        ASSERT_NE(r, nullptr);
        const platform::Bounds b = r->stage_bounds();
        EXPECT_DOUBLE_EQ(b.left, W / 2 - box.w / 2);
        EXPECT_DOUBLE_EQ(b.right, W / 2 + box.w / 2);
        EXPECT_DOUBLE_EQ(b.top, 0);
        EXPECT_DOUBLE_EQ(b.bottom, 50);
        EXPECT_EQ(r->fill, (platform::Color{120, 120, 120, 255}));
        EXPECT_EQ(r->stroke_width, 2);
        EXPECT_EQ(r->stroke, (platform::Color{204, 204, 204, 255}));
    }
    const platform::Bounds box = g.hud.message->children().front()->stage_bounds();
    const platform::Bounds counter = g.hud.kick_counter->stage_bounds();
    EXPECT_TRUE(box.contains(counter.left, counter.top) && box.contains(counter.right, counter.bottom));

    freeze();
    ball_to(W / 2, 90, 0, -200);  // over the top touch line: the throw-in's message
    h.advance(600);
    ASSERT_EQ(message(), "Throw-in");
    const platform::Text* t = g.hud.message_text;
    const platform::Bounds tb = t->stage_bounds();
    EXPECT_NEAR((tb.left + tb.right) / 2, W / 2, 1e-9);
    EXPECT_NEAR((tb.top + tb.bottom) / 2, 25, 1e-9);
    EXPECT_EQ(t->size, 50);
    EXPECT_EQ(t->color, (platform::Color{255, 255, 255, 255}));
}

}  // namespace
}  // namespace match_test
