// Every tournament screen laid out on a wide and on a 4:3 display, with the
// longest nation names side by side: nothing runs off the screen, nothing
// covers anything else, and nothing straddles the edge of a panel. And the
// look of the group-stage screens: their buttons, panels and text sizes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/buttons.h"
#include "tournament_fixture.h"

namespace {

namespace tf = scenes::tournament_file;

// Opens the tournament screens on a hand-made tournament and judges what they draw.
// long_names_tournament builds the record, and a case stores it together with the main save before
// it opens its screen. The parameterised test then walks the scene's display tree with collect,
// which sorts what it finds into things and panels, and expect_tidy compares their rectangles with
// the screen, with one another and with the panels. The second test looks objects up by name
// instead and holds their labels, colours and sizes against a table.
constexpr int kKorea = 14, kArgentina = 6, kColombia = 12, kAustralia = 16;

// Group A holds the four longest names, the user's among them; every group
// has played all six fixtures; the knockout stages are settled.
worldcup::tournament long_names_tournament(int stage) {
    worldcup::tournament t;
    t.groups.gr = {{{kKorea, kArgentina, kAustralia, kColombia}, {8, 5, 2, 1}, {3, 4, 7, 9}, {10, 11, 13, 15}}};
    for (worldcup::group_results& r : t.results) {
        // By index these give 2-1, 1-2, 4-0, 3-1, 1-2 and 10-10, so there are wins for both sides,
        // one level match and two-digit goals on both sides of a row.
        r.bramki_lewe = {2, 1, 4, 3, 1, 10};
        r.bramki_prawe = {1, 2, 0, 1, 2, 10};
    }
    for (int g = 1; g <= worldcup::kGroups; ++g) {
        worldcup::group_results& r = t.results[static_cast<std::size_t>(g - 1)];
        for (int f = 1; f <= worldcup::kFixtures; ++f) {
            const auto i = static_cast<std::size_t>(f - 1);
            const int left = t.groups.at(g, worldcup::fixture_of(f).left);
            const int right = t.groups.at(g, worldcup::fixture_of(f).right);
            // The winner is stored as a nation number, not as a side, and 0 marks a level match.
            // In group A a 2-1 stores the nation on the left of that fixture, and the 10-10 stores
            // 0.
            r.kto_wygral[i] = r.bramki_lewe[i] > r.bramki_prawe[i]   ? left
                              : r.bramki_lewe[i] < r.bramki_prawe[i] ? right
                                                                     : 0;
        }
        // These totals are set by hand and not added up from the goals above, so changing a score
        // there does not change them. The two-digit values widen the table's columns.
        r.punkty = {10, 9, 4, 1};
        r.br_plus = {12, 10, 9, 8};
        r.br_minus = {8, 9, 10, 12};
    }
    // Each entry is left goals, right goals, left nation, right nation. The rounds agree with one
    // another: Korea (3-1) and Colombia (2-0) win the first two quarter-finals and meet in the
    // first semi-final, 4 and 10 meet in the second, then Korea plays 4 in the final and the
    // losers, Colombia and 10, play each other. Change a score here and the later rounds must
    // follow.
    t.quarter_finals = {{{3, 1, kKorea, kArgentina}, {0, 2, kAustralia, kColombia}, {1, 3, 3, 4}, {2, 0, 10, 11}}};
    t.semi_finals = {{{2, 1, kKorea, kColombia}, {1, 0, 4, 10}}};
    t.final_stage = {{{3, 1, kKorea, 4}, {2, 1, kColombia, 10}}};
    t.advance_flags = {1, 1, 1};
    t.stage = stage;
    return t;
}

struct item {
    std::string what;
    platform::Bounds b;
};

// Builds the label used in failure messages: a text gets its name and its content, anything else
// its name, or its kind when it has none.
std::string describe(const platform::DisplayObject& o) {
    if (const auto* t = dynamic_cast<const platform::Text*>(&o)) return o.name + " \"" + t->text() + "\"";
    return o.name.empty() ? std::string(o.kind()) : o.name;
}

// What a player sees as separate things: texts, images and whole buttons;
// and the panels (rectangles smaller than the screen) they stand on.
void collect(const platform::DisplayObject& o, std::vector<item>& things, std::vector<item>& panels, double W) {
    // Returning before the descent drops the children of a hidden group as well, even those marked
    // visible themselves.
    if (!o.visible) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&o)) {
        if (t->text().empty()) return;
        // A line's box reaches far above and below its letters; keep the letters.
        platform::Bounds b = o.stage_bounds();
        // The letters are taken as a band 0.8 of the font size high in the middle of the box. At
        // size 40 in a box 60 high, (60 - 32) / 2 = 14 comes off the top and the bottom. A box
        // already lower than that band is kept whole.
        const double trim = (b.height() - t->size * 0.8) / 2;
        if (trim > 0) b.top += trim, b.bottom -= trim;
        things.push_back({describe(o), b});
        return;
    }
    // A button is taken whole and not descended into, so its label and its shape are never
    // reported as covering each other.
    if (dynamic_cast<const platform::Button*>(&o) || dynamic_cast<const platform::Image*>(&o)) {
        things.push_back({describe(o), o.stage_bounds()});
        return;
    }
    if (dynamic_cast<const platform::Rect*>(&o)) {
        // A rectangle within one unit of the full width counts as background, whatever its height.
        // As a panel it would only add comparisons against the screen's own edges.
        if (o.stage_bounds().width() < W - 1) panels.push_back({describe(o), o.stage_bounds()});
        return;
    }
    if (const auto* g = dynamic_cast<const platform::Group*>(&o))
        for (const auto& c : g->children()) collect(*c, things, panels, W);
}

// True only when the rectangles share more than one unit both across and down. With a.right at
// 100, a neighbour starting at 99.5 merely touches, while one starting at 98 overlaps if their
// heights meet too.
bool overlap(const platform::Bounds& a, const platform::Bounds& b) {
    constexpr double kTouch = 1;  // edges that merely meet do not count
    return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
           b.top < a.bottom - kTouch;
}
// Shared edges count as inside, but there is no tolerance as in overlap: a thing that lies in a
// panel and sticks out by half a unit is not inside.
bool inside(const platform::Bounds& a, const platform::Bounds& outer) {
    return a.left >= outer.left && a.right <= outer.right && a.top >= outer.top && a.bottom <= outer.bottom;
}

void expect_tidy(TournamentGame& g, const std::string& scene) {
    const double W = g.app().content().width, H = g.app().content().height;
    std::vector<item> things, panels;
    collect(g.scenes().current()->view(), things, panels, W);
    // With nothing collected the loops below would have nothing to compare and the check would
    // pass, so a nearly empty screen has to fail here.
    ASSERT_GE(things.size(), 4u);
    const platform::Bounds screen{0, 0, W, H};
    for (std::size_t i = 0; i < things.size(); ++i) {
        EXPECT_TRUE(inside(things[i].b, screen)) << scene << ": " << things[i].what << " runs off the screen";
        for (std::size_t j = i + 1; j < things.size(); ++j)
            EXPECT_FALSE(overlap(things[i].b, things[j].b))
                << scene << ": " << things[i].what << " covers " << things[j].what;
        // A thing may stand wholly on a panel or wholly off it; only one that is partly on it
        // fails.
        for (const item& p : panels)
            EXPECT_TRUE(inside(things[i].b, p.b) || !overlap(things[i].b, p.b))
                << scene << ": " << things[i].what << " straddles the edge of " << p.what;
    }
}

struct layout_case {
    const char* scene;
    int stage;
};

// The parameter is the window's width and height.
class TournamentLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TournamentLayout, EveryScreenFitsWithTheLongestNames) {
    const layout_case cases[] = {
        {"wc_grupa", 3},      {"wc_grupa", 4},     {"wc_grupa_inna", 3}, {"wc_koniec", 3},
        {"wc_cont", 2},       {"wc_cont", 6},      {"wc_jedczwa", 4},    {"wc_semi", 5},
        {"wc_ft", 6},         {"wc_koniec2", 4},   {"wc_koniec_smi", 5}, {"wc_koniec_ft", 6},
    };
    for (const layout_case& c : cases) {
        platform::HeadlessOptions o;
        o.window_w = GetParam().first;
        o.window_h = GetParam().second;
        TournamentGame g(o, {"start"});
        // Nation 14 is kKorea, so the user's own team has one of the long names; s_przycisk_gr 2
        // picks group B for wc_grupa_inna.
        g.write_main(R"({"s_dr1_WC": 14, "s_odnowa_WC": 0, "s_przycisk_gr": 2, "gole1WC": 2, "gole2WC": 1,
                         "s_czy_losowano_quarter": 1, "s_czy_losowano_semi": 1, "s_czy_losowano_final": 1})");
        g.write_tournament(long_names_tournament(c.stage));
        g.open_at(c.scene);
        expect_tidy(g, std::string(c.scene) + " at stage " + std::to_string(c.stage));
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, TournamentLayout,
                         ::testing::Values(std::pair{1422, 800}, std::pair{1024, 768}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence 1422x800 joined by an "x".
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The buttons and the fixed texts of the four group-stage screens, as a
// player sees them: label, width, label size, gold or white; text sizes;
// the orange panels with their white border.
TEST(TournamentLook, GroupStageScreens) {
    constexpr platform::Color kGold{255, 215, 0, 255}, kWhite{255, 255, 255, 255}, kOrange{205, 133, 0, 255};
    struct button_look {
        const char* name;
        const char* label;
        double width, label_size;
        bool gold;
    };
    struct text_look {
        const char* name;
        const char* text;  // null: any
        double size;
    };
    // One screen at one stage with what to look up on it. Objects that are on the screen but not
    // listed go unchecked, and a panel size of 0 means the size is not compared.
    struct Case {
        const char* scene;
        int stage;
        std::vector<button_look> buttons;
        std::vector<text_look> texts;
        const char* panel;  // the orange panel's name; null: none
        double panel_w, panel_h;
    };
    const Case cases[] = {
        {"wc_grupa",
         2,
         {{"pre", "   <   ", 200, 35, false},
          {"nex", "   Play   ", 215, 40, true},
          {"gr2", "   Group B   ", 200, 35, false},
          {"gr3", "   Group C   ", 200, 35, false},
          {"gr4", "   Group D   ", 200, 35, false}},
         {{"tx_napis1", "Group stage", 55},
          {"tx_group", "Group", 45},
          {"tx_nr_grupy", "A", 35},
          {"tx_druzyna1", nullptr, 35},
          {"tx_punkty_d1", nullptr, 35},
          {"tx_r1_d1", "Korea Rep.", 35},
          {"tx_r1_d1_b", "2", 35},
          {"ne_ma", "Next match", 35}},
         "panel",
         600,
         350},
        {"wc_grupa",
         4,
         {{"nex", "   1/4   ", 215, 40, true}},
         {},
         "panel",
         600,
         350},
        {"wc_grupa_inna",
         2,
         {{"pre", "   <   ", 215, 40, false}},
         {{"tx_napis1", "Group stage", 55}, {"tx_nr_grupy", "B", 35}, {"tx_druzyna1", nullptr, 35}},
         "panel",
         600,
         350},
        {"wc_koniec",
         2,
         {{"nex", "   RETURN   ", 215, 40, false}},
         {{"title", "World CUP", 65}, {"subtitle", "Group stage, 2nd match", 40}, {"row1_left_name", nullptr, 40},
          {"row1_left_goals", nullptr, 40}, {"row1_colon", ":", 40}},
         nullptr,
         0,
         0},
        {"wc_cont",
         2,
         {{"con", "  Continue  ", 500, 40, false}, {"ng", "  New Game  ", 500, 40, false}},
         {{"title", "Continue Game", 65}, {"stage_label", "Group stage", 50}, {"name1", "KOREA REP.", 40}},
         "names_box",
         0,
         0},
    };
    // A failed ASSERT in this loop ends the whole test, later cases included, whereas a failed
    // EXPECT lets the case go on; the traces tell which screen and object it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at stage " + std::to_string(c.stage));
        TournamentGame g({}, {"start"});
        g.write_main(R"({"s_dr1_WC": 14, "s_odnowa_WC": 0, "s_przycisk_gr": 2, "gole1WC": 2, "gole2WC": 1})");
        worldcup::tournament t = long_names_tournament(c.stage);
        // The matchday results screen arrives with its matchday to play.
        if (std::string(c.scene) == "wc_koniec")
            for (auto& r : t.results) r.kto_wygral[2] = r.kto_wygral[3] = worldcup::kUnplayed;
        // Stored only after the edit above, so that wc_koniec finds fixtures 3 and 4 (indexes 2
        // and 3) unplayed in every group.
        g.write_tournament(t);
        g.random.lenient = true;  // the matchday's draws are not what is looked at here
        g.open_at(c.scene);
        for (const button_look& b : c.buttons) {
            SCOPED_TRACE(b.name);
            // The result is null both when no such button exists and when it is not a text button,
            // so the check below covers both before label and shape are used.
            auto* button = dynamic_cast<platform::TextButton*>(g.h.button(b.name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->label->text(), b.label);
            EXPECT_EQ(button->label->size, b.label_size);
            EXPECT_EQ(button->label->color, (platform::Color{47, 79, 79, 255}));
            EXPECT_EQ(button->shape->w, b.width);
            EXPECT_EQ(button->shape->h, 60);
            EXPECT_EQ(button->shape->fill, b.gold ? kGold : kWhite);
        }
        for (const text_look& tl : c.texts) {
            SCOPED_TRACE(tl.name);
            const platform::Text* text = g.text(tl.name);
            ASSERT_NE(text, nullptr);
            // Rows whose content is left open in the table still have their size and font
            // compared.
            if (tl.text) {
                EXPECT_EQ(text->text(), tl.text);
            }
            EXPECT_EQ(text->size, tl.size);
            EXPECT_EQ(text->font.file, "czcionka/Audiowide-Regular.ttf");
        }
        if (!c.panel) continue;
        const auto* panel = dynamic_cast<const platform::Rect*>(g.h.find(c.panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->fill, kOrange);
        EXPECT_EQ(panel->stroke, kWhite);
        EXPECT_EQ(panel->stroke_width, 4);
        if (c.panel_w > 0) {
            EXPECT_EQ(panel->w, c.panel_w);
            EXPECT_EQ(panel->h, c.panel_h);
            EXPECT_LT(panel->x, g.app().content().cx()) << "on the left";
        }
    }
}

}  // namespace
