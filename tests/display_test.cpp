// The display tree, buttons, sprites and the renderer on a software canvas.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/sprite.h"

using namespace platform;

namespace {

// Resources over the repository's assets, set as the global ones for the test.
struct WithResources : ::testing::Test {
    // Built with the fixture, before SetUp hands out its address. The global is a bare pointer, so
    // TearDown clears it before this object is destroyed.
    Resources res{TF_SOURCE_DIR};
    void SetUp() override { set_resources(&res); }
    void TearDown() override { set_resources(nullptr); }
};

// Order is left, top, right, bottom, in stage units. The comparison allows only a few rounding
// steps, so expected values have to be worked out exactly.
void expect_bounds(const Bounds& b, double l, double t, double r, double btm) {
    EXPECT_DOUBLE_EQ(b.left, l);
    EXPECT_DOUBLE_EQ(b.top, t);
    EXPECT_DOUBLE_EQ(b.right, r);
    EXPECT_DOUBLE_EQ(b.bottom, btm);
}

}  // namespace

using DisplayTree = WithResources;

TEST_F(DisplayTree, BoundsFollowAnchorScaleAndEveryParent) {
    Group root;
    Rect* centred = new_rect(root, 100, 50, 40, 20);
    // The default anchor is the centre: 100 ± 20 across and 50 ± 10 down.
    expect_bounds(centred->stage_bounds(), 80, 40, 120, 60);

    Rect* corner = new_rect(root, 10, 10, 30, 20);
    corner->anchor_x = 0;
    corner->anchor_y = 0;
    corner->xscale = 2;
    // With the anchor at the top-left corner, scaling grows the box away from that point: 30 * 2 =
    // 60 wide, from 10 to 70, while the left edge stays put.
    expect_bounds(corner->stage_bounds(), 10, 10, 70, 30);

    // Nested: the group's position and scale apply to the child, rotation does not.
    Group* outer = new_group(root);
    outer->x = 200;
    outer->y = 100;
    outer->xscale = outer->yscale = 0.5;
    Group* inner = new_group(*outer);
    inner->x = 100;
    inner->rotation = 45;
    Rect* deep = new_rect(*inner, 0, 20, 40, 40);
    // The inner group sits at 200 + 100 * 0.5 = 250 and the child's centre at 100 + 20 * 0.5 =
    // 110. The 40-unit square is halved to 20, which gives 240 to 260 and 100 to 120. Applying the
    // 45 degrees would move and widen this box.
    expect_bounds(deep->stage_bounds(), 240, 100, 260, 120);
    // A group's own bounds are its children's.
    expect_bounds(outer->stage_bounds(), 240, 100, 260, 120);
    // A group's width leaves out its parent's scale: 40 here, although the same content covers 20
    // on the stage.
    EXPECT_DOUBLE_EQ(inner->width(), 40);

    // A mirrored object still has ordered bounds.
    centred->xscale = -1;
    // A scale of -1 would swap left and right if the edges were simply multiplied out. Hit tests
    // need left below right, so the bounds are the same as before mirroring.
    expect_bounds(centred->stage_bounds(), 80, 40, 120, 60);

    // Visibility of any ancestor hides the object.
    EXPECT_TRUE(deep->visible_on_stage());
    outer->visible = false;
    EXPECT_FALSE(deep->visible_on_stage());
}

TEST_F(DisplayTree, HandlesGoNullWhenTheObjectIsDestroyed) {
    Group root;
    Group* g = new_group(root);
    Rect* r = new_rect(*g, 0, 0, 10, 10);
    // Handles of the base type and of the exact type watch the same object, and both must notice
    // its end.
    Handle<DisplayObject> hg(g), hr(r);
    Handle<Rect> typed(r);
    EXPECT_EQ(typed.get(), r);

    // take() hands ownership back: the object lives on outside the tree.
    std::unique_ptr<DisplayObject> taken = g->take(r);
    // Taking the object out clears its parent but does not destroy it, so the raw pointer r and
    // the handles stay good while the returned owner lives.
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_TRUE(hr);
    g->insert(std::move(taken));
    EXPECT_EQ(r->parent(), g);

    // Removing the group destroys it and everything it owns. From here g and r dangle, and only
    // the handles may be asked.
    g->remove_self();  // the child goes with its parent
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(typed);
    EXPECT_TRUE(root.children().empty());

    Text* t = new_text(root, "a", 0, 0, {}, 20);
    Handle<Text> ht(t);
    root.clear();
    EXPECT_FALSE(ht);
}

TEST_F(DisplayTree, SearchesFindByNameAndText) {
    Group root;
    Group* g = new_group(root);
    new_text(*g, "  OKA & REN", 0, 0, {}, 20)->name = "credit";
    Rect* r = new_rect(*g, 0, 0, 1, 1);
    r->name = "box";
    EXPECT_EQ(find_by_name(root, "box"), r);
    EXPECT_EQ(find_by_name(root, "none"), nullptr);
    ASSERT_NE(find_text(root, "  OKA & REN"), nullptr);
    EXPECT_EQ(find_text(root, "  OKA & REN")->name, "credit");
    EXPECT_EQ(find_text(root, "OKA & REN"), nullptr);  // blanks count
    int n = 0;
    for_each(root, [&](DisplayObject&) { ++n; });
    // The walk counts the root itself as well: root, group, text and box.
    EXPECT_EQ(n, 4);
}

TEST_F(DisplayTree, TextSizeIsTheBoxOrTheMeasuredText) {
    Group root;
    Text* boxed = new_text(root, "I create this game", 0, 0, {}, 30, 600, 400);
    // A text given a box reports the box, however little of it the words fill.
    EXPECT_DOUBLE_EQ(boxed->width(), 600);
    EXPECT_DOUBLE_EQ(boxed->height(), 400);

    Text* one = new_text(root, "OKA & REN", 0, 0, {}, 45);
    Text* blanks = new_text(root, "  OKA & REN", 0, 0, {}, 45);
    EXPECT_GT(one->width(), 100);
    EXPECT_GT(blanks->width(), one->width() + 10);  // leading blanks are kept
    Text* two = new_text(root, "OKA & REN\nOKA", 0, 0, {}, 45);
    // The width is that of the widest line, so a shorter second line leaves it unchanged while the
    // height nearly doubles.
    EXPECT_DOUBLE_EQ(two->width(), one->width());
    EXPECT_GT(two->height(), 1.8 * one->height());

    // The measure follows the text.
    double before = one->width();
    one->set_text("OKA");
    EXPECT_LT(one->width(), before);
}

TEST_F(DisplayTree, SpriteFrameFollowsGameTime) {
    Group root;
    // The sheet's file does not exist; the frame size of 50 by 70 comes from the numbers given
    // here, so the timing can be tested without a picture.
    ImageSheet sheet{"images/none.png", 50, 70, 5};
    // Each sequence gives its name, first frame, frame count, length of one pass in milliseconds
    // and number of passes, where 0 repeats without end.
    Sprite* sp = new_sprite(root, sheet,
                            {{"walking", 1, 3, 500, 0}, {"kick_wlewo", 4, 1, 500, 1}, {"kick_wprawo", 5, 1, 500, 1},
                             {"twice", 2, 2, 200, 2}});
    EXPECT_DOUBLE_EQ(sp->width(), 50);
    EXPECT_DOUBLE_EQ(sp->height(), 70);
    res.set_now(1000);
    sp->set_sequence("walking");
    EXPECT_EQ(sp->frame(), 1);
    res.set_now(1400);
    EXPECT_EQ(sp->frame(), 1);  // paused until play()
    sp->play();
    struct Case {
        double at;
        int frame;
    };
    // 500 ms over three frames, without end.
    for (Case c : std::vector<Case>{{1400, 1}, {1560, 1}, {1570, 2}, {1740, 3}, {1900, 1}, {2400, 1}, {2600, 2}}) {
        res.set_now(c.at);
        EXPECT_EQ(sp->frame(), c.frame) << "at " << c.at;
    }
    // Paused it keeps its frame; played again it goes on from there.
    sp->pause();
    res.set_now(5000);
    EXPECT_EQ(sp->frame(), 2);
    sp->play();
    res.set_now(5170);
    // The pause came 200 ms into a pass, and 170 ms more make 370, which is frame 3. A restart
    // from zero would show frame 2 here, and counting the paused time would also give a different
    // position.
    EXPECT_EQ(sp->frame(), 3);

    sp->set_sequence("kick_wprawo");
    sp->play();
    EXPECT_EQ(sp->frame(), 5);
    res.set_now(9000);
    EXPECT_EQ(sp->frame(), 5);

    // n times, then it stays on the last frame.
    sp->set_sequence("twice");
    sp->play();
    // Two frames in 200 ms are 100 ms each, and two passes end at 9400. From then on the last
    // frame, 3, is held instead of wrapping to 2.
    for (Case c : std::vector<Case>{{9000, 2}, {9100, 3}, {9200, 2}, {9300, 3}, {9400, 3}, {20000, 3}}) {
        res.set_now(c.at);
        EXPECT_EQ(sp->frame(), c.frame) << "at " << c.at;
    }
    sp->set_sequence("no such");
    // An unknown name is ignored and the current sequence stays selected.
    EXPECT_EQ(sp->sequence(), "twice");
}

// ---- buttons ----

namespace {

struct Recorder {
    std::vector<std::string> phases;
    ButtonHandler handler() {
        // Each event becomes one "name:phase" string, so a whole gesture can be compared as a
        // list. The handler points back at this recorder, which must outlive the touches.
        return [this](const ButtonEvent& e) { phases.push_back(e.name + ":" + phase_name(e.phase)); };
    }
};

bool send(Button& b, TouchPhase p, long long finger, double x, double y) {
    // Goes straight to the button without a hit test, so a touch can be delivered with coordinates
    // that lie off it. The result tells whether the button took the touch.
    return b.on_touch(TouchEvent{p, finger, x, y, &b});
}

}  // namespace

using Buttons = WithResources;

TEST_F(Buttons, PhasesOfOneFingerEndOnlyWhenReleasedOnTheButton) {
    Group root;
    Recorder rec;
    TextButton* b = new_text_button(root, {.name = "hvh", .label = "  Human vs Human  ", .x = 400, .y = 250, .font = {},
                                           .on_event = rec.handler()});
    // Touch area 500 x 60 about the centre.
    expect_bounds(b->stage_bounds(), 150, 220, 650, 280);
    ASSERT_TRUE(b->shape && b->label);
    EXPECT_EQ(b->label->text(), "  Human vs Human  ");
    EXPECT_EQ(b->shape->stroke_width, 6);
    EXPECT_EQ(b->shape->corner_radius, 3);

    const Color white{255, 255, 255, 255}, grey{200, 200, 200, 255};
    EXPECT_TRUE(send(*b, TouchPhase::Began, 0, 400, 250));
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(b->shape->stroke, grey);
    EXPECT_EQ(b->shape->fill, white);  // only the border changes
    // The area ends at x 650, so 700 is outside and 600 inside. Sliding off releases the look but
    // keeps the finger's hold, which is why sliding back presses it again.
    send(*b, TouchPhase::Moved, 0, 700, 250);  // slid off
    EXPECT_FALSE(b->pressed());
    send(*b, TouchPhase::Moved, 0, 600, 260);  // and back
    EXPECT_TRUE(b->pressed());
    send(*b, TouchPhase::Ended, 0, 600, 260);
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(b->shape->stroke, white);

    send(*b, TouchPhase::Began, 0, 400, 250);
    send(*b, TouchPhase::Ended, 0, 400, 400);  // lifted outside
    send(*b, TouchPhase::Began, 0, 400, 250);
    send(*b, TouchPhase::Cancelled, 0, 400, 250);
    EXPECT_FALSE(b->pressed());
    // The first "cancelled" is the lift at y 400, outside the area: the handler hears of it as a
    // cancel, so code acting on "ended" does not fire. The second is a cancel passed on as it
    // came.
    EXPECT_EQ(rec.phases, (std::vector<std::string>{"hvh:began", "hvh:moved", "hvh:moved", "hvh:ended", "hvh:began",
                                                    "hvh:cancelled", "hvh:began", "hvh:cancelled"}));
}

TEST_F(Buttons, EachFingerOwnsItsButton) {
    Group root;
    Recorder rec;
    ImageButton* b = new_image_button(root, {.name = "kick", .image = "images/przyciskP.png",
                                             .pressed_image = "images/przyciskPwcis.png", .x = 100, .y = 700,
                                             .width = 200, .height = 130, .on_event = rec.handler()});
    // Both pictures exist from the start, and pressing only swaps which one is visible.
    ASSERT_TRUE(b->normal && b->over);
    EXPECT_TRUE(b->normal->visible);
    EXPECT_FALSE(b->over->visible);

    send(*b, TouchPhase::Began, 1, 100, 700);
    EXPECT_FALSE(b->normal->visible);
    EXPECT_TRUE(b->over->visible);
    // A second finger on the held button is swallowed, whatever it does.
    EXPECT_TRUE(send(*b, TouchPhase::Began, 2, 110, 700));
    send(*b, TouchPhase::Moved, 2, 500, 500);
    send(*b, TouchPhase::Ended, 2, 110, 700);
    // The second finger's move and lift neither release the button nor reach the handler. Only the
    // finger that began the press can end it.
    EXPECT_TRUE(b->pressed());
    send(*b, TouchPhase::Ended, 1, 120, 710);
    EXPECT_TRUE(b->normal->visible);
    // Free again: the other finger may take it now.
    send(*b, TouchPhase::Began, 2, 100, 700);
    send(*b, TouchPhase::Ended, 2, 100, 700);
    // Four events in all: one press by finger 1 and one by finger 2, with no trace of the
    // swallowed touches.
    EXPECT_EQ(rec.phases, (std::vector<std::string>{"kick:began", "kick:ended", "kick:began", "kick:ended"}));
}

TEST_F(Buttons, HandlerMayRemoveItsButton) {
    Group root;
    int ended = 0;
    new_text_button(root, {.name = "x", .label = "x", .x = 100, .y = 100, .font = {}, .on_event = [&](const ButtonEvent& e) {
                               if (e.phase == TouchPhase::Ended) {
                                   ++ended;
                                   e.button->remove_self();
                               }
                           }});
    // Taken from the tree because the handler is passed in before the button exists. The pointer
    // dangles once the Ended touch has been handled, so nothing after that uses it.
    Button* b = static_cast<Button*>(root.children().back().get());
    send(*b, TouchPhase::Began, 0, 100, 100);
    // The handler removes the button from within its own on_touch, so that method must not use the
    // button's members once the handler returns.
    send(*b, TouchPhase::Ended, 0, 100, 100);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(root.children().empty());
}

// ---- drawing ----

using Drawing = WithResources;

namespace {

bool near(Color a, Color b, int tol = 2) {
    // The tolerance applies to each channel on its own, and alpha is left out of the comparison.
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace

TEST_F(Drawing, TreeOnTheSoftwareCanvasAndNothingRebuiltOnTheSecondFrame) {
    // At 800 pixels high one content unit is one pixel, so the positions below serve directly as
    // pixel coordinates.
    OffscreenCanvas canvas(1422, 800, res);
    const double W = 1422, H = 800;
    const Color back{47, 79, 79, 255}, white{255, 255, 255, 255};
    Group root;
    new_rect(root, W / 2, H / 2, W, H)->fill = back;
    Rect* box = new_rect(root, 200, 200, 100, 60);
    box->corner_radius = 3;
    box->stroke_width = 6;
    box->stroke = Color{255, 0, 0, 255};
    Rect* grad = new_rect(root, 600, 200, 100, 100);
    grad->gradient = true;
    grad->fill = Color{0, 0, 255, 255};
    grad->gradient_to = Color{0, 255, 0, 255};
    Rect* half = new_rect(root, 900, 200, 100, 100);
    half->alpha = 0.5;
    Text* label = new_text(root, "MOLTENBRIM", W / 2, 500, {}, 45);
    label->color = Color{255, 255, 0, 255};
    new_image_sized(root, "images/no_such.png", 100, 100, 1200, 600);
    Rect* hidden = new_rect(root, 100, 700, 50, 50);
    hidden->visible = false;
    hidden->fill = Color{255, 0, 0, 255};

    canvas.renderer().draw_tree(root);
    // Taken after the first frame as the baseline for the texture counts further down.
    std::size_t first = canvas.renderer().textures_built();
    EXPECT_GE(first, 2u);  // the text and the placeholder
    EXPECT_TRUE(near(canvas.pixel(5, 5), back));
    EXPECT_TRUE(near(canvas.pixel(200, 200), white));
    // The box's top edge is at 200 - 30 = 170, and a stroke of 6 centred on it covers 167 to 173.
    EXPECT_TRUE(near(canvas.pixel(200, 171), Color{255, 0, 0, 255}));  // the border, over the edge at y 170
    // The gradient runs from top to bottom over y 150 to 250. Samples 3 pixels inside each end are
    // already slightly mixed, hence the wider tolerance of 12.
    EXPECT_TRUE(near(canvas.pixel(600, 153), Color{0, 0, 255, 255}, 12));
    EXPECT_TRUE(near(canvas.pixel(600, 247), Color{0, 255, 0, 255}, 12));
    // White at half alpha over the background gives (255 + 47) / 2 = 151 and (255 + 79) / 2 = 167.
    EXPECT_TRUE(near(canvas.pixel(900, 200), Color{151, 167, 167, 255}, 3));  // half over the background
    EXPECT_TRUE(near(canvas.pixel(100, 700), back));

    // Yellow glyphs somewhere in the text's row.
    auto yellow_in = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 500; x < 922; ++x) {
                Color c = canvas.pixel(x, y);
                // Loose limits on each channel let partly covered glyph edges count too, and the
                // check asks for an amount of ink rather than exact glyph shapes.
                n += c.r > 200 && c.g > 200 && c.b < 80;
            }
        return n;
    };
    EXPECT_GT(yellow_in(470, 530), 200);
    // The missing image shows magenta.
    int magenta = 0;
    // Scans one row across the 100-unit placeholder and asks for just over 20 magenta pixels, so
    // its exact pattern is left open.
    for (int x = 1150; x < 1250; ++x) magenta += near(canvas.pixel(x, 600), Color{255, 0, 255, 255});
    EXPECT_GT(magenta, 20);

    // Colour and position changes need no new texture; a text change does.
    label->color = Color{0, 255, 255, 255};
    label->y = 300;
    canvas.renderer().draw_tree(root);
    EXPECT_EQ(canvas.renderer().textures_built(), first);
    // Setting the same string again must not count as a change; only the different text below adds
    // a texture, and exactly one.
    label->set_text("MOLTENBRIM");
    canvas.renderer().draw_tree(root);
    EXPECT_EQ(canvas.renderer().textures_built(), first);
    label->set_text("OKA");
    canvas.renderer().draw_tree(root);
    EXPECT_EQ(canvas.renderer().textures_built(), first + 1);
}

// A window resized to a narrower shape than the one the content area was
// made for: the whole area is drawn, smaller and centred between black bars,
// where the app maps the mouse back to it.
TEST_F(Drawing, ResizedWindowLetterboxesTheContent) {
    OffscreenCanvas canvas(1000, 800, res);
    // The content area is about 1422 by 800. In a window 1000 wide the scale is about 0.703, so
    // the picture is 562.5 high and leaves a bar of 118.75 above and below.
    const double W = 800.0 * 16 / 9, H = 800;
    canvas.renderer().set_output(1000, 800, W, H);
    const Color back{47, 79, 79, 255}, white{255, 255, 255, 255}, black{0, 0, 0, 255};
    Group root;
    new_rect(root, W / 2, H / 2, W, H)->fill = back;
    new_rect(root, W - 50, H - 30, 100, 60);  // white, in the bottom-right corner
    canvas.renderer().draw_tree(root);
    const Letterbox box = letterbox(1000, 800, W, H);
    ASSERT_GT(box.top, 100);
    EXPECT_TRUE(near(canvas.pixel(500, 50), black)) << "bar above";
    EXPECT_TRUE(near(canvas.pixel(500, 750), black)) << "bar below";
    EXPECT_TRUE(near(canvas.pixel(500, 400), back));
    // Content position to window pixel: about 964 across and 660 down. Cutting to whole pixels
    // loses less than one pixel, which is 1 / scale, or about 1.42 content units, on the way back.
    const int x = int(box.left + (W - 50) * box.scale), y = int(box.top + (H - 30) * box.scale);
    EXPECT_TRUE(near(canvas.pixel(x, y), white)) << "the corner button, drawn whole";
    EXPECT_NEAR(box.content_x(x), W - 50, 1 / box.scale);  // within a pixel
    EXPECT_NEAR(box.content_y(y), H - 30, 1 / box.scale);  // within a pixel
}

TEST_F(Drawing, FadingLayerBlendsAsOnePicture) {
    OffscreenCanvas canvas(1422, 800, res);
    Group scene;
    new_rect(scene, 711, 400, 1422, 800)->fill = Color{255, 0, 0, 255};
    new_rect(scene, 711, 400, 200, 200);  // white over the red
    // If each object were faded by itself, the red would show through the white and the centre
    // would be about (191, 128, 128). An even grey proves that the scene is flattened first and
    // faded afterwards.
    canvas.renderer().draw_tree(scene, 0.5, 0.5);  // half size about the centre, half faded
    // Over the black canvas: half white, no red showing through it.
    EXPECT_TRUE(near(canvas.pixel(711, 400), Color{128, 128, 128, 255}, 3));
    // The shrunken white square covers x 661 to 761, so 651 lies on the red, faded to half over
    // black.
    EXPECT_TRUE(near(canvas.pixel(711 - 60, 400), Color{128, 0, 0, 255}, 3));  // the white shrank to 100 wide
    EXPECT_TRUE(near(canvas.pixel(100, 100), Color{0, 0, 0, 255}));       // outside the shrunk scene
    std::size_t built = canvas.renderer().textures_built();
    canvas.renderer().draw_tree(scene, 0.7, 0.3);
    // Another size and fade must not rebuild anything, since a transition changes both from frame
    // to frame.
    EXPECT_EQ(canvas.renderer().textures_built(), built);
}

TEST_F(Drawing, BoxedTextStartsAtTheTopAndCentresEachLine) {
    OffscreenCanvas canvas(1422, 800, res);
    Group root;
    new_rect(root, 711, 400, 1422, 800)->fill = Color{0, 0, 0, 255};
    // A box 400 high centred at y 400: its top is y 200.
    Text* t = new_text(root, "WIDE WIDE WIDE\nI", 711, 400, {}, 40, 1000, 400);
    (void)t;
    canvas.renderer().draw_tree(root);
    // Starting values that no pixel can have: a negative top or right means that no ink was found.
    int top = -1, left = 2000, right = -1;
    for (int y = 150; y < 600 && top < 0; ++y)
        for (int x = 0; x < 1422; ++x)
            if (canvas.pixel(x, y).r > 128) {
                top = y;
                break;
            }
    // Ink begins a little below the top of the box because a line keeps room above its letters.
    // Text centred vertically would start far lower.
    EXPECT_GE(top, 200);
    EXPECT_LT(top, 215);
    // The second line's single letter sits at the middle.
    for (int y = 260; y < 300; ++y)
        for (int x = 0; x < 1422; ++x)
            if (canvas.pixel(x, y).r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    // The midpoint of the ink is compared, not its edges, so the letter's width does not matter; 6
    // pixels allow for uneven side spacing.
    EXPECT_NEAR((left + right) / 2.0, 711, 6);
}

TEST_F(Drawing, MissingFilesAreLoggedOnceAndDrawnAsPlaceholders) {
    std::vector<std::string> errors;
    // Only messages of level "error" are kept. The sink is removed again below, while the vector
    // it refers to still exists.
    set_log_sink([&](const std::string& level, const std::string& msg) {
        if (level == "error") errors.push_back(msg);
    });
    Group root;
    Image* img = new_image(root, "images/gone.png", 100, 100);
    // A missing picture has no natural size, so an image made without one falls back to 64 by 64.
    EXPECT_DOUBLE_EQ(img->width(), 64);
    EXPECT_DOUBLE_EQ(img->height(), 64);
    new_sprite(root, {"images/gone_sheet.png", 50, 70, 5}, {{"walking", 1, 3, 500, 0}}, 300, 100);
    new_text(root, "font", 500, 100, {"czcionka/none.ttf"}, 20);
    OffscreenCanvas canvas(1422, 800, res);
    // Three frames, so an error repeated on every draw would show up in the count.
    for (int i = 0; i < 3; ++i) canvas.renderer().draw_tree(root);
    set_log_sink({});
    int gone = 0;
    // The search string includes ".png", so messages about gone_sheet.png are not counted here.
    for (const auto& e : errors) gone += e.find("images/gone.png") != std::string::npos;
    EXPECT_EQ(gone, 1);
    // A point 4 pixels inside the corner of the 64-unit square; the sprite's point below is 5
    // inside its own 50 by 70 frame.
    EXPECT_TRUE(near(canvas.pixel(100 - 28, 100 - 28), Color{255, 0, 255, 255}));
    EXPECT_TRUE(near(canvas.pixel(300 - 20, 100 - 30), Color{255, 0, 255, 255}));
    // The stand-in face still draws the text.
    int ink = 0;
    for (int x = 450; x < 550; ++x)
        for (int y = 85; y < 115; ++y) ink += canvas.pixel(x, y).r > 128;
    EXPECT_GT(ink, 20);
}

TEST_F(Drawing, GameFontDrawsAndKeepsItsBlanks) {
    if (!std::filesystem::exists(std::string(TF_SOURCE_DIR) + "/czcionka/Audiowide-Regular.ttf"))
        GTEST_SKIP() << "the game's font has not landed";
    FontSpec game{"czcionka/Audiowide-Regular.ttf"};
    ASSERT_NE(res.font(game.file, false, 45), nullptr);
    int w1 = 0, w2 = 0, h = 0;
    ASSERT_TRUE(res.measure(game.file, false, 45, "OKA & REN", w1, h));
    ASSERT_TRUE(res.measure(game.file, false, 45, "  OKA & REN", w2, h));
    EXPECT_GT(w2, w1);

    // Drawn centred in a wide box, the two leading blanks push the ink right of the unpadded text's.
    OffscreenCanvas canvas(1422, 800, res);
    auto ink_left = [&](const std::string& s) {
        Group root;
        // The black background covers whatever the previous call left on the shared canvas.
        new_rect(root, 711, 400, 1422, 800)->fill = Color{0, 0, 0, 255};
        new_text(root, s, 711, 500, game, 45, 1222, 400);
        canvas.renderer().draw_tree(root);
        // Goes column by column, so the first hit is the leftmost ink. The box's top is at 500 -
        // 200 = 300, and the rows scanned hold the first line.
        for (int x = 0; x < 1422; ++x)
            for (int y = 300; y < 360; ++y)
                if (canvas.pixel(x, y).r > 128) return x;
        return -1;
    };
    int plain = ink_left("OKA & REN"), padded = ink_left("  OKA & REN");
    ASSERT_GE(plain, 0);
    // Centring moves the padded line left by half the width of its blanks, while the blanks push
    // the letters right by all of it, so the ink moves right by half.
    EXPECT_GT(padded, plain + 5);
}

TEST(ImageSuffix, FinerVariantDrawnFromItsScaleAtTheSameSize) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tf_suffix_" + std::to_string(::getpid()));
    fs::create_directories(dir / "images");
    auto write = [&](const std::string& name, int size, Uint8 r, Uint8 g) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, 0, 255));
        IMG_SavePNG(s, (dir / "images" / name).string().c_str());
        SDL_FreeSurface(s);
    };
    // The two variants differ in colour, so one pixel tells which file was drawn.
    write("a.png", 10, 255, 0);
    write("a@2x.png", 20, 0, 255);
    write("b.png", 10, 255, 0);  // no finer variant: the plain one, quietly
    std::vector<std::string> errors;
    set_log_sink([&](const std::string& level, const std::string& msg) {
        if (level == "error") errors.push_back(msg);
    });
    {
        // Its own Resources over the temporary folder. The inner scope ends its life, after the
        // global pointer is cleared, before the errors are checked and the folder is removed.
        Resources res(dir.string());
        set_resources(&res);
        Group root;
        Image* a = new_image(root, "images/a.png", 100, 100);
        new_image(root, "images/b.png", 200, 100);
        EXPECT_DOUBLE_EQ(a->width(), 10);  // the plain file's natural size
        struct Case {
            int pixel_w, pixel_h;
            Color a;
        };
        // The scales are 1 and 2 against a threshold of 1.1: the first canvas stays with the plain
        // red file and the second takes the green one. Both share one Resources, so the file
        // chosen for the first must not stick for the second.
        for (Case c : {Case{1422, 800, {255, 0, 0, 255}}, Case{2844, 1600, {0, 255, 0, 255}}}) {
            OffscreenCanvas canvas(c.pixel_w, c.pixel_h, res);
            canvas.renderer().set_image_suffix("@2x", 1.1);
            canvas.renderer().draw_tree(root);
            double k = c.pixel_h / 800.0;
            EXPECT_TRUE(near(canvas.pixel(int(100 * k), int(100 * k)), c.a)) << c.pixel_h;
            // The image covers 95 to 105 content units on either canvas: 104 is inside and 106
            // outside. Drawn at its own 20 pixels as if they were units, the finer file would
            // reach past 106.
            EXPECT_TRUE(near(canvas.pixel(int(104 * k), int(104 * k)), c.a)) << c.pixel_h;
            EXPECT_TRUE(near(canvas.pixel(int(106 * k), int(100 * k)), Color{0, 0, 0, 255})) << c.pixel_h;
            // With no finer file, the plain one is scaled up, and the empty error list below shows
            // that its absence is not reported.
            EXPECT_TRUE(near(canvas.pixel(int(200 * k), int(100 * k)), Color{255, 0, 0, 255})) << c.pixel_h;
        }
        set_resources(nullptr);
    }
    set_log_sink({});
    EXPECT_TRUE(errors.empty()) << errors.front();
    fs::remove_all(dir);
}
