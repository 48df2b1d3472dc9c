// The five nation selection screens and their grid.
#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "platform/buttons.h"
#include "scenes/kit.h"

namespace {

using menus_test::Menus;

struct Variant {
    const char* scene;
    const char* heading;
    const char* flag_key;
    const char* nation_key;
    int default_team;
    const char* back;
    const char* forward_label;
    bool gold;
    const char* forward;
};

const Variant kVariants[] = {
    {"pvp_wyb", "Human 1 :", "s_odnowa", "nr_druzyny", 1, "start", "   >   ", false, "pvp_wyb2"},
    {"pvp_wyb2", "Human 2 :", "s_odnowa", "nr_druzyny2", 2, "pvp_wyb", "   Play   ", true, "game"},
    {"pvc_wyb", "Human :", "s_odnowaS2", "nr_druzynyS2", 1, "start", "   >   ", false, "pvc_wyb2"},
    {"pvc_wyb2", "Computer :", "s_odnowaS2", "nr_druzyny2S2", 2, "pvc_wyb", "   Play   ", true, "game_comp"},
    {"wc_wyb", "Human :", "s_odnowa_WC", "s_dr1_WC", 1, "start", "   >   ", false, "wc_grupa"},
};

// Every variant: heading, forward button, the write on every press, and the
// forward move only once a nation has been pressed on this visit.
TEST_F(Menus, SelectionVariants) {
    for (const char* later : {"game", "game_comp", "wc_grupa"}) stub(later);
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.scene);
        // A stored flag of 0 and another nation, so every write shows.
        write_file(std::string(R"({"other": 7, ")") + v.flag_key + R"(": 0, ")" + v.nation_key + R"(": 9})");
        open(v.scene);
        EXPECT_EQ(text_of("heading_text"), v.heading);
        EXPECT_EQ(text_of("chosen_name_text"), "");
        auto* nex = dynamic_cast<platform::TextButton*>(h.button("nex"));
        ASSERT_NE(nex, nullptr);
        EXPECT_EQ(nex->label->text(), v.forward_label);
        EXPECT_EQ(nex->shape->fill, v.gold ? scenes::kit::kForwardFill : scenes::kit::kButtonFill);

        // Forward before any nation: the default goes on record, nothing moves.
        const std::size_t before = request_count();
        ASSERT_TRUE(h.press("nex"));
        EXPECT_EQ(request_count(), before);
        EXPECT_EQ(file()[v.flag_key], 1);
        EXPECT_EQ(file()[v.nation_key], v.default_team);
        EXPECT_EQ(file()["other"], 7);

        // Two nation presses: the last one is shown and on record; still no move.
        write_file(std::string(R"({")") + v.flag_key + R"(": 0})");
        ASSERT_TRUE(h.press("kor"));
        ASSERT_TRUE(h.press("bra"));
        EXPECT_EQ(request_count(), before);
        EXPECT_EQ(text_of("chosen_name_text"), "BRAZIL");
        EXPECT_EQ(file()[v.nation_key], 5);
        EXPECT_EQ(file()[v.flag_key], 1);

        ASSERT_TRUE(h.press("nex"));
        expect_moved_to(v.forward);
        settle();

        // A new visit starts at the default again: "   <   " records it.
        open("test_blank");
        open(v.scene);
        EXPECT_EQ(text_of("chosen_name_text"), "");
        ASSERT_TRUE(h.press("pre"));
        EXPECT_EQ(file()[v.nation_key], v.default_team);
        expect_moved_to(v.back);
        settle();
        open("test_blank");
    }
}

// "   <   " on the second step records its default and goes back; the first
// step is built afresh and its "   >   " waits for a nation again.
TEST_F(Menus, BackToFirstStepStartsAfresh) {
    open("pvp_wyb");
    h.press("ger");
    h.press("nex");
    settle();
    ASSERT_EQ(h.scene(), "scenes.pvp_wyb2");
    EXPECT_EQ(h.app().scenes().held("scenes.pvp_wyb"), nullptr);  // removed once pvp_wyb2 was shown

    h.press("pre");
    settle();
    ASSERT_EQ(h.scene(), "scenes.pvp_wyb");
    EXPECT_EQ(file()["nr_druzyny"], 2);
    EXPECT_EQ(file()["nr_druzyny2"], 2);
    EXPECT_EQ(text_of("chosen_name_text"), "");

    const std::size_t before = request_count();
    h.press("nex");
    EXPECT_EQ(request_count(), before);
    EXPECT_EQ(file()["nr_druzyny"], 1);
}

// Only the computer's screen shows the computer and moves the name right.
TEST_F(Menus, ComputerSelectionExtras) {
    open("pvc_wyb2");
    const double W = h.app().content().width;
    auto* pc = dynamic_cast<platform::Image*>(h.find("computer"));
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->path, "images/komputer.png");
    EXPECT_DOUBLE_EQ(pc->x, W / 2 - 450);
    EXPECT_DOUBLE_EQ(pc->xscale, 0.7);
    EXPECT_DOUBLE_EQ(h.find("chosen_name_text")->x, W / 2 + 250);
    EXPECT_DOUBLE_EQ(h.find("heading_text")->x, W / 2 - 200);

    open("pvc_wyb");
    EXPECT_EQ(h.find("computer"), nullptr);
    EXPECT_DOUBLE_EQ(h.find("chosen_name_text")->x, W / 2 + 200);
}

// Button name -> nation -> name shown and flag file, with each button 60
// units under its flag in the 4 x 4 grid.
TEST_F(Menus, SelectionGrid) {
    struct Cell {
        const char* button;
        int nation;
        const char* label;
        double label_size;
        const char* shown;
        const char* flag;
        int row, column;
    };
    const Cell cells[] = {
        {"pol", 1, "  Poland  ", 40, "POLAND", "images/pol.png", 1, 1},
        {"ger", 2, "Germany", 40, "GERMANY", "images/ger.png", 1, 2},
        {"spa", 3, "   Spain   ", 40, "SPAIN", "images/esp.png", 1, 3},
        {"fra", 4, "  France  ", 40, "FRANCE", "images/fra.png", 1, 4},
        {"bra", 5, "  Brazil  ", 40, "BRAZIL", "images/bra.png", 2, 1},
        {"arg", 6, "Argentina", 35, "ARGENTINA", "images/arg.png", 3, 1},
        {"ita", 7, "    Italy    ", 40, "ITALY", "images/ita.png", 4, 1},
        {"por", 8, "Portugal", 40, "PORTUGAL", "images/por.png", 2, 2},
        {"usa", 9, "    USA    ", 40, "USA", "images/usa.png", 2, 3},
        {"wal", 10, "   Wales   ", 40, "WALES", "images/wal.png", 2, 4},
        {"eng", 11, "   England   ", 40, "ENGLAND", "images/eng.png", 3, 2},
        {"col", 12, "   Colombia   ", 40, "COLOMBIA", "images/col.png", 3, 3},
        {"gha", 13, "   Ghana   ", 40, "GHANA", "images/gha.png", 3, 4},
        {"kor", 14, "  Korea Rep.  ", 30, "KOREA REP.", "images/kor.png", 4, 2},
        {"jap", 15, "   Japan   ", 40, "JAPAN", "images/jpn.png", 4, 3},
        {"aus", 16, " Australia ", 40, "AUSTRALIA", "images/aus.png", 4, 4},
    };
    const double column_x[] = {-450, -150, 150, 450};
    const double flag_y[] = {-240, -100, 40, 180};
    open("wc_wyb");
    const double cx = h.app().content().cx(), cy = h.app().content().cy();
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.button);
        auto* b = dynamic_cast<platform::TextButton*>(h.button(c.button));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->label->text(), c.label);
        EXPECT_DOUBLE_EQ(b->label->size, c.label_size);
        EXPECT_DOUBLE_EQ(b->w, 215);
        EXPECT_DOUBLE_EQ(b->x, cx + column_x[c.column - 1]);
        EXPECT_DOUBLE_EQ(b->y, cy + flag_y[c.row - 1] + 60);

        auto* flag = dynamic_cast<platform::Image*>(h.find(std::string("flag_") + c.button));
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->path, c.flag);
        EXPECT_DOUBLE_EQ(flag->x, b->x);
        EXPECT_DOUBLE_EQ(flag->y, b->y - 60);

        h.press(c.button);
        EXPECT_EQ(text_of("chosen_name_text"), c.shown);
        EXPECT_EQ(file()["s_dr1_WC"], c.nation);
    }
}

// Only the end of a touch acts: no click, no write.
TEST_F(Menus, SelectionActsOnTouchEndOnly) {
    open("pvp_wyb");
    h.audio().clear_calls();
    platform::Button* b = h.button("ita");
    const platform::Bounds r = b->stage_bounds();
    const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    h.touch(platform::TouchPhase::Began, 0, x, y);
    h.touch(platform::TouchPhase::Moved, 0, x + 300, y);  // off the button
    h.touch(platform::TouchPhase::Ended, 0, x + 300, y);
    EXPECT_TRUE(h.audio().calls_on(6).empty());
    EXPECT_TRUE(file().is_null());
    EXPECT_EQ(text_of("chosen_name_text"), "");

    h.press("ita");
    ASSERT_EQ(h.audio().calls_on(6).size(), 1u);
    EXPECT_EQ(h.audio().calls_on(6)[0].path, "fx/button.wav");
    EXPECT_EQ(file()["nr_druzyny"], 7);
}

}  // namespace
